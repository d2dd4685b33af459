#include "controls/cells/SCLTimeBar.h"
#include "controls/cells/SCLTimeBarCell.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ProgressDataInternal.h"
#include "entry/ResourceScope.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace {

using ostrel::ktl::ProgressDataInternal;
using test::Key;
using test::ModalText;
using test::ModalWindow;
using test::OnLabel;
using Text = ProgressDataInternal::Text;

constexpr OSType kMessage = FourCC("TEXT");

bool IsWindowUp() { return SCLApplication::Get()->GetModalWindow() != nullptr; }
bool IsBusy() { return SCLCursor::GetTopCursor() == SCLCursor::GetWatchCursor(); }
SCLTimeBar& Bar() { return *test::ModalViews<SCLTimeBar>().at(0); }

// The test plays the core, in the middle of a transfer.
class ProgressTest : public test::FrameworkTest {
 protected:
  ProgressTest() {
    report.title = u"Synchronizing";
    report.message = u"Downloading cover.tif";
  }

  bool Report() {
    const bool handled = standins::RaiseProgress(core.session(), report);
    report.is_startup = false;
    return handled;
  }

  void StartSlowTransfer() {
    report.is_startup = true;
    Report();
    report.up_time = 3001;
    Report();
  }

  // Each report lets one event through, so this gives the user's input time to arrive.
  void KeepReporting() {
    user.ActsAtOnce();
    for (int i = 0; i < 10; ++i) Report();
  }

  void Finish() {
    report.is_shutdown = true;
    Report();
  }

  ResourceScope resources{nullptr};
  standins::ProgressReport report;
};

TEST_F(ProgressTest, QuickWorkShowsOnlyTheWatchCursor) {
  const NotifyCallbackScope scope;
  report.is_startup = true;
  report.up_time = 3000;
  EXPECT_TRUE(Report());
  EXPECT_TRUE(IsBusy());
  EXPECT_FALSE(IsWindowUp());
  Finish();
  EXPECT_FALSE(IsBusy());
}

TEST_F(ProgressTest, ASlowTransferIsPaintedStallsAndIsCancelled) {
  const NotifyCallbackScope scope;
  StartSlowTransfer();
  ASSERT_TRUE(IsWindowUp());
  EXPECT_EQ(ModalWindow().GetTitle(), u"Synchronizing");
  const test::Place quarter = SCLPointToQDPoint(Bar().LocalToGlobal({95, 5}));
  const uint32_t unfilled = user.Sees(quarter);

  report.percent_done = 50;
  report.message = u"Downloading back.tif";
  report.stall_time = 1000;
  Report();
  EXPECT_EQ(Bar().GetFloatValue(), 0.5f);
  EXPECT_NE(user.Sees(quarter), unfilled);
  EXPECT_EQ(ModalText(kMessage), "Downloading back.tif");
  EXPECT_FALSE(Bar().GetCell()->IsIndeterminate());

  report.stall_time = 1001;
  KeepReporting();
  EXPECT_TRUE(Bar().GetCell()->IsIndeterminate());
  EXPECT_FALSE(report.is_stopped);

  user.Clicks(OnLabel(u"Cancel"));
  KeepReporting();
  EXPECT_TRUE(report.is_stopped);
  EXPECT_TRUE(scope.WasStopped());
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(IsWindowUp());

  Finish();
  EXPECT_FALSE(IsWindowUp());
  EXPECT_TRUE(SCLWindow::GetWindowList().IsEmpty());
}

TEST_F(ProgressTest, EscapeAndTheCloseButtonCancelOnlyWhileTheCoreAllowsIt) {
  const std::function<void()> ways[] = {[&] { user.Presses(Key::kEscape); },
                                        [&] { user.ClosesWindow(); }};
  for (const auto& cancel : ways) {
    const NotifyCallbackScope scope;
    report.is_stopped = false;
    report.is_cancel_disabled = true;
    StartSlowTransfer();
    cancel();
    KeepReporting();
    EXPECT_TRUE(ModalWindow().IsVisible());

    report.is_cancel_disabled = false;
    KeepReporting();
    EXPECT_FALSE(report.is_stopped);
    cancel();
    KeepReporting();
    EXPECT_TRUE(report.is_stopped);
  }
}

TEST_F(ProgressTest, AScopeThatEndsWithoutTheLastReportLeavesNothingBehind) {
  const int callbacks = standins::GetNotifyCallbackCount(core.session());
  {
    const NotifyCallbackScope scope;
    StartSlowTransfer();
    ASSERT_TRUE(IsWindowUp());
  }
  EXPECT_FALSE(IsWindowUp());
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(standins::GetNotifyCallbackCount(core.session()), callbacks);
}

TEST_F(ProgressTest, ALoginDuringProgressUnwindsInOrder) {
  const NotifyCallbackScope scope;
  StartSlowTransfer();
  const SCLWindow* progress_window = &ModalWindow();

  standins::LoginRequest login;
  user.Does([&] { EXPECT_NE(&ModalWindow(), progress_window); }).Types(u"ann\tsecret\n");
  EXPECT_TRUE(standins::RaiseLogin(core.session(), login));
  EXPECT_EQ(login.password, u"secret");
  EXPECT_EQ(&ModalWindow(), progress_window);
  EXPECT_TRUE(IsBusy());

  KeepReporting();
  EXPECT_FALSE(report.is_stopped);
  Finish();
  EXPECT_FALSE(IsWindowUp());
}

TEST_F(ProgressTest, TheCancelPollActsOnlyOnACancelKeyInTheFrontApplication) {
  SCLWindow window;
  window.Create({100, 100, 300, 200}, "Host", /*visible=*/true, kWindowKindStandard);
  window.Select();
  user.SwitchesTo(window.GetWindowRef()).Acts();
  const CancelPollScope poll;

  user.Presses(u'x').ActsAtOnce();
  EXPECT_FALSE(Report());
  EXPECT_FALSE(report.is_stopped);

  user.Presses(u'.', platform::kCmdKey).ActsAtOnce();
  EXPECT_TRUE(Report());
  EXPECT_TRUE(report.is_stopped);

  report.is_stopped = false;
  user.SwitchesToAnotherProgram().Acts();
  user.Presses(Key::kEscape).ActsAtOnce();
  EXPECT_FALSE(Report());
  EXPECT_FALSE(report.is_stopped);
}

TEST_F(ProgressTest, ADataObjectRunsItsCallbackUntilThatIsDoneAndOnlyOnce) {
  ProgressDataInternal progress(Text(u"Copying"), Text(u"unused"), nullptr, nullptr);
  int32_t result = -1;
  progress.Update(result, 0.5f, nullptr, nullptr);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(progress.ShouldContinue());

  const auto work = [](void* self, void* counter) {
    const int calls = ++*static_cast<int*>(counter);
    const Text text(u"First file");
    int32_t ignored = 0;
    static_cast<ProgressDataInternal*>(self)->Update(ignored, 0.25f * static_cast<float>(calls),
                                                     calls == 1 ? &text : nullptr, nullptr);
    EXPECT_EQ(ModalWindow().GetTitle(), u"Copying");
    EXPECT_EQ(ModalText(kMessage), "First file");
    EXPECT_EQ(Bar().GetFloatValue(), 0.25f * static_cast<float>(calls));
    return calls < 3;
  };
  int calls = 0;
  for (const int32_t expected : {0, -1}) {
    result = -1;
    progress.RunModal(work, &calls, result);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(IsWindowUp());
  }
}

TEST_F(ProgressTest, CancelEndsADataObjectsRun) {
  ProgressDataInternal progress(Text(u"Copying"), Text(), nullptr, nullptr);
  user.Clicks(OnLabel(u"Cancel"));
  int32_t result = -1;
  progress.RunModal(nullptr, nullptr, result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(progress.ShouldContinue());
}

}  // namespace
