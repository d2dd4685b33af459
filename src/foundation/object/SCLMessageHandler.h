#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/object/SCLControlMsg.h"

class AEVTMessage;
class SCLASMessage;
class SCLCarbonEvent;
class SCLDragMessage;
class SCLEventMessage;
class SCLUserMessage;

// How a script picks an element out of a container.
enum class SCLElementPosition {
  kOther = 0,
  kFirst = 1,
  kMiddle = 2,
  kLast = 3,
  kNext = 4,
  kPrevious = 5,
  kAbsolute = 6,  // The index counts from 1.
  kFromEnd = 7,
};

// Which of `count` elements that picks, counted from 0; nothing when there is none. From the end,
// index 1 is the last but one.
std::optional<int32_t> SCLGetElementIndex(int32_t count, int32_t index,
                                          SCLElementPosition position);

// The base of everything that answers messages: the application, windows, views, dialog handlers.
// HandleMessage shows a message to the delegates and then passes it to the hook for its kind. A
// subclass overrides the hooks that it needs; each answers whether it handled the message.
//
// Handlers also form the rings along which Tab moves the keyboard focus.
class SCLMessageHandler : public SCLObject {
  SCL_CLASS(SCLMessageHandler, SCLObject);

 public:
  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  bool HandleMessage(SCLMessage& message) override;

  // Keyboard focus. Tab follows the previous links, and Shift-Tab the next links. A handler that
  // is deleted leaves its ring; any other link to it becomes null.
  virtual bool CanTakeKeyFocus() { return false; }
  virtual void KeyFocusGained() {}
  virtual void KeyFocusLost() {}
  virtual void SetPrevFocus(SCLMessageHandler* handler) {
    if (handler || links_) MakeLinks().prev_focus = handler;
  }
  virtual void SetNextFocus(SCLMessageHandler* handler) {
    if (handler || links_) MakeLinks().next_focus = handler;
  }
  virtual SCLMessageHandler* GetPrevFocus() const {
    return links_ ? links_->prev_focus.get() : nullptr;
  }
  virtual SCLMessageHandler* GetNextFocus() const {
    return links_ ? links_->next_focus.get() : nullptr;
  }
  // Leaves the current ring and joins that of `handler`, in front of it; null makes a ring of one.
  virtual void InsertInFocusChain(SCLMessageHandler* handler);
  // `along_previous` says which links to follow on when `target` cannot take the focus.
  virtual bool MoveKeyFocus(SCLMessageHandler* /*target*/, bool /*along_previous*/) {
    return false;
  }

  // A delegate gets every message first, inside an SCLDelegateMsg, and ends the dispatch by
  // answering true. Delegates are not owned; one that is deleted drops out.
  virtual void AddDelegate(SCLObject* delegate);
  virtual void RemoveDelegate(SCLObject* delegate);

  // Null messages.
  virtual bool HandleNullMessage(SCLMessage& message);
  virtual bool HandleIdle(SCLMessage&) { return false; }
  virtual bool HandleOtherNullMessage(SCLMessage&) { return false; }

  // Commands. HandleCommand gets every one that has no hook of its own.
  virtual bool HandleControlMessage(SCLControlMsg& message);
  virtual bool DoNew(SCLControlMsg&) { return false; }
  virtual bool DoOpen(SCLControlMsg&) { return false; }
  virtual bool DoClose(SCLControlMsg&) { return false; }
  virtual bool DoPrint(SCLControlMsg&) { return false; }
  virtual bool DoSave(SCLControlMsg&) { return false; }
  virtual bool DoSaveAs(SCLControlMsg&) { return false; }
  virtual bool DoQuit(SCLControlMsg&) { return false; }
  virtual bool DoUndo(SCLControlMsg&) { return false; }
  virtual bool DoCut(SCLControlMsg&) { return false; }
  virtual bool DoCopy(SCLControlMsg&) { return false; }
  virtual bool DoPaste(SCLControlMsg&) { return false; }
  virtual bool DoClear(SCLControlMsg&) { return false; }
  virtual bool DoSelectAll(SCLControlMsg&) { return false; }
  virtual bool DoDeselectAll(SCLControlMsg&) { return false; }
  virtual bool DoDuplicate(SCLControlMsg&) { return false; }
  virtual bool HandleCommand(SCLControlMsg&) { return false; }

  // Drags.
  virtual bool HandleDragMessage(SCLDragMessage& message);
  virtual bool CanAcceptDrag(SCLDragMessage&, OSType /*drag_kind*/) { return false; }
  virtual bool DragEnter(SCLDragMessage&) { return false; }
  virtual bool DragExit(SCLDragMessage&) { return false; }
  virtual bool DragWithin(SCLDragMessage&) { return false; }
  virtual bool Drop(SCLDragMessage&) { return false; }

  // Undoable actions. The undo manager calls the Will and Did hooks around an action's first
  // performance, and DisposeUndoable when it discards one.
  virtual bool HandleUserMessage(SCLUserMessage& message) { return HandleUserCommand(message); }
  virtual void WillPerformUserMessage(SCLUserMessage&) {}
  virtual void DidPerformUserMessage(SCLUserMessage&) {}
  virtual void DisposeUndoable(SCLUserMessage&, bool /*redo_side*/) {}
  virtual bool HandleUserCommand(SCLUserMessage&) { return false; }

  // Event records. HandleKey follows HandleKeyDown and HandleAutoKey, and its answer counts.
  virtual bool HandleEventMessage(SCLEventMessage& message);
  virtual bool HandleNullEvent(SCLEventMessage&) { return false; }
  virtual bool HandleMouseDown(SCLEventMessage&) { return false; }
  virtual bool HandleMouseUp(SCLEventMessage&) { return false; }
  virtual bool HandleKeyDown(SCLEventMessage&) { return false; }
  virtual bool HandleAutoKey(SCLEventMessage&) { return false; }
  virtual bool HandleKeyUp(SCLEventMessage&) { return false; }
  virtual bool HandleUpdate(SCLEventMessage&) { return false; }
  virtual bool HandleDiskEvent(SCLEventMessage&) { return false; }
  virtual bool HandleActivate(SCLEventMessage&) { return false; }
  virtual bool HandleOSEvent(SCLEventMessage&) { return false; }
  virtual bool HandleKey(SCLEventMessage&) { return false; }

  // Apple events.
  virtual bool HandleAppleEvent(AEVTMessage& message);
  virtual bool HandleRequiredAppleEvent(AEVTMessage&) { return false; }
  virtual bool HandleOtherAppleEvent(AEVTMessage&) { return false; }

  // Scripting: the object model.
  virtual SCLMessageHandler* GetScriptElementByIndex(OSType /*element_class*/, int32_t /*index*/,
                                                     SCLElementPosition) {
    return nullptr;
  }
  virtual SCLMessageHandler* GetScriptElementByName(OSType /*element_class*/,
                                                    std::string_view /*name*/) {
    return nullptr;
  }
  virtual bool GetScriptProperty(OSType /*property*/, SCLASMessage&) { return false; }
  virtual bool SetScriptProperty(OSType /*property*/, SCLASMessage&) { return false; }

  // Scripting: the events.
  virtual bool HandleScriptMessage(SCLASMessage& message);
  virtual bool HandleScriptRequiredSuite(SCLASMessage& message);
  virtual bool HandleScriptOpenApplication(SCLASMessage&) { return false; }
  virtual bool HandleScriptOpenDocuments(SCLASMessage&) { return false; }
  virtual bool HandleScriptPrintDocuments(SCLASMessage&) { return false; }
  virtual bool HandleScriptQuitApplication(SCLASMessage&) { return false; }
  virtual bool HandleScriptCoreSuite(SCLASMessage& message);
  virtual bool HandleScriptClose(SCLASMessage&) { return false; }
  // Deletes this handler, unless it is the application.
  virtual bool HandleScriptDelete(SCLASMessage& message);
  virtual bool HandleScriptCount(SCLASMessage&) { return false; }
  virtual bool HandleScriptGetData(SCLASMessage&) { return false; }
  virtual bool HandleScriptSetData(SCLASMessage&) { return false; }
  virtual bool HandleScriptMove(SCLASMessage&) { return false; }
  virtual bool HandleScriptOpen(SCLASMessage&) { return false; }
  virtual bool HandleScriptSave(SCLASMessage&) { return false; }
  virtual bool HandleScriptCoreQuit(SCLASMessage&) { return false; }
  // Answers the class library's own events, which send a command or initialise a new object.
  virtual bool HandleScriptOtherEvent(SCLASMessage& message);

  // Gets a pair that the event loop took from this handler's message queue.
  virtual void HandleQueuedMessage(intptr_t /*first*/, intptr_t /*second*/, int32_t /*remaining*/) {
  }

  // Carbon events, by event class. A Tab key that no hook takes moves the keyboard focus.
  virtual bool HandleCarbonEvent(SCLCarbonEvent& event);
  virtual bool HandleMouseEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleKeyboardEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleTextInputEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleApplicationEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleAppleEventEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleMenuEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleWindowEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleControlEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleCommandEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleTabletEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleVolumeEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleAppearanceEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleServiceEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleAccessibilityEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleOtherCarbonEvent(SCLCarbonEvent&) { return false; }

 private:
  bool DispatchByClass(SCLMessage& message);
  bool HandleTabKey(SCLCarbonEvent& event);
  void CloseFocusChain();

  // Most handlers are rows of a list, which are in no focus chain and have no delegates: they
  // keep one null pointer in place of the links.
  struct Links {
    SCLWeakRef<SCLMessageHandler> prev_focus;
    SCLWeakRef<SCLMessageHandler> next_focus;
    std::vector<SCLWeakRef<SCLObject>> delegates;
  };
  Links& MakeLinks() {
    if (!links_) links_ = std::make_unique<Links>();
    return *links_;
  }

  std::unique_ptr<Links> links_;
};

// The target "whoever is in charge": a message sent to it is routed by the application, through
// the modal or active windows. Streams store it as -1. It is a real handler that lives for ever,
// so it may be cast, held weakly and sent messages like any other; never delete it.
extern SCLMessageHandler* const kRoutedTarget;
