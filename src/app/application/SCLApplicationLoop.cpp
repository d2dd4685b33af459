// The event loop, idle time, the cursor and modal windows.

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibraryState.h"
#include "app/application/SCLMemoryLevel.h"
#include "app/application/SCLMessageQueue.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButtonCell.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/Windows.h"

namespace {

// How long a pass waits for an event.
constexpr uint32_t kBusySleepTicks = 2;
constexpr uint32_t kQuietSleepTicks = 5;
constexpr uint32_t kBackgroundSleepTicks = 10;
// After this many null and update events in a row, the user counts as quiet.
constexpr int32_t kQuietEventCount = 201;

}  // namespace

int32_t SCLApplication::EventLoop() {
  do {
    RunLoopPass();
  } while (state_ != SCLRunState::kQuitRequested && !platform::IsDisplayLost());
  return 0;
}

void SCLApplication::RunLoopPass() {
  GiveIdleTime();
  DispatchPostedMessages();
  ServeMessageQueues();
  HandleNextEvent();
  if (state_ == SCLRunState::kQuitRequested && !CloseAllDocuments()) {
    state_ = SCLRunState::kRunning;
  }
}

void SCLApplication::GiveIdleTime() {
  SendIdleMessages();
  SCLControl::IdleAll();
}

void SCLApplication::HandleNextEvent() {
  platform::EventRecord event;
  const bool consumed = GetNextEvent(event);
  AdjustCursor(event);
  if (!consumed) DispatchEvent(event);
}

uint32_t SCLApplication::GetSleepTicks() const {
  if (!frontmost_) return kBackgroundSleepTicks;
  return idle_event_count_ < kQuietEventCount ? kBusySleepTicks : kQuietSleepTicks;
}

// Idle controls only follow state that events, timers and messages change, and each of those wakes
// the wait, so they need no clock of their own. A loop that has been ended only waits for its
// last pass.
bool SCLApplication::WantsIdleTime() const {
  const bool has_idle_handler =
      std::ranges::any_of(idle_handlers_, [](const auto& each) { return static_cast<bool>(each); });
  const bool has_message_to_deliver = state_ == SCLRunState::kRunning && !posted_messages_.empty();
  const bool is_ending =
      state_ == SCLRunState::kModalEnded || state_ == SCLRunState::kQuitRequested;
  return has_idle_handler || has_message_to_deliver || !queues_.empty() || is_ending;
}

bool SCLApplication::GetNextEvent(platform::EventRecord& event) {
  // The flag is taken at once, so that a loop which nests inside this call does wait.
  uint32_t sleep = platform::kSleepUntilWoken;
  if (std::exchange(no_wait_, false)) {
    sleep = 0;
  } else if (WantsIdleTime()) {
    sleep = GetSleepTicks();
  }
  SCLCheckMemory();
  WaitNextEvent(platform::kEveryEvent, event, sleep);

  const bool is_idle = event.what == platform::kNullEvent || event.what == platform::kUpdateEvent;
  idle_event_count_ = is_idle ? std::min(idle_event_count_ + 1, kQuietEventCount) : 0;
  last_modifiers_ = event.modifiers;
  UpdateButtonRollover(event);

  SCLEventMessage message(this, event);
  if (OfferToEventFilters(message)) return true;
  return IsShowContextualMenuClick(event) && SCLContextMenuManager::HandleClick(message);
}

bool SCLApplication::CloseAllDocuments() {
  while (SCLDocument* document = SCLDocument::GetDocumentList().GetFirst()) {
    if (!document->Close()) return false;
  }
  return true;
}

// ---- Idle handlers and queues ----

void SCLApplication::AddIdleHandler(SCLObject* handler) {
  std::erase_if(idle_handlers_, [](const auto& each) { return !each; });
  idle_handlers_.emplace_back(handler);
}

void SCLApplication::RemoveIdleHandler(SCLObject* handler) {
  const auto found = std::ranges::find(idle_handlers_, handler, &SCLWeakRef<SCLObject>::get);
  if (found != idle_handlers_.end()) idle_handlers_.erase(found);
}

bool SCLApplication::HasIdleHandler(const SCLObject* handler) const {
  return handler && std::ranges::count(idle_handlers_, handler, &SCLWeakRef<SCLObject>::get) > 0;
}

void SCLApplication::SendIdleMessages() {
  SCLMessage idle(this, kMessageClassNull, kCommandNull);
  // By index, since a handler may change the list.
  for (size_t i = 0; i < idle_handlers_.size(); ++i) {
    if (SCLObject* handler = idle_handlers_[i].get()) handler->HandleMessage(idle);
  }
}

bool SCLApplication::RegisterMessageQueue(SCLMessageHandler* handler) {
  const SCLCriticalSection::Scope locked(queue_lock_);
  queues_.push_back({handler, std::make_unique<SCLMessageQueue>()});
  return true;
}

SCLMessageQueue* SCLApplication::GetMessageQueue(const SCLMessageHandler* handler) {
  const SCLCriticalSection::Scope locked(queue_lock_);
  for (const HandlerQueue& each : queues_) {
    if (handler && each.handler.get() == handler) return each.queue.get();
  }
  return nullptr;
}

void SCLApplication::ServeMessageQueues() {
  const SCLCriticalSection::Scope locked(queue_lock_);
  // By index, since a handler may register another.
  for (size_t i = 0; i < queues_.size(); ++i) {
    SCLMessageQueue& queue = *queues_[i].queue;
    while (const auto pair = queue.PopLocked()) {
      SCLMessageHandler* handler = queues_[i].handler.get();
      if (handler) handler->HandleQueuedMessage(pair->first, pair->second, queue.GetCountLocked());
    }
  }
}

// ---- The cursor ----

void SCLApplication::AdjustCursor(const platform::EventRecord& event) {
  SCLCursor* cursor = GetCursorForEvent(event);
  if (cursor == last_cursor_.get()) return;
  SCLCursor::SetDefaultCursor(cursor);
  SCLCursor::UpdateCursor();
  last_cursor_ = cursor;
}

SCLCursor* SCLApplication::GetCursorForEvent(const platform::EventRecord& event) {
  SCLWindow* window = SCLWindow::FindByWindowRef(FindWindow(event.where).window);
  const bool is_blocked = modal_window_ && modal_window_.get() != window;
  if (window && !is_blocked && window->IsHilited()) {
    if (SCLCursor* cursor = window->GetCursorForEvent(event)) return cursor;
  }
  return default_cursor_ ? default_cursor_.get() : SCLCursor::GetArrowCursor();
}

void SCLApplication::SetDefaultCursor(SCLCursor* cursor) { default_cursor_ = cursor; }

// ---- Modal windows ----

SCLModalSession SCLApplication::EnterModalState(SCLWindow* window) {
  return {.previous_state = std::exchange(state_, SCLRunState::kModal),
          .previous_window = std::exchange(modal_window_, window),
          .previous_result = modal_result_,
          .was_visible = window && window->IsVisible()};
}

bool SCLApplication::IsModalStateGoingOn() const {
  return state_ == SCLRunState::kModal && modal_window_ && !platform::IsDisplayLost();
}

int32_t SCLApplication::LeaveModalState(const SCLModalSession& session) {
  const bool was_cut_short = state_ != SCLRunState::kModalEnded && !IsModalStateGoingOn();
  const int32_t result = was_cut_short ? 0 : modal_result_;
  // The run around this one has been ended already, and is still to collect its own result.
  if (session.previous_state == SCLRunState::kModalEnded) modal_result_ = session.previous_result;
  if (state_ != SCLRunState::kQuitRequested) state_ = session.previous_state;
  modal_window_ = session.previous_window;
  return result;
}

int32_t SCLApplication::RunModal(SCLWindow* window) {
  if (!window) return 0;
  SCLModalSession session = EnterModalState(window);
  session.was_visible = false;
  try {
    window->Show();
    window->Activate(true);
    if (SCLMessageHandler* focus = window->GetKeyFocus()) focus->KeyFocusGained();

    // The toolbox blocks the host's windows only if the host has asked for that.
    const platform::AppModalScope block_host(
        SCLLibraryState::Get().use_app_modal_state ? window->GetWindowRef() : nullptr);
    while (IsModalStateGoingOn()) SCLApplication::ModalSessionStep(/*may_sleep=*/true);
  } catch (...) {
    SCLApplication::EndModalSession(session);
    throw;
  }
  return SCLApplication::EndModalSession(session);
}

void SCLApplication::EndModal(int32_t result) {
  if (state_ != SCLRunState::kModal) return;
  modal_result_ = result;
  state_ = SCLRunState::kModalEnded;
}

SCLModalSession SCLApplication::BeginModalSession(SCLWindow* window) {
  const SCLModalSession session = EnterModalState(window);
  if (window && !session.was_visible) window->Show();
  return session;
}

bool SCLApplication::ModalSessionStep(bool may_sleep) {
  GiveIdleTime();
  ServeMessageQueues();
  no_wait_ = !may_sleep;
  HandleNextEvent();
  return IsModalStateGoingOn();
}

int32_t SCLApplication::EndModalSession(const SCLModalSession& session) {
  if (modal_window_ && !session.was_visible) modal_window_->Hide();
  return LeaveModalState(session);
}

SCLWindow* SCLApplication::GetModalWindow() const { return modal_window_.get(); }
