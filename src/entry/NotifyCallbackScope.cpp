/*
 * Turns the core's progress notifications into a busy cursor and a modal window. The constructor
 * pushes a callback with the scope as its data; each progress notification then runs through the
 * cursor, the delayed loading of the window, one step of its modal session, the update of its
 * contents, the check for Cancel and the closing at shutdown. Work without a window uses a second
 * callback that only looks for the cancel key. A pop names no callback, so pushes and pops on the
 * global session must nest.
 */
#include "entry/NotifyCallbackScope.h"

#include "app/application/SCLProcessUtilities.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLTimeBar.h"
#include "entry/CatchAll.h"
#include "entry/LoadModule.h"
#include "entry/ProgressMessageHandler.h"

using namespace ostrel::q;

namespace {

// In the core's unit of time.
constexpr uint32_t kShowDelay = 3000;
// At a stall time of 1000 the bar still shows its value; above that, Update switches it to
// activity.
constexpr uint32_t kStallLimit = 1000;

// Empty for a notification of another kind.
QProgress ProgressOf(const QNotify& notification) {
  if (!notification || notification.GetNotifyType() != kQNotifyProgress) return {};
  return CoreObjectCast<QProgress>(notification);
}

// Nothing dispatches events while the core works, so the key is usually still in the queue.
bool TakeCancelKey() {
  return platform::IsUserCancelEventRef(platform::GetCurrentEvent()) ||
         platform::CheckEventQueueForUserCancel();
}

void OnCancelPoll(QCNotify* handle) {
  CatchAll([handle] {
    const QNotify notification(handle);
    const QProgress progress = ProgressOf(notification);
    // The key is not looked for while another process is in front. Unless the work is stopped
    // here, the notification stays unhandled.
    if (!progress || !SCLIsFrontProcess() || !TakeCancelKey()) return;
    progress.Stop();
    notification.SetHandled();
  });
}

}  // namespace

NotifyCallbackScope::NotifyCallbackScope() {
  // The session keeps a plain pointer to this object, so the scope must stay in place until its
  // destructor pops the callback.
  GlobalSession().PushNotifyCallback(OnProgressNotify, this, kQNotifyProgress);
}

NotifyCallbackScope::~NotifyCallbackScope() {
  // Guarded separately: if Close throws, the callback is still popped, and the session keeps no
  // pointer to a scope that has ended.
  CatchAll([this] { Close(); });
  CatchAll([] { GlobalSession().PopNotifyCallback(); });
}

void NotifyCallbackScope::OnProgressNotify(QCNotify* handle) {
  CatchAll([handle] {
    const QNotify notification(handle);
    const QProgress progress = ProgressOf(notification);
    auto* scope = progress ? static_cast<NotifyCallbackScope*>(notification.GetData()) : nullptr;
    if (!scope) return;
    scope->TrackBusyCursor(progress);
    // The order matters. The step can lead to Close, which sets handler_ to null, and the three
    // calls below use handler_ without a check.
    if (scope->Show(progress) && scope->StepModalSession()) {
      scope->Update(progress);
      scope->CheckCancel(progress);
      scope->CloseOnShutdown(progress);
    }
    notification.SetHandled();
  });
}

void NotifyCallbackScope::TrackBusyCursor(const QProgress& progress) {
  if (progress.GetStartupMessage() && !busy_cursor_) busy_cursor_.emplace();
  if (progress.GetShutdownMessage()) busy_cursor_.reset();
}

bool NotifyCallbackScope::Show(const QProgress& progress) {
  // At an up time of 3000 there is still no window; at 3001 it is loaded. Short work never shows
  // one.
  if (progress.GetProgressUpTime() <= kShowDelay) return false;
  if (!module_) {
    // handler_ points to an object of module_, so Close drops both together.
    module_ = CommonUI_Private::LoadModule("Progress");
    handler_ = module_ ? SCLCast<ProgressMessageHandler>(module_->GetMainObject()) : nullptr;
    if (!handler_) return false;
    handler_->GetWindow().SetTitle(SCLWString(progress.GetProgressTitle().GetUniString()));
    handler_->GetMessageText().SetText(progress.GetProgressMessage().GetUniString());
    handler_->GetSecondText().SetText({});
    handler_->SetProgress(0, nullptr, nullptr);
  }
  if (handler_) BeginModalSession();
  return handler_ != nullptr;
}

void NotifyCallbackScope::BeginModalSession() {
  // Show calls this for each notification, but a session begins only when none is open.
  if (session_) return;
  handler_->SetShouldContinue(true);
  session_ = handler_->GetWindow().BeginModalSession();
}

bool NotifyCallbackScope::StepModalSession() {
  // After this step handler_ may be null, so session_ has to be checked before it is used again.
  const bool goes_on = handler_->GetWindow().ModalSessionStep();
  // A timer may have set the core to work that has ended the progress.
  if (!session_) return false;
  // A session that something else has ended, such as the loss of the display, means Cancel.
  if (!goes_on) handler_->SetShouldContinue(false);
  return true;
}

void NotifyCallbackScope::Update(const QProgress& progress) {
  SCLWindow& window = handler_->GetWindow();
  const SCLWString title = progress.GetProgressTitle().GetUniString();
  if (title != window.GetTitle()) window.SetTitle(title);
  const SCLWString message = progress.GetProgressMessage().GetUniString();
  if (message != handler_->GetMessageText().GetText()) handler_->GetMessageText().SetText(message);

  // The percentage is brought to the bar's range: 45 becomes 0.45.
  handler_->GetBar().SetFloatValue(progress.GetPercentDone() / 100.0f);
  handler_->EnableCancel(!progress.GetDisableCancelMessage());
  handler_->SetStalled(progress.GetProgressStallTime() > kStallLimit);
  // Drawn and flushed by hand, because the core goes back to work when the callback returns and no
  // event loop would do it.
  window.Draw();
  platform::FlushWindows();
}

void NotifyCallbackScope::CheckCancel(const QProgress& progress) {
  // While the core forbids cancelling, a Cancel is only remembered: the handler's flag stays
  // false, and a later notification of the same session that allows it stops the work.
  if (handler_->ShouldContinue() || progress.GetDisableCancelMessage()) return;
  progress.Stop();
  was_stopped_ = true;
  busy_cursor_.reset();
}

void NotifyCallbackScope::CloseOnShutdown(const QProgress& progress) {
  if (progress.GetShutdownMessage()) Close();
}

void NotifyCallbackScope::Close() {
  // session_ is emptied first, so a nested Close does not end the session twice, and
  // StepModalSession can tell that the window is gone.
  if (const std::optional<SCLModalSession> session = std::exchange(session_, std::nullopt)) {
    handler_->GetWindow().EndModal(kModalResultOK);
    handler_->GetWindow().EndModalSession(*session);
    handler_ = nullptr;
    module_.reset();
    platform::FlushWindows();
  }
  // Needed without a session too, when the work ends before the window has come up.
  busy_cursor_.reset();
}

void PushCancelPoll() {
  GlobalSession().PushNotifyCallback(OnCancelPoll, nullptr, kQNotifyProgress);
}

void PopCancelPoll() { GlobalSession().PopNotifyCallback(); }
