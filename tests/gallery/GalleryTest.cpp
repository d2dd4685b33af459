/*
 * Runs the whole gallery inside the test process and plays a scripted user against it. A test
 * first queues clicks, keys and checks on `user`, and then starts GalleryApplication::Main,
 * usually through Run, which plays them and returns once the gallery has quit. Windows exist only
 * during that run, so places are functions that look up their window and control when the step
 * plays. Checks go into Does steps for the same reason, and the locals they capture by reference
 * have to live until the run returns. Steps queued from within a step are relied on to play before
 * those already waiting.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLButtonCell.h"
#include "foundation/system/SCLASMessage.h"
#include "gallery/GalleryApplication.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/views/SCLPrintMgr.h"
#include "platform/system/Global.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/HelpTags.h"
#include "support/RandomUser.h"
#include "support/ScriptedUser.h"
#include "support/TestFiles.h"

namespace {

using test::Key;

// Null unless it is shown.
SCLWindow* FindWindow(std::u16string_view title) {
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    // With two windows of the same title, the first in the window list wins.
    if (window->GetTitle() == title) return window;
  }
  return nullptr;
}

// The middle of the control with that text, in the window that `find` answers then.
test::Place On(std::function<SCLWindow*()> find, std::u16string text) {
  // The captures are copies because the returned place is called long after On has returned. The
  // window may not exist yet when the step is queued.
  return [=] {
    SCLWindow* window = find();
    if (!window) {
      ADD_FAILURE() << "no such window";
      return platform::Point{};
    }
    for (SCLView* view : window->GetRootView()->GetSubviews()) {
      auto* control = SCLCast<SCLControl>(view);
      // SCLCast gives null for a view that is not a control. Just the root view's direct subviews
      // are gone through, so a control nested in a container is not found, and of two with the
      // same text the first is taken.
      if (!control || control->GetText() != text) continue;
      const SCLSize size = view->GetSize();
      return SCLPointToQDPoint(view->LocalToGlobal({size.width / 2, size.height / 2}));
    }
    ADD_FAILURE() << "no such control";
    // A place has to answer with some point, so after the recorded failure the step goes on with
    // the origin.
    return platform::Point{};
  };
}

// Asks for the front window anew at each call, so it has to be called while the dialog is up, from
// within a step or a place.
platform::DialogRef FrontDialog() {
  return platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
}

// The middle of an item of the dialog in front.
test::Place OnItem(platform::DialogItemIndex item) {
  return [item] {
    // The item's box is in the window's own coordinates, while the user's mouse works in global
    // ones.
    return platform::WindowToGlobal(platform::FrontNonFloatingWindow(),
                                    platform::GetDialogItem(FrontDialog(), item)->box.Center());
  };
}

// Reads from whichever dialog is in front at the moment. For a popup the value is the position of
// the chosen item, counted from 1.
int32_t ItemValue(platform::DialogItemIndex item) {
  return platform::GetControlValue(platform::GetDialogItemAsControl(FrontDialog(), item));
}

// The width and height in pixels of the first page, drawn as a PNG file at 72 dots per inch.
std::pair<int, int> FirstPageSize(const std::string& pdf) {
  // The name goes without its extension because pdftoppm adds ".png" to it.
  const std::string png = test::PathTo("first-page");
  EXPECT_EQ(std::system(
                ("pdftoppm -png -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + png + "'").c_str()),
            0);
  const std::string bytes = test::ContentOf(png + ".png");
  // A PNG file holds its width in bytes 16 to 19 and its height in bytes 20 to 23. Anything
  // shorter, such as the empty content after a failed conversion, gives 0 by 0, which no expected
  // page size equals.
  if (bytes.size() < 24) return {};
  const auto big32 = [&bytes](size_t at) {
    int value = 0;
    // Most significant byte first: 00 00 03 4A gives 3 * 256 + 74 = 842. The cast keeps a byte
    // from 0x80 up from turning negative and setting the higher bits.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
  };
  return {big32(16), big32(20)};
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one character after each find, so overlapping finds count too: "aa" is in
  // "aaa" twice.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

test::Place On(std::u16string title, std::u16string text) {
  // The title is looked up when the step plays, so a click can be queued on a note that an earlier
  // step has yet to open.
  return On([=] { return FindWindow(title); }, std::move(text));
}

// A test queues its steps and then calls Run, possibly several times, since `user` and what the
// process remembers outlast a run.
class GalleryTest : public testing::Test {
 protected:
  // Each test starts the gallery as a new process would, where the first note is "untitled".
  GalleryTest() { platform::ResetGlobal<SCLUntitledNumbering>(); }
  // Main runs in the test's own process, so the process-wide settings are put back here, before
  // the next test starts.
  ~GalleryTest() override {
    platform::SetMainBundle(nullptr);
    SCLASMessage::RemoveObjectAccessor();
    SCLApplication::SetStandalone(false);
    std::filesystem::current_path(directory_);
  }

  // The user does what was said, and then closes the opening window.
  void Run(const std::string& scene) {
    // Queued behind all that the test has asked for so far, so whatever is to happen in this run
    // must be queued before Run is called. The close is wrapped in a step because the window has
    // no reference until the gallery is up.
    user.Does([this] { user.ClosesWindow(FindWindow(u"Gallery")->GetWindowRef()); });
    EXPECT_EQ(GalleryApplication::Main(scene), 0);
    // The application object and its windows must be gone, or a second run in the same test would
    // start among the remains of the first.
    EXPECT_FALSE(SCLApplication::Get());
    EXPECT_TRUE(platform::GetVisibleWindows().empty());
  }

  // The user waits until the pages have printed, and then does that.
  void WhenPrinted(std::function<void()> then) {
    user.Does([this, then] {
      // A modal window means that printing is still going on. The step then queues itself again
      // and so polls, ahead of the steps that wait behind it, such as the closing of the gallery.
      if (SCLApplication::Get()->GetModalWindow()) return WhenPrinted(then);
      then();
    });
  }

  test::ScriptedUser user;

 private:
  // Set when the fixture is built, before a run can change the current directory, so that the
  // destructor can go back to it.
  const std::filesystem::path directory_ = std::filesystem::current_path();
};

TEST_F(GalleryTest, EverySceneOpensFromItsButton) {
  const std::vector<std::string> scenes = GalleryApplication::ListScenes();
  // A superset check lets scenes be added without a change here.
  EXPECT_THAT(scenes, testing::IsSupersetOf({"alerts", "drawing", "windows"}));
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    // Widens the name character by character, which is right for ASCII names.
    user.Clicks(On(u"Gallery", {scene.begin(), scene.end()})).Does([] {
      EXPECT_NE(SCLWindow::GetActiveWindow(), FindWindow(u"Gallery"));
    });
    Run("");
  }
}

TEST_F(GalleryTest, TheOpeningWindowAnswersTabAndReturn) {
  const std::vector<std::string> scenes = GalleryApplication::ListScenes();
  ASSERT_GE(scenes.size(), 2u);
  // The focus goes to the first button, the second, back to the first and again to the second, so
  // Return presses scenes[1]. This counts on no button having the focus at the start.
  user.Presses(Key::kTab).Presses(Key::kTab).Presses(Key::kTab, platform::kShiftKey);
  user.Presses(Key::kTab).Presses(Key::kReturn).Does([&] {
    const SCLWindow* front = SCLWindow::GetActiveWindow();
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front, FindWindow(u"Gallery"));
    SCLWindow& launcher = *FindWindow(u"Gallery");
    // The opening window keeps its own key focus after the scene's window has come to the front,
    // so the button that Return pressed can still be read from it.
    auto* focused = SCLCast<SCLControl>(launcher.GetKeyFocus());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->GetText().ToUTF8(), scenes[1]);
  });
  Run("");
}

TEST_F(GalleryTest, NotesAreNumberedUndoneByTheWordAndSavedAsTheyClose) {
  const std::string saved = test::PathTo("note.txt");
  const auto text_of = [](std::u16string title) {
    // The note's text is the first subview of its window.
    auto* text = SCLCast<SCLControl>(FindWindow(title)->GetRootView()->GetSubviews().GetFirst());
    return text ? text->GetText().ToUTF8() : "";
  };
  // The button opens "untitled" and Command-N opens "untitled 2". Just the second is changed
  // below, so the first can close at the end without a question.
  user.Clicks(On(u"Documents", u"New Note")).Presses(u'n', platform::kCmdKey);
  // The letter gives "a" and the word goes on with "bcd". One undo must take back the word as a
  // whole and leave "a".
  user.Clicks(On(u"untitled 2", u"Add a Letter")).Clicks(On(u"untitled 2", u"Add a Word"));
  user.Does([&] {
    EXPECT_NE(FindWindow(u"untitled"), nullptr);
    EXPECT_EQ(text_of(u"untitled 2"), "abcd");
  });
  user.Presses(u'z', platform::kCmdKey).Does([&] { EXPECT_EQ(text_of(u"untitled 2"), "a"); });
  user.Does([&] { user.ClosesWindow(FindWindow(u"untitled 2")->GetWindowRef()); });
  // Return answers the question about the changed note with saving, and Command-A selects the
  // suggested name so that the typed path replaces it. The "\n" at the end of that path is the key
  // that confirms the dialog, not part of the name.
  user.Presses(Key::kReturn).Presses(u'a', platform::kCmdKey);
  user.Types(std::filesystem::path(saved + "\n").u16string());
  user.Does([] { EXPECT_EQ(FindWindow(u"untitled 2"), nullptr); });
  Run("documents");
  EXPECT_EQ(test::ContentOf(saved), "a\n");
}

// The page-setup dialog's own items come first: 1 OK, 2 Cancel, 4 the paper, 6 the orientation.
// Then those of the header and footer: 12 header line, 13 footer line, 14-16 the header's popups,
// 17-19 the footer's.
TEST_F(GalleryTest, NotesPrintWithTheHeaderAndFooterThatPageSetupKeeps) {
  const std::string pdf = test::PathTo("note.pdf");
  const std::string saved = test::PathTo("printed.txt");
  // Queues the menu choice at the point where it is called, so the item numbers used after it
  // refer to the dialog that this opens.
  const auto opens_page_setup = [this] { user.ChoosesFromMenuBar({u"Note", u"Page Setup..."}); };
  // Kept: the page number at the top left, no line above the footer, landscape.
  opens_page_setup();
  user.Clicks(OnItem(14)).ChoosesFromMenu({u"Page Number"});
  // The click on 13 turns off the line above the footer, which is on at first.
  user.Clicks(OnItem(13)).Clicks(OnItem(6)).ChoosesFromMenu({u"Landscape"});
  user.Clicks(OnItem(1));
  // Dropped: nothing at the bottom right, and portrait A5.
  opens_page_setup();
  user.Clicks(OnItem(19)).ChoosesFromMenu({u"None"});
  user.Clicks(OnItem(6)).ChoosesFromMenu({u"Portrait"});
  user.Clicks(OnItem(4)).ChoosesFromMenu({u"A5 (148 × 210 mm)"});
  // Cancel must drop all three changes made since the dialog opened.
  user.Clicks(OnItem(2));

  // 25 words make 75 lines; a landscape page holds 23.
  user.Clicks(On(u"Documents", u"New Note"));
  for (int word = 0; word < 25; ++word) user.Presses(u'k', platform::kCmdKey);
  user.Presses(u'p', platform::kCmdKey).Types(std::filesystem::path(pdf).u16string());
  user.Presses(Key::kReturn);
  // The PDF can be read only after printing has ended. The lambda captures the paths by reference,
  // which works because they live until Run returns.
  WhenPrinted([&] {
    const std::vector<std::string> pages = test::PagesOfPDF(pdf);
    // 75 lines at 23 to a page fill three pages and leave 6 for the fourth. The count is asserted
    // because pages[3] is read below.
    ASSERT_EQ(pages.size(), 4U);
    for (size_t page = 0; page < pages.size(); ++page) {
      SCOPED_TRACE(page);
      const std::string number = "Page " + std::to_string(page + 1) + "/4";
      // The second find also shows that the cancelled "None" for the bottom right was not taken.
      EXPECT_EQ(CountOf(pages[page], number), 2U);  // at the top left and at the bottom right
      EXPECT_THAT(pages[page], testing::HasSubstr("untitled"));
      EXPECT_THAT(pages[page], testing::HasSubstr(std::to_string(page * 23 + 1) + ". "));
    }
    EXPECT_THAT(pages[0], testing::HasSubstr("23. w"));
    EXPECT_THAT(pages[0], testing::Not(testing::HasSubstr("24. ")));
    EXPECT_THAT(pages[3], testing::HasSubstr("75. w"));
    // A4 on its side.
    EXPECT_EQ(FirstPageSize(pdf), std::pair(842, 595));
    EXPECT_FALSE(SCLPrintMgr::GetPrintMgr()->IsFooterLine());
    // The changed note has to be closed and saved here. These steps play before the closing of the
    // gallery that Run has queued, which would otherwise stop at the question about the note.
    user.ClosesWindow(SCLWindow::GetActiveWindow()->GetWindowRef());  // the note
    user.Presses(Key::kReturn).Presses(u'a', platform::kCmdKey);
    user.Types(std::filesystem::path(saved + "\n").u16string());
  });
  Run("documents");

  // What was kept is still there, and what was dropped is not.
  opens_page_setup();
  user.Does([] {
    EXPECT_EQ(ItemValue(4), 1);   // A4
    EXPECT_EQ(ItemValue(6), 2);   // landscape
    EXPECT_EQ(ItemValue(12), 1);  // a line below the header
    EXPECT_EQ(ItemValue(13), 0);  // none above the footer
    // The popup's values count from 1 and the print options from 0, hence the + 1.
    EXPECT_EQ(ItemValue(14), kPrintOptionPage + 1);
    EXPECT_EQ(ItemValue(15), kPrintOptionWindowTitle + 1);
    EXPECT_EQ(ItemValue(19), kPrintOptionPage + 1);
  });
  // The dialog is left by Cancel, so that reading the settings does not change them.
  user.Clicks(OnItem(2));
  Run("documents");
}

TEST_F(GalleryTest, TheOpeningWindowStaysWhileAChangedNoteIsKept) {
  const std::string saved = test::PathTo("kept.txt");
  const auto close_gallery = [this] {
    user.Does([this] { user.ClosesWindow(FindWindow(u"Gallery")->GetWindowRef()); });
  };
  // GetActiveWindow is handed over as a function and called when the click is due, so it finds the
  // note that the first click opened.
  user.Clicks(On(u"Documents", u"New Note")).Clicks(On(SCLWindow::GetActiveWindow, u"Add a Word"));
  close_gallery();
  // Escape at the question about the note calls off the closing of the gallery too.
  user.Presses(Key::kEscape).Does([] {
    EXPECT_NE(FindWindow(u"Gallery"), nullptr);
    EXPECT_EQ(SCLApplication::Get()->GetState(), SCLRunState::kRunning);
  });
  close_gallery();
  user.Presses(Key::kReturn).Types(std::filesystem::path(saved + "\n").u16string());
  // Main is called directly because Run would queue a third closing, for an opening window that is
  // already gone by then.
  EXPECT_EQ(GalleryApplication::Main("documents"), 0);
  EXPECT_TRUE(platform::GetVisibleWindows().empty());
  EXPECT_EQ(test::ContentOf(saved), "abc\n");
}

TEST_F(GalleryTest, AStoredTabPageIsReadOnceOnFirstUse) {
  user.Does([] {
    SCLListOf<SCLRiderView> found;
    FindWindow(u"Containers")->GetRootView()->CollectViewsOfClass("SCLRiderView", found);
    SCLRiderView& tabs = *found.GetFirst();
    // The page exists before its tab is first chosen, but its content has not been read.
    EXPECT_TRUE(tabs.GetTabPage(0, 1)->GetSubviews().IsEmpty());
    // Reading the page's content must not leave an additional window in the list.
    const int32_t window_count = SCLWindow::GetWindowList().GetCount();
    tabs.SelectTabAt(1, 0);
    // A weak reference turns null if the page is destroyed. A plain pointer could by chance equal
    // a new page built at the same address.
    const SCLWeakRef page(tabs.GetCurrentPage());
    EXPECT_EQ(page->GetSubviews().GetCount(), 2);
    EXPECT_EQ(SCLWindow::GetWindowList().GetCount(), window_count);
    // Leaving the tab and coming back must show the very same page, not one read again.
    tabs.SelectTabAt(0, 0);
    tabs.SelectTabAt(1, 0);
    EXPECT_EQ(tabs.GetCurrentPage(), page.get());
  });
  Run("containers");
}

TEST_F(GalleryTest, KeysAnswerAnAlertAndAClickElsewhereBeeps) {
  // The step keeps just the pointer, so callers have to pass text that outlives the run, such as a
  // literal.
  const auto expect_answer = [this](const char16_t* text) {
    user.Does([text] {
      EXPECT_EQ(
          FindWindow(u"Alerts")->GetRootView()->FindViewByID<SCLControl>(FourCC("Answ"))->GetText(),
          text);
    });
  };
  user.Clicks(On(u"Alerts", u"Show Caution")).Presses(Key::kReturn);
  expect_answer(u"You chose the default button.");
  user.Clicks(On(u"Alerts", u"Show Stop"))
      .Does([this] { user.desktop().beeps = 0; })
      .Clicks(On(u"Gallery", u"drawing"))
      .Presses(Key::kEscape);
  expect_answer(u"You chose the cancel button.");
  Run("alerts");
  // The desktop outlasts the run. Exactly one beep also means that Escape and the closing steps
  // made none.
  EXPECT_EQ(user.desktop().beeps, 1);
}

// What the window shows keeps 20 points to each of its edges.
void ExpectEvenMargins(SCLWindow& window) {
  const SCLSize size = window.GetRootView()->GetSize();
  SCLRect shown;
  for (SCLView* view : window.GetRootView()->GetSubviews()) {
    const SCLRect frame = view->GetFrame();
    // The first frame replaces the empty rectangle instead of being joined to it. Frames from 20
    // to 120 and from 20 to 220 across give a box from 20 to 220, for which the root view must be
    // 240 wide.
    shown = shown.IsEmpty() ? frame : SCLUnionRect(shown, frame);
  }
  EXPECT_EQ(shown.x, 20);
  EXPECT_EQ(shown.y, 20);
  EXPECT_EQ(size.width - shown.Right(), 20);
  EXPECT_EQ(size.height - shown.Bottom(), 20);
}

TEST_F(GalleryTest, ThePalettesSceneHasEvenMargins) {
  user.Does([] {
    SCLWindow* window = FindWindow(u"Palettes");
    // Leaves the step, not the test, before the null window is used; the closing steps still play.
    ASSERT_TRUE(window);
    ExpectEvenMargins(*window);
    // The sample and the text beside it end at the same height.
    const SCLListOf<SCLView>& views = window->GetRootView()->GetSubviews();
    ASSERT_EQ(views.GetCount(), 2);
    EXPECT_EQ(views.GetItem(0)->GetFrame().Bottom(), views.GetItem(1)->GetFrame().Bottom());
  });
  Run("palettes");
}

TEST_F(GalleryTest, TheSpecialMenusSceneHasEvenMargins) {
  user.Does([] {
    SCLWindow* window = FindWindow(u"Special Menus");
    ASSERT_TRUE(window);
    ExpectEvenMargins(*window);
  });
  Run("special-menus");
}

// The colour box's arrow ends where the fields above and below it do.
TEST_F(GalleryTest, TheTextScenesFieldsEndAtOneEdge) {
  user.Does([] {
    SCLWindow* window = FindWindow(u"Text");
    ASSERT_TRUE(window);
    SCLList boxes;
    // The list is untyped, so its item needs the cast below.
    window->GetRootView()->CollectViewsOfClass("SCLComboBoxEx", boxes);
    ASSERT_EQ(boxes.GetCount(), 1);
    const float edge =
        window->GetRootView()->FindViewByID<SCLView>(FourCC("NAME"))->GetFrame().Right();
    EXPECT_EQ(static_cast<SCLView*>(boxes.GetItem(0))->GetFrame().Right(), edge);
  });
  Run("text");
}

// The buttons keep the widths that the layout gives them, at even gaps, and what the window shows
// lies at the same margin from each of its edges.
TEST_F(GalleryTest, TheAlertsSceneHasEvenMargins) {
  user.Does([] {
    SCLWindow* window = FindWindow(u"Alerts");
    ASSERT_TRUE(window);
    ExpectEvenMargins(*window);
    std::vector<SCLRect> buttons;
    for (SCLView* view : window->GetRootView()->GetSubviews()) {
      // Whatever is not static text counts as a button, so another kind of view in this scene
      // would break the count of three.
      if (SCLCast<SCLStaticText>(view) == nullptr) buttons.push_back(view->GetFrame());
    }
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 1; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].width, buttons[0].width);
      // Counts on the buttons being listed from left to right: one from 20 to 120 must be followed
      // by one that starts at 132.
      EXPECT_EQ(buttons[i].x - buttons[i - 1].Right(), 12);
    }
  });
  Run("alerts");
}

// The toolbar buttons that send the command, in whichever window shows them.
std::vector<SCLButton*> ToolbarButtons(OSType command) {
  std::vector<SCLButton*> buttons;
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    SCLList views;
    window->GetRootView()->CollectViewsOfClass("SCLButton", views);
    for (int32_t i = 0; i < views.GetCount(); ++i) {
      // The list holds untyped pointers. They are first taken as SCLObject, from which SCLCast can
      // check the real class.
      auto* button = SCLCast<SCLButton>(static_cast<SCLObject*>(views.GetItem(i)));
      if (button && button->GetCommand() == command) buttons.push_back(button);
    }
  }
  return buttons;
}

// Save and the format buttons act on the sheet in front; without one they are dimmed, and look it.
TEST_F(GalleryTest, TheToolbarDimsWhatNothingInFrontCanDo) {
  for (const auto& case_ : {std::pair{"documents", false}, {"toolbars", true}}) {
    const char* scene = case_.first;
    const bool available = case_.second;
    SCOPED_TRACE(scene);
    user.Does([available] {
      // Brings the controls up to date first, so that the checks do not depend on when the gallery
      // last idled.
      SCLControl::IdleAll();
      for (const OSType command :
           {FourCC("SAVE"), FourCC("TBld"), FourCC("TItl"), FourCC("TUnd")}) {
        const std::vector<SCLButton*> buttons = ToolbarButtons(command);
        ASSERT_EQ(buttons.size(), 1u);
        SCLButtonCell& cell = *buttons[0]->GetCell();
        EXPECT_EQ(buttons[0]->IsEnabled(), available);
        // Compares the cell's two icons rather than what is drawn, so it holds in both scenes,
        // whether or not the button is enabled.
        EXPECT_NE(cell.GetIcon(SCLIconPlace::kDisabled), cell.GetIcon(SCLIconPlace::kNormal));
      }
      // Open needs no sheet in front and stays enabled in both scenes. at(0) throws if no such
      // button is found.
      EXPECT_TRUE(ToolbarButtons(FourCC("OPEN")).at(0)->IsEnabled());
    });
    Run(scene);
  }
}

TEST_F(GalleryTest, FloatingWindowsSnapAndReopenWhereTheyWereLeft) {
  // Drags a window by its title until its content would start at that point.
  const auto drag = [this](const char16_t* title, SCLPoint to) {
    user.Does([this, title, to] {
      // A point of the title bar, 80 to the right of the content's left edge and 8 above its top.
      // Adding it to the target as well brings the content's corner to `to`: for {5, 500} the
      // mouse lets go at {85, 492}.
      const SCLPoint grip = {80, -8};
      user.Drags(SCLPointToQDPoint(FindWindow(title)->LocalToGlobal(grip)),
                 SCLPointToQDPoint(to + grip));
    });
  };
  const auto expect_side_by_side_at_the_edge = [this] {
    user.Does([] {
      const auto outline = [](const char16_t* title) {
        // The structure region takes in the window's frame, which is what snaps, and not just its
        // content.
        return GetWindowBounds(FindWindow(title)->GetWindowRef(), platform::kWindowStructureRgn);
      };
      EXPECT_EQ(outline(u"First").left, 0);
      // One pixel lies between the two outlines.
      EXPECT_EQ(outline(u"Second").left, outline(u"First").right + 1);
    });
  };
  // First has to be at the screen's edge before Second is dragged, because Second snaps to it.
  drag(u"First", {5, 500});
  drag(u"Second", {167, 500});
  expect_side_by_side_at_the_edge();
  Run("windows");

  // Nothing is dragged in this run, so the places must come from what the first one left.
  expect_side_by_side_at_the_edge();
  Run("windows");
}

TEST_F(GalleryTest, TheNumberFieldRefusesLettersAndDrivesTheCount) {
  // Tab moves the focus to the number field, which takes the 1, refuses the x and takes the 2.
  user.Types(u"\t1x2").Does([] {
    SCLView* root = FindWindow(u"Text")->GetRootView();
    EXPECT_EQ(root->FindViewByID<SCLControl>(FourCC("NUMB"))->GetTitle(), u"12");
    EXPECT_EQ(root->FindViewByID<SCLControl>(FourCC("CONT"))->GetText(), u"12 items");
  });
  Run("text");
}

TEST_F(GalleryTest, LongerTranslationsMakeRoomAndTheLayoutFollowsTheWindow) {
  const OSType name = FourCC("NAME"), street = FourCC("STRT"), city = FourCC("CITY"),
               notes = FourCC("NOTE"), look_up = FourCC("LKUP"), save = FourCC("SAVE");
  const auto root = [] { return FindWindow(u"Layout")->GetRootView(); };
  // Looks the view up at each call, so the steps get its present frame and the lambda can be made
  // before the window exists.
  const auto view = [root](OSType id) { return root()->FindViewByID<SCLView>(id); };
  const auto expect_no_overlap = [root] {
    const auto views = root()->GetSubviews().Snapshot();
    for (size_t i = 0; i < views.size(); ++i) {
      // Starting at i + 1 compares each pair once and no view with itself.
      for (size_t j = i + 1; j < views.size(); ++j) {
        EXPECT_FALSE(SCLRectsIntersect(views[i]->GetFrame(), views[j]->GetFrame()))
            << i << "," << j;
      }
    }
  };
  // Filled by the first step and read by the second, so it has to belong to the test and not to
  // either step.
  std::map<OSType, SCLRect> before;
  user.Does([&] {
    expect_no_overlap();
    for (SCLView* child : root()->GetSubviews()) {
      auto* control = SCLCast<SCLControl>(child);
      SCLSize needed = child->GetSize();
      // GetPreferredSize writes its answer into `needed` and returns false for a control that has
      // none, which is then passed over.
      if (control && control->GetPreferredSize(needed)) {
        EXPECT_GE(child->GetSize().width, needed.width) << control->GetText().ToUTF8();
      }
    }
    EXPECT_EQ(SCLCast<SCLControl>(view(look_up))->GetText(), u"Im Adressbuch suchen");
    for (const OSType id : {name, street, city, notes, look_up, save}) {
      before[id] = view(id)->GetFrame();
    }
    EXPECT_GT(before[name].x, 92);  // Where it stands in English.
    // The longer labels must push all three fields by the same amount, so that their left edges
    // stay in line.
    EXPECT_EQ(before[street].x, before[name].x);
    EXPECT_EQ(before[city].x, before[name].x);
    EXPECT_EQ(FindWindow(u"Layout")->GetKeyFocus(), view(name));

    const SCLSize size = root()->GetSize();
    // 120 wider and 60 higher; the next step measures how these amounts were shared out.
    user.ResizesWindow(FindWindow(u"Layout")->GetWindowRef(), static_cast<int>(size.width) + 120,
                       static_cast<int>(size.height) + 60);
  });
  user.Does([&] {
    expect_no_overlap();
    const auto change = [&](OSType id) {
      const SCLRect now = view(id)->GetFrame(), old = before[id];
      // The shift in x and y, then the growth in width and height. {120, 60, 0, 0} is a view that
      // follows the bottom right corner at its own size, and {0, 0, 120, 60} one that takes up all
      // the new room.
      return std::vector<float>{now.x - old.x, now.y - old.y, now.width - old.width,
                                now.height - old.height};
    };
    EXPECT_EQ(change(name), (std::vector<float>{0, 0, 120, 0}));
    EXPECT_EQ(change(look_up), (std::vector<float>{120, 0, 0, 0}));
    EXPECT_EQ(change(save), (std::vector<float>{120, 60, 0, 0}));
    EXPECT_EQ(change(notes), (std::vector<float>{0, 0, 120, 60}));
  });
  // Tab follows the chain of the layout, which holds every control.
  const auto focused = [] { return FindWindow(u"Layout")->GetKeyFocus(); };
  const auto is_button = [&](SCLButtonKind kind) {
    auto* button = SCLCast<SCLButton>(focused());
    auto* cell = button ? SCLCast<SCLButtonCell>(button->GetCell()) : nullptr;
    // Tells buttons apart by kind alone, so the two push buttons in the chain differ just by their
    // position in it.
    return cell && cell->GetButtonKind() == kind;
  };
  const auto is = [&](OSType id) { return focused() == view(id); };
  // Starts with the stop after the name field, which has the focus when the window opens.
  const std::vector<std::function<bool()>> chain = {
      [&] { return is(look_up); },
      [&] { return is(street); },
      [&] { return is_button(SCLButtonKind::kPush); },  // Map
      [&] { return is(city); },
      [&] { return is_button(SCLButtonKind::kPush); },  // Clear
      [&] { return is_button(SCLButtonKind::kCheckBox); },
      [&] { return is(notes); },
  };
  for (size_t i = 0; i < chain.size(); ++i) {
    // `i` is copied because the loop is over by the time the step plays.
    user.Types(u"\t").Does([&, i] { EXPECT_TRUE(chain[i]()) << "Tab " << i + 1; });
  }
  // The seven Tabs above end at the notes. Three more stops and then the name field make a round
  // of 11.
  for (int i = 0; i < 4; ++i) user.Types(u"\t");
  user.Does([&] { EXPECT_TRUE(is(name)) << "round to the start"; });
  user.Does([&] {
    const SCLSize size = view(look_up)->GetSize();
    // Worked out in a step because the button has moved with the resized window.
    user.MovesTo(
        SCLPointToQDPoint(view(look_up)->LocalToGlobal({size.width / 2, size.height / 2})));
  });
  // The help tag needs the mouse to rest for a while before it shows.
  user.Waits(1.5).Does([] {
    EXPECT_EQ(platform::HMGetDisplayedText(), u"Die Adresse aus dem Adressbuch übernehmen");
  });
  Run("layout");
}

}  // namespace

namespace {

// The scenes that the soak goes over: all, or those that TESSARY_SOAK_SCENES names, separated by
// commas.
std::vector<std::string> SoakScenes() {
  const std::vector<std::string> all = GalleryApplication::ListScenes();
  const char* named = std::getenv("TESSARY_SOAK_SCENES");
  // Unset and empty both mean all scenes.
  if (!named || !*named) return all;
  std::vector<std::string> scenes;
  std::stringstream list(named);
  for (std::string scene; std::getline(list, scene, ',');) {
    // Names are not trimmed: "alerts,text" gives two scenes, but "alerts, text" gives " text",
    // which fails here. That failure also keeps the soak's loop from starting.
    EXPECT_THAT(all, testing::Contains(scene));
    scenes.push_back(scene);
  }
  return scenes;
}

}  // namespace

// Random clicks and keys over every scene, from a fixed seed; a failure names the seed and event.
// What the user saves or makes in the file dialogs stays among the test's own files.
TEST_F(GalleryTest, EverySceneSurvivesARandomUser) {
  // Taken before the first run and compared after the last, to show that the random user left
  // nothing in these two places.
  const std::set<std::string> root = test::NamesIn("/");
  const std::set<std::string> beside_home = test::NamesIn(test::TemporaryHome().parent_path());
  constexpr uint32_t kSeed = 20240611;
  constexpr int kEventsPerScene = 60;
  const std::vector<std::string> scenes = SoakScenes();
  // Stops at the first failure, so that the report ends with the seed and event that caused it.
  for (size_t index = 0; index < scenes.size() && !HasFailure(); ++index) {
    SCOPED_TRACE(scenes[index]);
    // Each scene's seed comes from its name, so that a new scene leaves the others' alone.
    uint32_t first = kSeed;
    // Each letter multiplies the seed by 31 and adds its code, wrapping at 32 bits, so the order
    // of the letters matters and the place in the list does not.
    for (const char letter : scenes[index]) first = first * 31 + static_cast<uint8_t>(letter);
    for (const uint32_t seed : test::SoakSeeds(first)) {
      if (HasFailure()) break;
      test::RandomUser random(user, seed);
      random.Plays(kEventsPerScene, [] { return false; });
      EXPECT_EQ(GalleryApplication::Main(scenes[index]), 0) << random.Where();
      // Fewer events than asked for mean that Main returned early, even if it returned 0.
      EXPECT_EQ(random.Played(), kEventsPerScene)
          << "The gallery quit before the user was done: " << random.Where();
      // The same user goes on to the next seed, so steps left over from this one must not play
      // there.
      user.ForgetsTheRest();
      EXPECT_FALSE(SCLApplication::Get()) << random.Where();
      EXPECT_TRUE(platform::GetVisibleWindows().empty()) << random.Where();
    }
  }
  EXPECT_EQ(test::NamesIn("/"), root);
  EXPECT_EQ(test::NamesIn(test::TemporaryHome().parent_path()), beside_home);
}
