#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/object/SCLUserMessage.h"

// Broadcast with the manager, beside those of SCLCommands.h.
inline constexpr OSType kBroadcastHistoryCleared = FourCC("UnDL");
inline constexpr OSType kBroadcastUndoManagerDying = FourCC("UnDY");

// A history of undoable actions. An action goes to its receiver once to be done, and again for each
// undo and redo. The actions of a transaction count as one.
class SCLUndoManager : public SCLMessageHandler {
  SCL_CLASS(SCLUndoManager, SCLMessageHandler);

 public:
  using Action = std::unique_ptr<SCLUserMessage>;
  using Actions = std::deque<Action>;

  static constexpr size_t kMaxActions = 20;

  // The one that was set, or else the one whose owner answers a routed kCommandGetUndoManager by
  // making it the sender. May be null.
  static SCLUndoManager* GetCurrent();
  static SCLUndoManager* GetCachedCurrent();
  static void SetCurrent(SCLUndoManager* manager);

  void Finalize() override;
  // Starts with an empty history.
  void Read(SCLObjStream& stream) override;

  // The actions before the position are done; the others can be redone.
  const Actions& GetActions() const { return actions_; }
  int32_t GetPosition() const { return static_cast<int32_t>(position_); }
  SCLUserMessage* GetLastAction() const { return last_action_.get(); }
  bool IsBusy() const { return is_busy_; }

  // Has the receiver, or with null the action's own, perform the action, and records it. One that
  // comes during an undo or a redo is performed and disposed of.
  virtual void Do(Action action, SCLMessageHandler* receiver);
  // These do nothing at the ends of the history.
  virtual void Undo();
  virtual void Redo();
  virtual void MoveTo(int32_t position);
  virtual void Clear();

  // A transaction that is still open is dropped without being undone.
  virtual void BeginTransaction(const SCLWString& name, intptr_t value = 0);
  virtual void EndTransaction();
  // Undoes the open transaction, and drops it.
  virtual void CancelTransaction();
  bool IsInTransaction() const { return transaction_ != nullptr; }

  bool HandleCommand(SCLControlMsg& message) override;
  bool HandleUserCommand(SCLUserMessage& message) override;
  void DisposeUndoable(SCLUserMessage& message, bool redo_side) override;

 protected:
  // Undo steps the position back and undoes the action there; Redo redoes the action at the
  // position and steps past it. Neither goes beyond the ends of the list.
  virtual void UndoFrom(const Actions& actions, size_t& position);
  virtual void RedoFrom(const Actions& actions, size_t& position);

 private:
  class Transaction;

  void Perform(SCLUserMessage& action);
  void AddAction(Action action);
  void AddToTransaction(Action action);
  void UndoAction(SCLUserMessage& action);
  void RedoAction(SCLUserMessage& action);
  void Replay(SCLUserMessage& action, SCLUserMessage::State state, OSType broadcast);
  void PlayTransaction(Transaction& transaction);
  static void DisposeAction(Action action, bool redo_side);
  static void DisposeTransaction(Transaction& transaction, bool redo_side);
  void DropRedoSide();
  void DropAll();

  Actions actions_;
  size_t position_ = 0;
  bool is_busy_ = false;
  bool is_replaying_ = false;
  SCLWeakRef<SCLUserMessage> last_action_;
  Action transaction_;
};
