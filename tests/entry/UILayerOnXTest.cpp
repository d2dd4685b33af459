// What the core asks of the framework's UI layer, answered by a user on a real desktop.
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>

#include "UILayerFixture.h"
#include "support/DesktopUserScript.h"
#include "support/XDesktop.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::ChildProcess;
using test::XDesktop;

constexpr const char* kUser = test::kDesktopUserScript;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Reads in binary, so that image bytes are compared unchanged. A file that cannot be opened
  // gives an empty string and no error, so a caller has to check for that itself.
  return {std::istreambuf_iterator<char>(file), {}};
}

class UILayerOnXTest : public testing::Test {
 protected:
  // The order matters: the library is initialized with the core's session before the core is
  // filled, and Ann has to exist before she can log in. These are EXPECT checks, so a failed step
  // is reported and the test body still runs.
  UILayerOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), test::kStudio, "ann", "secret", "Ann"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), test::kStudio, "ann", "secret"));
  }
  // Runs before the members are destroyed, so the library shuts down while the core and the
  // desktop still exist.
  ~UILayerOnXTest() override { TYUI_Terminate(); }

  QUILayerInterface& layer() const { return *standins::GetUILayer(core.session()); }

  // A user who waits for the window and then acts in it, while the test calls the layer.
  std::unique_ptr<ChildProcess> User(const std::string& window, const std::string& picture,
                                     std::vector<std::string> steps) {
    // Asked before the window can be there.
    std::string focus = desktop.Do("getwindowfocus");
    // The command's output ends in a newline, which would otherwise become part of the argument
    // given to the script.
    if (!focus.empty() && focus.back() == '\n') focus.pop_back();
    std::string path = TESSARY_ENTRY_PICTURES;
    path.append("/ui-layer-").append(picture).append(".png");
    // After sh -c and the script, the word "user" becomes $0. The window pattern is then $1, the
    // picture's path $2 and the earlier focus $3, and the steps follow from $4 on.
    test::CommandLine command{"sh", "-c", kUser, "user", window, path, focus};
    command.insert(command.end(), steps.begin(), steps.end());
    // The process starts at once and waits by itself. The test has to keep the pointer until the
    // layer has returned, and can then ask for the exit status and the errors.
    return std::make_unique<ChildProcess>(command);
  }

  // Members are made in this order and destroyed in reverse, so the desktop is there before the
  // core and goes after it.
  test::ApplicationDesktop desktop{XDesktop::WindowManager::kNone};
  test::StandInCore core;
};

TEST_F(UILayerOnXTest, TheUserConfirmsDeletingAProjectAndTheCoreNoLongerHasIt) {
  const QNode studio = test::SampleStudio();
  const QProject brand = CoreObjectCast<QProject>(test::ChildNamed(studio, "Brand", {1}));
  const auto user = User("", "delete-project", {"key Return"});
  const QStatus status = QStatus::New();
  // Blocks until the confirmation is answered, which is why the user was started before it.
  EXPECT_TRUE(layer().DeleteProject(brand.GetHandle(), nullptr, status.GetHandle()));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_THAT(test::NamesOf(test::List(studio, {1})), testing::ElementsAre("Catalogue"));
  // The layer can return before the script has ended, so the exit status is waited for and not
  // read at once.
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  EXPECT_EQ(user->GetStatus(), 0) << test::ErrorsOf(*user);
}

TEST_F(UILayerOnXTest, Version3OpenedFromTheVersionsDialogReachesTheCoreWithItsPath) {
  const QFile cover = CoreObjectCast<QFile>(test::SampleNode("cover.jpg"));
  // Version 3 heads the earlier versions.
  const auto user = User(
      "^Versions of cover.jpg$", "versions",
      {"mousemove --window WINDOW 292 224 click 1", "mousemove --window WINDOW 538 546 click 1"});
  int32_t action = -1;
  const QFileSpec chosen = QFileSpec::NewFilePath(QString::NewString(""));
  EXPECT_TRUE(
      layer().ShowVersionsDialog(cover.GetHandle(), nullptr, &action, chosen.GetHandle(), 0));
  EXPECT_EQ(action, kTessaryActionOpen);
  const QProject project = CoreObjectCast<QAsset>(cover).GetProject();
  QTypedContainer<QVersion> versions;
  ASSERT_TRUE(project.ExploreVersions(cover, QFlags::New(), versions).IsSuccess());
  QString third = QString::New();
  // Asks the core directly for a preview of version 3, as the reference for what the dialog should
  // have chosen.
  for (const QVersion& version : versions) {
    if (version.GetVersion() == 3) project.PreviewVersion2(version, third, QFlags::New());
  }
  // Compares contents, not paths, since the dialog and the direct preview may use different files.
  EXPECT_EQ(ReadFile(test::TextOf(chosen.GetFilePath(false))), ReadFile(test::TextOf(third)));
  // Two unreadable files would both read as empty and pass the comparison above, so the reference
  // has to hold something.
  EXPECT_FALSE(ReadFile(test::TextOf(third)).empty());
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  EXPECT_EQ(user->GetStatus(), 0) << test::ErrorsOf(*user);
}

TEST_F(UILayerOnXTest, AnOlderVersionOfAFileInBensUseIsPromotedAfterTheCautionAndTheComment) {
  const std::string blossom = std::string(test::kStudio) + "Catalogue/Spring/Blossom.jpg";
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ben"));
  const QFile file = CoreObjectCast<QFile>(test::SampleNode("Spring/Blossom.jpg"));
  QTypedContainer<QVersion> versions;
  ASSERT_TRUE(CoreObjectCast<QAsset>(file)
                  .GetProject()
                  .ExploreVersions(file, QFlags::New(), versions)
                  .IsSuccess());
  // The newest version comes first: of versions 2 and 1, index 1 is version 1.
  ASSERT_EQ(versions.GetAt(1).GetVersion(), 1);
  // PromoteUI shows both dialogs within one call, so both users have to be started before it. The
  // second waits for a title beginning with "Check In", which appears only after the first has
  // answered the caution.
  const auto cautious = User("", "promote-caution", {"key Return"});
  const auto commenting = User("^Check In", "promote-comment",
                               {"type --delay 20 'Back to the first scan'",
                                "picture ui-layer-promote-comment-typed", "key Return"});
  EXPECT_TRUE(
      CoreObjectCast<QNode>(versions.GetAt(1)).PromoteUI(nullptr, QFlags::New()).IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()),
              testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(test::TextOf(CoreObjectCast<QVersion>(file).GetComment()), "Back to the first scan");
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "");
  // Both scripts have to end before their exit codes are read.
  EXPECT_TRUE(desktop.WaitUntil(
      [&] { return cautious->GetStatus().has_value() && commenting->GetStatus().has_value(); }));
  EXPECT_EQ(cautious->GetStatus(), 0) << test::ErrorsOf(*cautious);
  EXPECT_EQ(commenting->GetStatus(), 0) << test::ErrorsOf(*commenting);
}

TEST_F(UILayerOnXTest, TheCoresTestWindowShowsWhatItDrewAndHearsAClick) {
  const QFile cover = CoreObjectCast<QFile>(test::SampleNode("cover.jpg"));
  const auto user =
      User("^Test Window$", "test-window",
           {"mousemove --window WINDOW 81 97 click 1", "picture ui-layer-test-window-clicked",
            "mousemove --window WINDOW 740 580 click 1"});
  EXPECT_EQ(layer().ShowTestWindow(cover.GetHandle(), nullptr), 1);
  // The canvas lies inside the scroll view's frame of one pixel.
  const auto click = standins::TakePresentationClickForTests();
  // The click is optional and is dereferenced below, so the test has to stop here if none was
  // recorded.
  ASSERT_TRUE(click);
  // The user clicks at 81, 97 in the window. The frame takes one pixel on each axis, which leaves
  // 80, 96 on the canvas.
  EXPECT_EQ(click->x, 80);
  EXPECT_EQ(click->y, 96);
  EXPECT_EQ(click->box, 0);
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  EXPECT_EQ(user->GetStatus(), 0) << test::ErrorsOf(*user);
}

TEST_F(UILayerOnXTest, TheAlertsAndTheAlternatesDialogAsTheUserSeesThem) {
  const auto file = [](const std::string& path) {
    return CoreObjectCast<QFile>(test::SampleNode(path));
  };
  {
    // Each block has its own user and waits for it to finish before the next one starts. Two of
    // the alerts below share a title, so a script still running could act on the wrong one.
    const auto user = User("^Ostrel Tessary - Test Host$", "in-use", {"key Escape"});
    int32_t check = 1;
    // Escape has to give the cancel answer, although the check value goes in as 1.
    EXPECT_EQ(layer().InUseAlert(file("Spring/Orchard.jpg").GetHandle(), nullptr, &check),
              kTessaryAlertCancel);
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  }
  {
    const auto user = User("", "revert", {"key Escape"});
    EXPECT_FALSE(
        layer().ConfirmRevertToLastVersion(file("Spring/Meadow.jpg").GetHandle(), nullptr));
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  }
  {
    const auto user = User("^Ostrel Tessary$", "status", {"key Return"});
    const QStatus failure = QInternal::StatusNew(
        kQSeverityError, QString::NewString("Test"), kQStatusCodeLockedElsewhere,
        kQStatusCodeLockedElsewhere, QString::New(), QString::New());
    // This alert gives no answer; the call returning and the user finishing are what is checked.
    layer().ShowStatusAlert(failure.GetHandle(), nullptr);
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  }
  {
    const auto user = User("^Ostrel Tessary$", "enable", {"key Escape"});
    EXPECT_FALSE(layer().ShowEnableTessaryAlert(core.session(), nullptr));
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  }
  {
    const auto user = User("^Alternates of Fog.jpg$", "alternates", {"key Escape"});
    int32_t action = -1;
    const QFileSpec chosen = QFileSpec::NewFilePath(QString::NewString(""));
    // Closing by Escape still answers true, and the action tells that nothing was chosen. The last
    // argument 1 asks for the dialog with Relink.
    EXPECT_TRUE(layer().ShowAlternatesDialog(file("Autumn/Fog.jpg").GetHandle(), nullptr, &action,
                                             chosen.GetHandle(), 1));
    EXPECT_EQ(action, kTessaryActionNothing);
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  }
}

TEST_F(UILayerOnXTest, TheCoreAsksForANewProjectAndHoldsIt) {
  const auto user = User("^New Project$", "new-project", {"type Flyer", "key Return"});
  char report[64] = "old";
  // The answer is 1 when a project was made. The old text in the buffer shows that the report was
  // really written.
  EXPECT_EQ(StandInAskNewProject(core.session(), nullptr, report, sizeof report), 1);
  EXPECT_STREQ(report, "Flyer on Design Studio\n");
  EXPECT_TRUE(test::ChildNamed(test::SampleStudio(), "Flyer", {1}));
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
  EXPECT_EQ(user->GetStatus(), 0) << test::ErrorsOf(*user);

  // Cancelled, nothing is reported; a report too small is cut short.
  const auto cancel = User("^New Project$", "new-project-cancelled", {"key Escape"});
  // Cancelling gives 0 and also clears the buffer, which still held the report about Flyer.
  EXPECT_EQ(StandInAskNewProject(core.session(), nullptr, report, sizeof report), 0);
  EXPECT_STREQ(report, "");
  EXPECT_TRUE(desktop.WaitUntil([&] { return cancel->GetStatus().has_value(); }));
  const auto short_one = User("^New Project$", "new-project-short", {"type Poster", "key Return"});
  // Seven bytes hold the six letters of "Poster" and the closing zero, so the rest of the report
  // is dropped. The answer is still 1, so the cut is not signalled there.
  EXPECT_EQ(StandInAskNewProject(core.session(), nullptr, report, 7), 1);
  EXPECT_STREQ(report, "Poster");
  EXPECT_TRUE(desktop.WaitUntil([&] { return short_one->GetStatus().has_value(); }));
  // Without a session the answer is -1. No user is started for it, as no dialog is expected.
  EXPECT_EQ(StandInAskNewProject(nullptr, nullptr, report, sizeof report), -1);
}

}  // namespace
