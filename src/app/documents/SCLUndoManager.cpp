#include "app/documents/SCLUndoManager.h"

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/object/SCLCommands.h"
#include "platform/ScopedValue.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLUndoManager);

// An action whose receiver is the manager, and which holds others.
class SCLUndoManager::Transaction : public SCLUserMessage {
 public:
  std::vector<Action> steps;
};

namespace {

using State = SCLUserMessage::State;

SCLWeakRef<SCLUndoManager>& Current() {
  return platform::Global<SCLWeakRef<SCLUndoManager>, platform::kKeptWhileLoaded,
                          struct CurrentGlobal>();
}

void LetApplicationCatchUp() {
  if (SCLApplication* application = SCLApplication::Get()) {
    application->SendIdleMessages();
    application->DispatchPostedMessages();
  }
}

void SetItemText(const SCLControlMsg& query, const SCLUserMessage* action, const char16_t* verb,
                 const char16_t* refusal) {
  if (auto* item = SCLCast<SCLMenuItem>(query.GetSender())) {
    item->SetText(action ? LocalizeZString(SCLWString(verb)) + action->FormatText()
                         : LocalizeZString(SCLWString(refusal)));
  }
}

}  // namespace

SCLUndoManager* SCLUndoManager::GetCachedCurrent() { return Current().get(); }

void SCLUndoManager::SetCurrent(SCLUndoManager* manager) { Current() = manager; }

SCLUndoManager* SCLUndoManager::GetCurrent() {
  if (Current()) return Current().get();
  SCLControlMsg question(nullptr, kCommandGetUndoManager);
  return question.Send(kRoutedTarget) ? SCLCast<SCLUndoManager>(question.GetSender()) : nullptr;
}

void SCLUndoManager::Finalize() {
  if (Current().get() == this) SetCurrent(nullptr);
  SCLBroadcast::GetInstance()->Broadcast(kBroadcastUndoManagerDying, this);
  DisposeAction(std::move(transaction_), false);
  DropAll();
  Inherited::Finalize();
}

void SCLUndoManager::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  DisposeAction(std::move(transaction_), false);
  DropAll();
}

void SCLUndoManager::Do(Action action, SCLMessageHandler* receiver) {
  if (receiver) action->SetReceiver(receiver);
  const platform::ScopedValue busy(is_busy_, true);
  if (is_replaying_) {
    Perform(*action);
    return DisposeAction(std::move(action), false);
  }
  if (transaction_) {
    AddToTransaction(std::move(action));
  } else {
    AddAction(std::move(action));
  }
  SCLBroadcast::GetInstance()->Broadcast(kBroadcastActionDone, this);
}

void SCLUndoManager::Perform(SCLUserMessage& action) {
  const SCLWeakRef<SCLUserMessage> alive(&action);
  last_action_ = &action;
  action.SetState(State::kDo);
  if (action.GetReceiver()) action.GetReceiver()->WillPerformUserMessage(action);
  if (alive && action.GetReceiver()) action.GetReceiver()->HandleMessage(action);
  if (alive && action.GetReceiver()) action.GetReceiver()->DidPerformUserMessage(action);
}

void SCLUndoManager::AddAction(Action action) {
  DropRedoSide();
  ++position_;
  Perform(*actions_.emplace_back(std::move(action)));
  while (actions_.size() > kMaxActions) {
    Action oldest = std::move(actions_.front());
    actions_.pop_front();
    if (position_ > 0) --position_;
    DisposeAction(std::move(oldest), false);
  }
}

void SCLUndoManager::AddToTransaction(Action action) {
  Perform(*static_cast<Transaction&>(*transaction_).steps.emplace_back(std::move(action)));
}

void SCLUndoManager::Undo() { UndoFrom(actions_, position_); }

void SCLUndoManager::Redo() { RedoFrom(actions_, position_); }

void SCLUndoManager::UndoFrom(const Actions& actions, size_t& position) {
  if (position == 0 || position > actions.size()) return;
  UndoAction(*actions[--position]);
}

void SCLUndoManager::RedoFrom(const Actions& actions, size_t& position) {
  if (position >= actions.size()) return;
  RedoAction(*actions[position]);
  position = std::min(position + 1, actions.size());
}

void SCLUndoManager::UndoAction(SCLUserMessage& action) {
  Replay(action, State::kUndo, kBroadcastActionUndone);
}

void SCLUndoManager::RedoAction(SCLUserMessage& action) {
  Replay(action, State::kRedo, kBroadcastActionRedone);
}

void SCLUndoManager::Replay(SCLUserMessage& action, State state, OSType broadcast) {
  const platform::ScopedValue busy(is_busy_, true);
  const platform::ScopedValue replaying(is_replaying_, true);
  last_action_ = &action;
  action.SetState(state);
  if (action.GetReceiver()) action.GetReceiver()->HandleMessage(action);
  SCLBroadcast::GetInstance()->Broadcast(broadcast, this);
}

void SCLUndoManager::MoveTo(int32_t position) {
  const auto goal = [&] { return std::min<size_t>(std::max(position, 0), actions_.size()); };
  const bool forward = position_ < goal();
  while (forward ? position_ < goal() : position_ > goal()) {
    forward ? Redo() : Undo();
    LetApplicationCatchUp();
  }
}

void SCLUndoManager::Clear() {
  DropAll();
  SCLBroadcast::GetInstance()->Broadcast(kBroadcastHistoryCleared, this);
}

void SCLUndoManager::DropRedoSide() {
  while (actions_.size() > position_) {
    Action newest = std::move(actions_.back());
    actions_.pop_back();
    DisposeAction(std::move(newest), true);
  }
}

void SCLUndoManager::DropAll() {
  DropRedoSide();
  position_ = 0;
  for (Action& action : std::exchange(actions_, {})) DisposeAction(std::move(action), false);
}

void SCLUndoManager::BeginTransaction(const SCLWString& name, intptr_t value) {
  DisposeAction(std::exchange(transaction_, std::make_unique<Transaction>()), false);
  transaction_->Set(kCommandTransaction, name, value);
  transaction_->SetReceiver(this);
}

void SCLUndoManager::EndTransaction() {
  Action transaction = std::move(transaction_);
  if (transaction && !SCLUserMessage::Post(transaction)) {
    DisposeAction(std::move(transaction), false);
  }
}

void SCLUndoManager::CancelTransaction() {
  Action transaction = std::move(transaction_);
  if (!transaction) return;
  UndoAction(*transaction);
  DisposeAction(std::move(transaction), true);
}

void SCLUndoManager::PlayTransaction(Transaction& transaction) {
  if (transaction.IsDo()) return;
  const SCLWeakRef<SCLUserMessage> alive(&transaction);
  const bool is_undo = transaction.IsUndo();
  const size_t count = transaction.steps.size();
  for (size_t i = 0; i < count && alive; ++i) {
    is_undo ? UndoAction(*transaction.steps[count - 1 - i]) : RedoAction(*transaction.steps[i]);
    LetApplicationCatchUp();
  }
}

void SCLUndoManager::DisposeAction(Action action, bool redo_side) {
  if (auto* transaction = SCLCast<Transaction>(action.get())) {
    DisposeTransaction(*transaction, redo_side);
  } else if (action && action->GetReceiver()) {
    action->GetReceiver()->DisposeUndoable(*action, redo_side);
  }
}

void SCLUndoManager::DisposeTransaction(Transaction& transaction, bool redo_side) {
  std::vector<Action> steps = std::move(transaction.steps);
  if (redo_side) std::reverse(steps.begin(), steps.end());
  for (Action& step : steps) DisposeAction(std::move(step), redo_side);
}

bool SCLUndoManager::HandleUserCommand(SCLUserMessage& message) {
  auto* transaction = SCLCast<Transaction>(&message);
  if (transaction) PlayTransaction(*transaction);
  return transaction != nullptr;
}

void SCLUndoManager::DisposeUndoable(SCLUserMessage& message, bool redo_side) {
  if (auto* transaction = SCLCast<Transaction>(&message))
    DisposeTransaction(*transaction, redo_side);
}

bool SCLUndoManager::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() == kCommandUndoAction) {
    const SCLUserMessage* action = position_ > 0 ? actions_[position_ - 1].get() : nullptr;
    message.GetFlag()
        ? SetItemText(message, action, u"$$$/Undo =Undo ", u"$$$/Can't Undo=Can't Undo")
        : Undo();
    return action != nullptr;
  }
  if (message.GetWhat() == kCommandRedoAction) {
    const SCLUserMessage* action =
        position_ < actions_.size() ? actions_[position_].get() : nullptr;
    message.GetFlag()
        ? SetItemText(message, action, u"$$$/Redo =Redo ", u"$$$/Can't Redo=Can't Redo")
        : Redo();
    return action != nullptr;
  }
  return Inherited::HandleCommand(message);
}
