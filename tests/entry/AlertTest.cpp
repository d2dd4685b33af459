/*
 * Runs the alerts one after another against a scripted user and compares the number that each call
 * returns, and what the window shows, with what is expected. Steps are queued on the fixture's
 * user first, because the call that shows an alert does not return until a step has ended it;
 * checks of the window therefore sit inside queued lambdas, and checks of the result follow the
 * call. The table kAlerts drives the parameterised tests of buttons, keys, focus, wording, layout
 * and translation. The other tests cover what belongs to single alerts: flags, refused arguments,
 * exceptions, titles and error codes. Host supplies the alert object and the strings that the
 * calls take, and releases them afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "entry/AlertDataInternal.h"
#include "entry/DemosGerman.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace {

using platform::kCmdKey;
using test::Key;
using test::ModalText;
using test::OnLabel;
using test::SpeakTheDemosGerman;
using testing::HasSubstr;

// The view ID of an alert's message. The texts that the error alerts have for a code are read
// under PRIM and SECO instead.
constexpr OSType kMessage = FourCC("TEXT");

// What a host calls the alerts with.
class Host {
 public:
  // The initialisers read the parameter file_name, which hides the member of that name. The URL
  // ends in the same name, so an alert that is given only the URL can still be checked for it.
  explicit Host(const std::string& file_name = "cover.tif")
      : file_name(file_name),
        file(Text(file_name)),
        url(Text("http://studio/Catalogue/" + file_name)) {
    // EXPECT rather than ASSERT, here and in the destructor, because a failing ASSERT returns from
    // the function, which constructors and destructors do not allow.
    EXPECT_EQ(KTL_CUI_CreateAlert_Internal(&alert, nullptr), 0);
  }
  ~Host() {
    EXPECT_EQ(KTL_CUI_DeleteAlert_Internal(alert), 0);
    for (void* text : texts_) StandInDeleteText(text);
  }

  // The string stays valid until the Host goes, so a test can pass the result straight into a
  // call. What is returned is a copy of the pointer, which stays good when the vector grows.
  void* Text(const std::string& text) {
    return texts_.emplace_back(StandInNewString(text.c_str()));
  }

 private:
  // Must stay ahead of the other members. Members are initialised in the order of their
  // declaration, and file, url, user and client are filled through Text(), which appends here;
  // that is why the private part stands between two public ones.
  std::vector<void*> texts_;

 public:
  std::string file_name;
  TessaryAlert* alert = nullptr;
  void* file;
  void* url;
  void* user = Text("Ann Berg");
  void* client = Text("Paint");
  // Neither 0 nor 1, so that a flag which a call has written can be told from one that it left
  // alone.
  unsigned char show_again = 2;
};

struct Alert {
  const char* name;
  // A plain function pointer, so a lambda in the table may capture nothing and gets what it needs
  // from the Host.
  int32_t (*show)(Host&);
  // What its message must say. "F" stands for the file's name.
  std::vector<std::string> phrases;
  // Each label with the result of pressing it. Several tests end the alert with the first entry,
  // so a row must have at least one.
  std::vector<std::pair<const char16_t*, int32_t>> buttons;
  // In each row this is the result of one of its buttons, often the one that changes nothing.
  // Escape need not match a button: EditAlert's buttons give 3 and 2, but Escape gives 0.
  int32_t on_return;
  // Also what the desktop's close button gives.
  int32_t on_escape;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from it. Names in the table must therefore be unique and consist of letters, digits and
// underscores.
void PrintTo(const Alert& alert, std::ostream* out) { *out << alert.name; }

// Expands to the first two members of an Alert. EXPORTED(RevertAlert, h.file, h.client) gives the
// string "RevertAlert" and a lambda that returns KTL_CUI_RevertAlert_Internal(h.alert, h.file,
// h.client). The arguments are evaluated when the lambda runs, so h is that test's Host.
#define EXPORTED(name, ...) \
#name, [](Host & h) { return KTL_CUI_##name##_Internal(h.alert, __VA_ARGS__); }

// A result has its meaning only together with its alert: "Save Version" gives 1 in
// NewVersionReplacingCurrentAlert but 7 in SaveAlert. Error codes are looked for in decimal, so
// 0x47D1E93C appears as 1204939068. The rows at the end call AlertDataInternal directly and so
// write out the name and the lambda that EXPORTED would give.
const Alert kAlerts[] = {
    {EXPORTED(InUseAlert, h.file, h.user, h.client, nullptr),
     {"Ann Berg is editing", "F"},
     {{u"Open Anyway", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(EditAlert, h.file, h.user, h.client),
     {"Ann Berg is already", "F"},
     {{u"Keep Editing", 3}, {u"Discard Edit", 2}},
     3,
     0},
    {EXPORTED(ConflictAlert, h.file, h.user, h.client),
     {"Ann Berg saved", "F"},
     {{u"Use Project Version", 5}, {u"Use Mine", 6}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(NewVersionReplacingCurrentAlert, h.file, h.client),
     {"F"},
     {{u"Save Version", 1}, {u"Cancel", 0}},
     1,
     0},
    {EXPORTED(OverrideFailureAlert, h.url, h.client), {"Catalogue"}, {{u"OK", 1}}, 1, 1},
    {EXPORTED(SaveAlert, h.file, h.user, h.client),
     {"Paint", "F"},
     {{u"Save", 4}, {u"Save Version", 7}, {u"Don’t Save", 8}, {u"Cancel", 0}},
     4,
     0},
    {EXPORTED(SaveVersionAlert, h.file, h.client, nullptr),
     {"F"},
     {{u"Save Version", 7}, {u"Not Now", 8}, {u"Cancel", 0}},
     7,
     0},
    {EXPORTED(OutOfDateAlert, h.file, h.client), {"F"}, {{u"Update", 1}, {u"Cancel", 0}}, 1, 0},
    {EXPORTED(MultiPurposeAlert, h.file, h.client), {"F"}, {{u"OK", 1}}, 1, 1},
    {EXPORTED(ServerUpdateAlert, h.file, h.client),
     {"F"},
     {{u"Discard and Update", 2}, {u"Keep Editing", 3}},
     3,
     0},
    {EXPORTED(ServerVersionDeletedAlert, h.file, h.client),
     {"F"},
     {{u"Discard Changes", 2}, {u"Save Version", 7}},
     7,
     0},
    {EXPORTED(ServerVersionMovedAlert, h.file, h.client),
     {"F"},
     {{u"Save Version", 7}, {u"Cancel", 0}},
     7,
     0},
    {EXPORTED(RevertAlert, h.file, h.client),
     {"F"},
     {{u"Revert to Saved", 9}, {u"Revert to Version", 10}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(ServerDisconnectAlert, h.url, h.client, &h.show_again),
     {"project “Catalogue”", "F"},
     {{u"OK", 1}},
     1,
     1},
    {EXPORTED(DisconnectInMiddleAlert, h.url, h.file, h.client),
     {"project “Catalogue”", "F"},
     {{u"Try Again", 1}, {u"Cancel", 0}},
     1,
     0},
    {EXPORTED(SaveOrUpdateLinkAlert, h.file, h.client, 0),
     {"any local changes", "F", "the project versions"},
     {{u"Discard and Update", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(SaveOrUpdateMultipleLinkAlert, h.client, 7),
     {"any project changes to the selected linked files and update to the local versions"},
     {{u"Discard and Update", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(OverrideServerVersionAlert, h.file, h.client),
     {"F"},
     {{u"Replace", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(PromoteVersionWarningAlert, h.file, h.client),
     {"F"},
     {{u"Promote", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(PromoteLockedWarningAlert, h.file, h.user, h.client),
     {"Ann Berg is editing", "F"},
     {{u"Promote Anyway", 1}, {u"Cancel", 0}},
     0,
     0},
    {EXPORTED(ExpectedErrorAlert, h.client, 0, 99), {" 0/99"}, {{u"OK", 1}}, 1, 1},
    {EXPORTED(UnexpectedErrorAlert, h.client, -70, 0x47D1E93C),
     {" -70/1204939068"},
     {{u"OK", 1}},
     1,
     1},
    {"SaveAsMeetsManagedFileAlert",
     [](Host& h) {
       // The temporary lives until the end of the full expression, and so for as long as the alert
       // is up.
       return AlertDataInternal(nullptr).SaveAsMeetsManagedFileAlert(
           SCLWString::FromUTF8(h.file_name), u"Paint");
     },
     {"F"},
     {{u"Replace", 1}, {u"Cancel", 0}},
     0,
     0},
    {"SaveOverExistingAlert",
     [](Host& h) {
       return AlertDataInternal(nullptr).RunAlert("SaveOverExistingAlert",
                                                  SCLWString::FromUTF8(h.file_name), u"", u"");
     },
     {"already exists in this folder", "F"},
     {{u"Replace", 1}, {u"Cancel", 0}},
     0,
     0},
    {"EnableTessaryAlert",
     [](Host&) { return AlertDataInternal(nullptr).EnableTessaryAlert(); },
     {},
     {{u"Turn On", 1}, {u"Not Now", 0}},
     1,
     0},
};

// No text is cut off, and no control covers another or leaves the window.
void ExpectEverythingFits() {
  // Looks at the window that is up, so it has to run as a step of the user and not after the call
  // has returned.
  const SCLSize window = test::ModalWindow().GetRootView()->GetSize();
  const std::vector<SCLControl*> controls = test::ModalViews<SCLControl>();
  for (SCLControl* control : controls) {
    if (!control->IsShown()) continue;
    const SCLWString text = control->GetText();
    SCOPED_TRACE(text.ToUTF8());
    // Both a dictionary key, such as "$$$/ConflictAlert/control/Cancel", and a placeholder, such
    // as "${1}", would leave a dollar sign in the text if they were shown as they stand.
    EXPECT_EQ(text.Find(u'$'), kTextNotFound);
    const SCLRect frame = control->GetFrame();
    const auto* label = SCLCast<SCLStaticText>(control);
    const bool wraps = label && label->Wraps();
    // A label that wraps is measured at its own width, so a lack of room shows as too great a
    // height. Other texts are measured with 0 instead, and then the width tells whether they are
    // cut off.
    const auto needed = platform::GetThemeTextDimensions(text, control->GetFont().GetATSUStyle(),
                                                         wraps ? Truncate(frame.width) : 0);
    EXPECT_LE(needed.width, frame.width);
    EXPECT_LE(needed.height, frame.height);
    // The comparisons are strict: a control that only touches the left, right or bottom edge fails
    // too.
    EXPECT_TRUE(frame.x > 0 && frame.Right() < window.width && frame.Bottom() < window.height);
    for (SCLControl* other : controls) {
      SCLRect overlap;
      // A control is not compared with itself or with hidden ones. The rectangle is there only
      // because SCLSectRect writes the common area into it; the answer is its return value.
      EXPECT_TRUE(other == control || !other->IsShown() ||
                  !SCLSectRect(frame, other->GetFrame(), overlap));
    }
  }
}

// From the last of the message's lines to the next control below it.
float MeasureGapBelowMessage(OSType id) {
  auto* message = test::ModalWindow().GetRootView()->FindViewByID<SCLStaticText>(id);
  // A gap that no layout gives, so the test that collects the gaps fails on it.
  if (!message) return -1;
  const SCLRect frame = message->GetFrame();
  // Despite its name this is the height of the wrapped text, not a count of lines.
  const int lines =
      platform::GetThemeTextDimensions(message->GetText(), message->GetFont().GetATSUStyle(),
                                       Truncate(frame.width))
          .height;
  // With nothing below the message, the gap reaches to the window's bottom edge.
  float next = test::ModalWindow().GetRootView()->GetSize().height;
  for (SCLControl* control : test::ModalViews<SCLControl>()) {
    // An empty text shows nothing.
    if (!control->IsShown() || (SCLCast<SCLStaticText>(control) && control->GetText().IsEmpty())) {
      continue;
    }
    // A default button's frame holds the ring around it.
    const float top = control->GetFrame().y + control->GetLayoutInset();
    // Controls beside or above the text begin higher than its end and are passed over; of the rest
    // the nearest counts.
    if (control != message && top >= frame.y + lines) next = std::min(next, top);
  }
  EXPECT_EQ(frame.height, lines) << "the message is as tall as its lines";
  return next - frame.y - static_cast<float>(lines);
}

class AlertTest : public test::FrameworkTest {};
// Takes WithParamInterface rather than TestWithParam, because AlertTest already brings
// GoogleTest's Test class and a second one would make the base ambiguous.
class EachAlertTest : public AlertTest, public testing::WithParamInterface<Alert> {};

TEST_P(EachAlertTest, EachButtonAndKeyGivesItsResult) {
  const Alert& alert = GetParam();
  Host host;
  for (const auto& [label, result] : alert.buttons) {
    // The click waits in the queue until the alert is up. One alert object serves all the runs, so
    // the test also shows that it can be used again after each answer.
    user.Clicks(OnLabel(label));
    EXPECT_EQ(alert.show(host), result) << SCLWString(label);
  }
  user.Presses(Key::kReturn);
  EXPECT_EQ(alert.show(host), alert.on_return) << "Return";
  user.Presses(Key::kEscape);
  EXPECT_EQ(alert.show(host), alert.on_escape) << "Escape";
  user.ClosesWindow();
  EXPECT_EQ(alert.show(host), alert.on_escape) << "the close button";
}

// The check box and the buttons, row by row from the top, and from the left within a row.
std::vector<SCLWString> ReadControls() {
  std::vector<SCLButton*> controls;
  for (SCLButton* button : test::ModalViews<SCLButton>()) {
    // Controls are told apart by their text when the focus is followed, so one without a text
    // could not be matched.
    if (button->IsShown() && !button->GetText().IsEmpty()) controls.push_back(button);
  }
  // A default button is taller than its neighbours, by its ring.
  const auto middle = [](SCLButton* button) {
    // Rows are compared by their middle. A plain button at y 100 with height 20 and a default one
    // at y 97 with height 26 both have it at 110, so they count as one row and x decides; by their
    // top edges the default one would wrongly come first.
    return button->GetFrame().y + button->GetFrame().height / 2;
  };
  std::ranges::sort(controls, [&](SCLButton* a, SCLButton* b) {
    return middle(a) != middle(b) ? middle(a) < middle(b) : a->GetFrame().x < b->GetFrame().x;
  });
  std::vector<SCLWString> texts;
  for (SCLButton* control : controls) texts.push_back(control->GetText());
  return texts;
}

SCLWString FocusedText() {
  // The words in brackets match no control's text, so a lost focus fails the comparison with a
  // readable message.
  auto* control = SCLCast<SCLControl>(test::ModalWindow().GetKeyFocus());
  return control ? control->GetText() : SCLWString(u"(nothing)");
}

TEST_P(EachAlertTest, TabGoesRoundEveryControlAndSpacePressesIt) {
  const Alert& alert = GetParam();
  Host host;
  std::vector<SCLWString> expected;
  std::vector<SCLWString> reached;
  // Fills the list while the alert is up; the comparison has to wait until show() has returned.
  user.Does([&] { expected = ReadControls(); });
  // Two more than the buttons, so that Tab passes the end even if there is a check box. With three
  // buttons and a check box, five Tabs go round four controls, and the fifth must be back at the
  // first.
  for (size_t i = 0; i < alert.buttons.size() + 2; ++i) {
    user.Presses(Key::kTab).Does([&] { reached.push_back(FocusedText()); });
  }
  user.Presses(Key::kEscape);
  alert.show(host);
  // Stops here on an empty list, by whose size the loop below divides.
  ASSERT_FALSE(expected.empty());
  for (size_t i = 0; i < reached.size(); ++i) {
    EXPECT_EQ(reached[i], expected[i % expected.size()]) << "after Tab " << i + 1;
  }

  // Shift-Tab starts from the end, where a button always is.
  SCLWString pressed;
  // The text is noted before Space is pressed, since the window is gone afterwards.
  user.Presses(Key::kTab, platform::kShiftKey).Does([&] { pressed = FocusedText(); }).Presses(u' ');
  const int32_t result = alert.show(host);
  EXPECT_EQ(pressed, expected.back());
  const auto button = std::ranges::find_if(
      alert.buttons, [&](const auto& entry) { return pressed == entry.first; });
  // The entry is dereferenced next, so an unknown label must end the test.
  ASSERT_NE(button, alert.buttons.end()) << pressed.ToUTF8();
  EXPECT_EQ(result, button->second);
}

TEST_P(EachAlertTest, SaysWhatHappenedAndHasRoomForALongName) {
  const Alert& alert = GetParam();
  // The second name has 255 characters, 251 of them a wide letter without any place to break
  // between words.
  for (const std::string& name : {std::string("cover.tif"), std::string(251, 'W').append(".tif")}) {
    Host host(name);
    user.Does([&] {
      for (const std::string& phrase : alert.phrases) {
        // The placeholder is replaced by the name of this round; other phrases must appear word
        // for word.
        EXPECT_THAT(ModalText(kMessage), HasSubstr(phrase == "F" ? name : phrase));
      }
      ExpectEverythingFits();
    });
    user.Clicks(OnLabel(alert.buttons[0].first));
    alert.show(host);
  }
}

// The last button ends every alert; a check box may come first.
test::Place OnLastButton() {
  // Returns a function and not a point, because the window does not exist yet when the click is
  // queued. The last button serves where the label is not known beforehand, as after a change of
  // language.
  return [] {
    SCLButton* last = nullptr;
    for (SCLButton* button : test::ModalViews<SCLButton>()) {
      if (button->IsShown()) last = button;
    }
    if (!last) {
      // ASSERT cannot be used in a lambda that returns a value, so the failure is recorded and
      // some point is returned.
      ADD_FAILURE() << "The alert has no button";
      return platform::Point{};
    }
    const SCLSize size = last->GetSize();
    return SCLPointToQDPoint(last->LocalToGlobal({size.width / 2, size.height / 2}));
  };
}

// The words of a text that begin with a small letter, which in German are no nouns; an English word
// of these in a German text was left untranslated.
std::set<std::string> SmallWords(const SCLWString& text) {
  std::set<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise never reach the set. "Keep cover.tif
  // up" gives "cover" and "tif": the first word has a capital and the last is too short.
  for (const char letter : text.ToUTF8() + ' ') {
    // The cast is needed because the bytes of a UTF-8 text can be negative as char, for which
    // isalpha is undefined.
    if (std::isalpha(static_cast<unsigned char>(letter))) {
      word += letter;
    } else {
      if (word.size() > 2 && std::islower(static_cast<unsigned char>(word[0]))) words.insert(word);
      word.clear();
    }
  }
  return words;
}

std::vector<SCLWString> ShownTexts() {
  std::vector<SCLWString> texts;
  for (SCLControl* control : test::ModalViews<SCLControl>()) {
    if (control->IsShown() && !control->GetText().IsEmpty()) texts.push_back(control->GetText());
  }
  return texts;
}

// Checked as the English ones are, with the longest name too, and no text is left in English.
TEST_P(EachAlertTest, InTheDemosGermanEveryTextIsTranslatedAndFits) {
  const Alert& alert = GetParam();
  // Stores the texts of one run in the vector that the caller passes, replacing what it held.
  const auto show = [&](const std::string& name, std::vector<SCLWString>& texts) {
    Host host(name);
    user.Does([&] {
      texts = ShownTexts();
      ExpectEverythingFits();
    });
    user.Clicks(OnLastButton());
    alert.show(host);
  };
  std::vector<SCLWString> english;
  show("cover.tif", english);
  // Comes after the English run, since the language holds for each alert shown from here on.
  SpeakTheDemosGerman(core);
  std::vector<SCLWString> german;
  // This run serves only the check that everything fits; the next one overwrites its texts with
  // those for the short name, which can be compared with the English ones entry by entry.
  show(std::string(251, 'W').append(".tif"), german);
  show("cover.tif", german);
  // The loop uses one index for both lists, so their lengths must agree first.
  ASSERT_EQ(german.size(), english.size());
  for (size_t i = 0; i < english.size(); ++i) {
    // The same in both languages: the button, and the host's message, which is the file's name.
    if (english[i] == u"OK" || english[i] == u"cover.tif") continue;
    EXPECT_NE(german[i], english[i]) << english[i].ToUTF8();
    // Nor is a word of the English left in the German, but for the file's name and a loanword.
    std::set<std::string> shared;
    // set_intersection needs sorted input, which a std::set gives by itself.
    std::ranges::set_intersection(SmallWords(english[i]), SmallWords(german[i]),
                                  std::inserter(shared, shared.end()));
    for (const char* word : {"cover", "tif", "offline"}) shared.erase(word);
    EXPECT_THAT(shared, testing::IsEmpty()) << german[i].ToUTF8();
  }
}

INSTANTIATE_TEST_SUITE_P(, EachAlertTest, testing::ValuesIn(kAlerts),
                         testing::PrintToStringParamName());

TEST_F(AlertTest, WhatFollowsTheMessageIsAsFarBelowItInEveryAlert) {
  // The gap is the key, so equal gaps fall into one entry and the first description is kept. If
  // the layout is even, a single entry is left at the end.
  std::map<float, std::string> gaps;
  const auto measure = [&](OSType id, const std::string& what) {
    // The ID and the description are captured by value because the step runs after measure() has
    // returned; the map outlives all the steps.
    user.Does([&gaps, id, what] { gaps.emplace(MeasureGapBelowMessage(id), what); });
  };
  const std::string short_name = "cover.tif";
  std::string long_name(80, 'W');
  long_name += " w.tif";
  const std::string* const names[] = {&short_name, &long_name};
  for (const Alert& alert : kAlerts) {
    for (const std::string* const name_of : names) {
      const std::string& name = *name_of;
      Host host(name);
      measure(kMessage, alert.name + (": " + name));
      user.Clicks(OnLabel(alert.buttons[0].first));
      alert.show(host);
    }
  }
  // Lines that break between words leave more or less of the last line's width empty.
  Host h;
  for (const char* message :
       {"Done.", "All files of the project are up to date, and so are their links.",
        "Missing:\none\ntwo\rthree"}) {
    measure(kMessage, message);
    user.Presses(Key::kReturn);
    KTL_CUI_MultiPurposeAlert_Internal(h.alert, h.Text(message), h.client);
  }
  // A second code of 0 leaves the detail text empty. Empty texts are skipped in measuring, so the
  // gap then reaches to the next control after it.
  for (const int32_t code : {-6658, 0}) {
    measure(FourCC("PRIM"), "an error window with the code " + std::to_string(code));
    user.Presses(Key::kReturn);
    KTL_CUI_ExpectedErrorAlert_Internal(h.alert, h.client, 403, code);
  }

  ASSERT_FALSE(gaps.empty());
  // On failure the map's two ends name the smallest and the largest gap, each with an alert that
  // has it.
  EXPECT_EQ(gaps.size(), 1) << gaps.begin()->first << " below " << gaps.begin()->second << ", "
                            << gaps.rbegin()->first << " below " << gaps.rbegin()->second;
  // Also rules out the -1 of an alert without the message.
  EXPECT_GT(gaps.begin()->first, 8);
}

TEST(ThrowLogicErrorTest, TheMessageArrivesInUTF8) {
  // Each curly quote is a single UTF-16 unit and must arrive as three bytes, E2 80 9C for the
  // opening one.
  EXPECT_THAT([] { ThrowLogicError(u"No module \u201CVersions\u201D"); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::StrEq("No module \xE2\x80\x9CVersions\xE2\x80\x9D")));
}

TEST_F(AlertTest, TheTitleNamesTheClientIfThereIsOne) {
  Host host;
  for (const auto& [client, title] :
       {std::pair{"Paint", u"Ostrel Tessary - Paint"}, {"", u"Ostrel Tessary"}}) {
    // An empty client must take the dash with it, so the whole title is compared.
    user.Does([expected = title] { EXPECT_EQ(test::ModalWindow().GetTitle(), expected); });
    user.Presses(Key::kEscape);
    KTL_CUI_RevertAlert_Internal(host.alert, host.file, host.Text(client));
  }
}

TEST_F(AlertTest, TheFlagSaysWhetherToShowTheAlertAgain) {
  Host h;
  // These alerts take a pointer to the flag. The same flag goes through all of them: it is 0 after
  // the first alert and must be 1 again once the second is answered with the box untouched, so the
  // value passed in does not preset the box.
  const std::function<void()> alerts[] = {
      [&] { KTL_CUI_InUseAlert_Internal(h.alert, h.file, h.user, h.client, &h.show_again); },
      [&] { KTL_CUI_SaveVersionAlert_Internal(h.alert, h.file, h.client, &h.show_again); },
      [&] { KTL_CUI_ServerDisconnectAlert_Internal(h.alert, h.url, h.client, &h.show_again); }};
  for (const auto& show : alerts) {
    user.Presses(Key::kReturn);
    show();
    EXPECT_EQ(h.show_again, 1);
    user.Clicks(OnLabel(u"Don’t show this again")).Presses(Key::kReturn);
    show();
    EXPECT_EQ(h.show_again, 0);
  }

  AlertDataInternal alert(nullptr);
  bool show_again = false;
  user.Presses(Key::kEscape);
  // An alert without the check box still writes the flag, as true. A name that no alert has gives
  // 0 and false, and needs no step of the user.
  alert.RunAlert("RevertAlert", u"", u"", u"", &show_again);
  EXPECT_TRUE(show_again) << "without a check box";
  EXPECT_EQ(alert.RunAlert("NoSuchAlert", u"", u"", u"", &show_again), 0);
  EXPECT_FALSE(show_again);
}

TEST_F(AlertTest, AMissingArgumentIsRefused) {
  Host h;
  EXPECT_EQ(KTL_CUI_CreateAlert_Internal(nullptr, nullptr), 4);
  EXPECT_EQ(KTL_CUI_DeleteAlert_Internal(nullptr), 0);
  EXPECT_EQ(KTL_CUI_RevertAlert_Internal(nullptr, h.file, h.client), 4);
  // InUseAlert does take a null flag, as its row in kAlerts does, but not a null user.
  // ServerDisconnectAlert refuses a null flag. A refusal comes before any window, so no steps are
  // queued, and the flag keeps its 2.
  EXPECT_EQ(KTL_CUI_InUseAlert_Internal(h.alert, h.file, nullptr, h.client, &h.show_again), 4);
  EXPECT_EQ(h.show_again, 2);
  EXPECT_EQ(KTL_CUI_SaveAlert_Internal(h.alert, h.file, nullptr, h.client), 4);
  EXPECT_EQ(KTL_CUI_ServerDisconnectAlert_Internal(h.alert, h.url, h.client, nullptr), 4);
}

TEST_F(AlertTest, AnExceptionGivesZeroAndLeavesNoWindow) {
  Host h;
  // The exception starts inside the running alert. It must not reach the host, which gets 0 and a
  // flag of 0 instead.
  user.Does([] { throw std::runtime_error("failed"); });
  EXPECT_EQ(KTL_CUI_ServerDisconnectAlert_Internal(h.alert, h.url, h.client, &h.show_again), 0);
  EXPECT_EQ(h.show_again, 0);
  // Hidden windows are counted too, since one that was hidden but not destroyed would otherwise go
  // unnoticed.
  EXPECT_EQ(SCLWindow::GetWindowList().GetCount() + SCLWindow::GetHiddenWindowList().GetCount(), 0);
}

TEST_F(AlertTest, TheSaveAlertHasItsOwnKeys) {
  Host h;
  for (const auto& [key, result] : {std::pair{u's', 4}, {u'd', 8}, {u'.', 0}}) {
    // The letters without the command key, and a command that the alert does not have, must not
    // end it. If the plain "s" did, each round would return 4.
    user.Types(u"sd").Presses(u'x', kCmdKey).Presses(key, kCmdKey);
    EXPECT_EQ(KTL_CUI_SaveAlert_Internal(h.alert, h.file, h.user, h.client), result);
  }
}

TEST_F(AlertTest, SecondMessagesNameTheUserOrTheFile) {
  Host h;
  const auto reads = [&](const char* name) {
    // The name is captured as a pointer, which is enough because the callers pass literals.
    user.Does([name] { EXPECT_THAT(ModalText(FourCC("TEX2")), HasSubstr(name)); });
    user.Presses(Key::kEscape);
  };
  reads("Ann Berg");
  KTL_CUI_ConflictAlert_Internal(h.alert, h.file, h.user, h.client);
  reads("cover.tif");
  KTL_CUI_DisconnectInMiddleAlert_Internal(h.alert, h.url, h.file, h.client);
}

TEST_F(AlertTest, AURLWithoutNamesIsCalledUnknown) {
  Host h;
  user.Does([] {
    EXPECT_THAT(ModalText(kMessage), HasSubstr("Unknown Project"));
    EXPECT_THAT(ModalText(kMessage), HasSubstr("Unknown File"));
  });
  user.Presses(Key::kReturn);
  // Nothing follows the host in this URL, so both the project and the file need their substitute.
  KTL_CUI_ServerDisconnectAlert_Internal(h.alert, h.Text("http://studio/"), h.client,
                                         &h.show_again);
}

TEST_F(AlertTest, AMessageOfManyLinesIsShownWhole) {
  Host h;
  user.Does(ExpectEverythingFits).Presses(Key::kReturn);
  KTL_CUI_MultiPurposeAlert_Internal(h.alert, h.Text("Missing:\none\ntwo\rthree\rfour"), h.client);
}

TEST_F(AlertTest, ButtonsAndHeadingsMakeRoomForTheirTranslations) {
  // Longer than the room that the layout keeps for translations, which widens the window.
  const std::u16string_view dictionary =
      u"\uFEFF\"$$$/ConflictAlert/control/Cancel=Vorgang abbrechen\"\n"
      u"\"$$$/ConflictAlert/control/Use Project Version=Version des Projekts übernehmen\"\n"
      u"\"$$$/ConflictAlert/control/Use Mine=Meine eigene Version verwenden\"\n"
      u"\"$$$/ConflictAlert/control/Your changes conflict with a newer version="
      u"Ihre Änderungen stehen im Konflikt mit einer neueren Version\"\n";
  const std::filesystem::path folder = std::getenv("HOME");
  // Writes the UTF-16 units as raw bytes, two for each, in the machine's own order; the mark at
  // the front tells a reader which order that is. The stream is a temporary, so the file is
  // complete and closed before the folder is set.
  std::ofstream(folder / "tessaryui_de_de.zstrings")
      .write(reinterpret_cast<const char*>(dictionary.data()), dictionary.size() * 2);
  StandInSetDictionaryFolder(core.session(), folder.c_str());
  StandInSetLocale(core.session(), "de_de");

  Host h;
  user.Does(ExpectEverythingFits).Clicks(OnLabel(u"Version des Projekts übernehmen"));
  // The click goes by the German label, but the result is the same as for "Use Project Version".
  EXPECT_EQ(KTL_CUI_ConflictAlert_Internal(h.alert, h.file, h.user, h.client), 5);
}

TEST_F(AlertTest, ErrorAlertsPreferTheTextOfACode) {
  const std::string failed = "The operation could not be completed. ";
  const std::string forbidden = "You are not allowed to perform this operation.";
  const std::string no_contact = "The project could not be contacted.";
  // Where the second code is not 0, it is the one in the detail. The message need not be that
  // code's own: for -6658 and 403 it speaks of the contact, not of the permission. Without a
  // second code, the text stands alone, with neither the introduction nor a detail.
  const struct {
    int32_t first, second;
    std::string message, detail;
  } cases[] = {
      {-6665, -6658, failed + no_contact, "Error Code: -6658"},
      {-6658, 403, failed + no_contact, "Error Code: 403"},
      {401, 403, failed + forbidden, "Error Code: 403"},
      {403, 0, forbidden, ""},
  };
  Host h;
  for (const auto show :
       {KTL_CUI_ExpectedErrorAlert_Internal, KTL_CUI_UnexpectedErrorAlert_Internal}) {
    for (const auto& c : cases) {
      user.Does([&c] {
        EXPECT_EQ(ModalText(FourCC("PRIM")), c.message);
        EXPECT_EQ(ModalText(FourCC("SECO")), c.detail);
        ExpectEverythingFits();
      });
      user.Presses(Key::kEscape);
      EXPECT_EQ(show(h.alert, h.client, c.first, c.second), 1);
    }
    // With both codes 0 there is nothing to report under the message's ID, whereas 0 and 99 appear
    // there as "0/99" in the table's test.
    user.Does([] { EXPECT_EQ(ModalText(kMessage), ""); }).Presses(Key::kReturn);
    EXPECT_EQ(show(h.alert, h.client, 0, 0), 1);
  }
}

}  // namespace
