#include "controls/cells/SCLTextField.h"
#include "entry/CUILoginDialogHandler.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using test::Key;
using test::ModalText;
using test::ModalWindow;
using test::OnLabel;

constexpr OSType kPrompt = FourCC("TEXT");
constexpr OSType kErrorLine = FourCC("ERRT");
constexpr OSType kUserField = FourCC("USER");
constexpr OSType kPasswordField = FourCC("PASS");

SCLView& ViewOf(OSType id) { return *ModalWindow().GetRootView()->FindViewByID(id); }

SCLWString FieldText(OSType id) { return SCLCast<SCLTextField>(&ViewOf(id))->GetTitle(); }

class LoginTest : public test::FrameworkTest {
 protected:
  LoginTest() {
    request.server_name = u"Studio";
    request.project_name = u"Catalogue";
    request.user = u"ann";
    request.password = u"stored";
  }

  bool Raise() { return standins::RaiseLogin(core.session(), request); }

  standins::LoginRequest request;
};

TEST_F(LoginTest, TheUserStartsInAnEmptyPasswordFieldAndReturnConfirms) {
  user.Does([] {
    EXPECT_EQ(FieldText(kUserField), u"ann");
    EXPECT_EQ(FieldText(kPasswordField), u"");
  });
  user.Types(u"s\u00E9same\n");
  EXPECT_TRUE(Raise());
  EXPECT_FALSE(request.is_canceled);
  EXPECT_EQ(request.user, u"ann");
  EXPECT_EQ(request.password, u"s\u00E9same");
  EXPECT_FALSE(request.persist);
  EXPECT_TRUE(SCLWindow::GetWindowList().IsEmpty());
}

TEST_F(LoginTest, ShiftTabLeadsToTheNameAndTheCheckBoxKeepsTheCredentials) {
  user.Types(u"secret")
      .Presses(Key::kTab, platform::kShiftKey)
      .Types(u"bob")
      .Clicks(OnLabel(u"Remember my password"))
      .Clicks(OnLabel(u"Log In"));
  EXPECT_TRUE(Raise());
  EXPECT_EQ(request.user, u"bob");
  EXPECT_EQ(request.password, u"secret");
  EXPECT_TRUE(request.persist);
}

SCLWString FocusedText() {
  auto* control = SCLCast<SCLControl>(ModalWindow().GetKeyFocus());
  if (!control) return u"(nothing)";
  return SCLCast<SCLTextField>(control) ? SCLWString(SCLOSTypeToString(control->GetID()))
                                        : control->GetText();
}

TEST_F(LoginTest, TabReachesEveryControlInReadingOrderAndSpaceTicks) {
  std::vector<SCLWString> reached;
  const auto note = [&] { reached.push_back(FocusedText()); };
  user.Does(note);
  for (int i = 0; i < 5; ++i) user.Presses(Key::kTab).Does(note);
  user.Presses(Key::kTab).Presses(u' ').Presses(Key::kTab, platform::kShiftKey).Does(note);
  user.Types(u"pw\n");
  EXPECT_TRUE(Raise());
  EXPECT_EQ(reached, (std::vector<SCLWString>{u"PASS", u"Remember my password", u"Cancel",
                                              u"Log In", u"USER", u"PASS", u"PASS"}));
  EXPECT_TRUE(request.persist) << "Space ticked the check box";
  EXPECT_EQ(request.password, u"pw");
}

TEST_F(LoginTest, WithoutAKnownUserTheNameComesFirst) {
  request.user.clear();
  user.Types(u"bob\tpw\n");
  EXPECT_TRUE(Raise());
  EXPECT_EQ(request.user, u"bob");
  EXPECT_EQ(request.password, u"pw");
}

TEST_F(LoginTest, EveryWayOfCancellingGivesNothingBack) {
  const std::function<void()> ways[] = {[&] { user.Clicks(OnLabel(u"Cancel")); },
                                        [&] { user.Presses(Key::kEscape); },
                                        [&] { user.ClosesWindow(); }};
  for (const auto& cancel : ways) {
    request.is_canceled = false;
    user.Types(u"typed").Clicks(OnLabel(u"Remember my password"));
    cancel();
    EXPECT_TRUE(Raise());
    EXPECT_TRUE(request.is_canceled);
    EXPECT_EQ(request.password, u"stored");
    EXPECT_FALSE(request.persist);
  }
}

TEST_F(LoginTest, TheKindOfLoginChoosesTitleAndPrompt) {
  const struct {
    int32_t type;
    const char16_t* realm;
    const char* title;
    const char* prompt;
  } cases[] = {
      {kQLoginWorkspace, u"", "Workspace Login", R"(Login to Workspace: "Studio")"},
      {kQLoginProject, u"", "Project Login",
       R"(Login to project "Catalogue" in Workspace "Studio":)"},
      {kQLoginProxy, u"", "Proxy Login", R"(Login to proxy "Studio":)"},
      {kQLoginSecureProxy, u"Staff", "Proxy Login", R"(Login to proxy "Studio" in realm "Staff":)"},
      {4, u"", "", ""},
  };
  for (const auto& expected : cases) {
    request.login_type = expected.type;
    request.realm = expected.realm;
    user.Does([&] {
      EXPECT_EQ(ModalWindow().GetTitle().ToUTF8(), expected.title);
      EXPECT_EQ(ModalText(kPrompt), expected.prompt);
    });
    user.Presses(Key::kEscape);
    EXPECT_TRUE(Raise());
  }
}

TEST_F(LoginTest, AWrongPasswordBringsTheDialogBackWithRoomForTheErrorLine) {
  float first_height = 0;
  user.Does([&] {
    first_height = ModalWindow().GetFrame().height;
    EXPECT_FALSE(ViewOf(kErrorLine).IsVisible());
  });
  // Nobody is known yet, so the name comes first.
  user.Types(u"ann\twrong\n").Does([&] {
    EXPECT_EQ(ModalWindow().GetFrame().height, first_height + 34);
    SCLView& error = ViewOf(kErrorLine);
    EXPECT_TRUE(error.IsVisible());
    EXPECT_TRUE(ModalText(kErrorLine).starts_with("There is a problem with your user name"));
    EXPECT_LE(error.LocalToGlobal({0, error.GetSize().height}).y,
              ViewOf(kUserField).LocalToGlobal({0, 0}).y);
  });
  user.Does([] { EXPECT_EQ(FieldText(kUserField), u"ann"); }).Types(u"right\n");
  EXPECT_EQ(StandInLogIn(core.session(), nullptr, "Studio", "ann", "right"), 1);
}

TEST_F(LoginTest, ALongWorkspaceNameGetsTheLinesItNeedsAboveTheErrorLineAndTheFields) {
  request.server_name =
      u"Design Studio of the Northern Region Marketing Department, Building 7, "
      u"Floor 3, Room 301 West Wing, Second Cabinet on the Left Beside the Window";
  for (const int32_t retries : {1, 2}) {
    request.retries = retries;
    user.Does([&] {
      auto& prompt = *SCLCast<SCLStaticText>(&ViewOf(kPrompt));
      const SCLSize size = prompt.GetSize();
      const int needed =
          platform::GetThemeTextDimensions(prompt.GetText(), prompt.GetFont().GetATSUStyle(),
                                           Truncate(size.width))
              .height;
      EXPECT_GE(size.height, needed);
      const float below_prompt = prompt.LocalToGlobal({0, size.height}).y;
      SCLView& error = ViewOf(kErrorLine);
      if (retries > 1) {
        EXPECT_LE(below_prompt, error.LocalToGlobal({0, 0}).y);
        EXPECT_LE(error.LocalToGlobal({0, error.GetSize().height}).y,
                  ViewOf(kUserField).LocalToGlobal({0, 0}).y);
      } else {
        EXPECT_FALSE(error.IsVisible());
        EXPECT_LE(below_prompt, ViewOf(kUserField).LocalToGlobal({0, 0}).y);
      }
    });
    user.Presses(Key::kEscape);
    EXPECT_TRUE(Raise());
  }
}

TEST_F(LoginTest, ThePasswordCannotBeSeen) {
  const auto look_at_field = [&] {
    std::vector<uint32_t> row;
    for (float x = 0; x < 80; ++x) {
      row.push_back(user.Sees(SCLPointToQDPoint(ViewOf(kPasswordField).LocalToGlobal({x, 13}))));
    }
    return row;
  };
  std::vector<uint32_t> empty, narrow_letters, wide_letters;
  user.Does([&] { empty = look_at_field(); });
  user.Types(u"iiii").Does([&] { narrow_letters = look_at_field(); });
  user.Types(u"\b\b\b\bWWWW").Does([&] { wide_letters = look_at_field(); });
  user.Presses(Key::kEscape);
  Raise();
  EXPECT_NE(narrow_letters, empty);
  EXPECT_EQ(narrow_letters, wide_letters);
}

TEST_F(LoginTest, AFailureDuringTheDialogCancelsAndLeavesNoWindowWithThePassword) {
  user.Types(u"typed").Does([] { throw std::runtime_error("failed"); });
  EXPECT_TRUE(Raise());
  EXPECT_TRUE(request.is_canceled);
  EXPECT_EQ(request.password, u"stored");
  EXPECT_EQ(SCLWindow::GetWindowList().GetCount() + SCLWindow::GetHiddenWindowList().GetCount(), 0);
}

TEST_F(LoginTest, ANotificationWithoutARequestIsLeftUnhandled) {
  EXPECT_FALSE(standins::RaiseNotification(core.session(), kQNotifyLogin));
}

TEST(LoginDialogHandlerTest, AStoredHandlerWithoutItsViewsReadsAsDamaged) {
  CUILoginDialogHandler stored;
  stored.Init();
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  stream.WriteObject(&stored);
  stream.Rewind();

  const auto read = stream.ReadOwnedObject<CUILoginDialogHandler>();
  stream.CallAfterRead();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetPasswordField(), nullptr);
  EXPECT_TRUE(stream.IsDamaged());
}

}  // namespace
