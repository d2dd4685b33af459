/*
 * Takes a message through a handler: HandleMessage offers it to the delegates, DispatchByClass
 * picks a hook by message class, and the null, control and drag hooks split it further by what
 * code. A delegate that answers true ends the path. The handler also keeps its place in a doubly
 * linked focus ring. The ring links and the delegate list share one block, links_, which is made
 * on first need, so code that reads it must allow for null.
 */
#include "foundation/object/SCLMessageHandler.h"

#include <algorithm>

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLUserMessage.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLDragMessage.h"
#include "platform/system/Global.h"

namespace {

class Router final : public SCLMessageHandler {
 public:
  // Overrides the entry point itself, so neither delegates nor hooks are consulted here.
  bool HandleMessage(SCLMessage& message) override {
    return SCLAppServices::Get().RouteMessage(message);
  }
};

// A message that is not what its class code claims, as one from a stream can be, is not handled.
template <typename Message>
bool Deliver(SCLMessageHandler& handler, bool (SCLMessageHandler::*hook)(Message&),
             SCLMessage& message) {
  auto* typed = SCLCast<Message>(&message);
  return typed && (handler.*hook)(*typed);
}

}  // namespace

// Never destroyed, since other globals send messages while the library is unloaded.
SCLMessageHandler* const kRoutedTarget = &platform::Global<Router, platform::kKeptForEver>();

SCL_DEFINE_CLASS(SCLMessageHandler);

void SCLMessageHandler::Init() {
  Inherited::Init();
  links_.reset();
}

void SCLMessageHandler::Finalize() {
  // Must come before the reset, because it finds the neighbours through this handler's own links.
  CloseFocusChain();
  links_.reset();
  Inherited::Finalize();
}

void SCLMessageHandler::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(GetPrevFocus());
  stream.WriteObject(GetNextFocus());
}

void SCLMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  links_.reset();
  auto* previous = stream.ReadObject<SCLMessageHandler>();
  auto* next = stream.ReadObject<SCLMessageHandler>();
  // With neither link stored, no block is made and the handler keeps its single null pointer.
  if (previous || next) {
    MakeLinks().prev_focus = previous;
    links_->next_focus = next;
  }
}

void SCLMessageHandler::InsertInFocusChain(SCLMessageHandler* handler) {
  // Leaving first matters when both are already neighbours: in a ring of two, `handler` is left
  // linked to itself, and the code below then joins it afresh.
  CloseFocusChain();
  if (!handler || handler == this) {
    SetPrevFocus(this);
    SetNextFocus(this);
    return;
  }
  // With A before `handler`, the result is A, this, `handler`. A handler that is in no ring yet
  // counts as its own predecessor, so the two end up as a ring of two.
  SCLMessageHandler* previous = handler->GetPrevFocus() ? handler->GetPrevFocus() : handler;
  SetPrevFocus(previous);
  previous->SetNextFocus(this);
  SetNextFocus(handler);
  handler->SetPrevFocus(this);
}

// Links the two neighbours to each other, unless they have been linked elsewhere since. Their links
// to a handler that is being deleted are null already.
void SCLMessageHandler::CloseFocusChain() {
  SCLMessageHandler* previous = GetPrevFocus();
  SCLMessageHandler* next = GetNextFocus();
  // A ring of one, or a handler in no ring, has no neighbours to join. This handler's own links
  // stay as they were; the caller replaces or drops them.
  if (!previous || !next || previous == this || next == this) return;
  const auto leads_here = [this](const SCLMessageHandler* link) { return !link || link == this; };
  if (leads_here(previous->GetNextFocus())) previous->SetNextFocus(next);
  if (leads_here(next->GetPrevFocus())) next->SetPrevFocus(previous);
}

void SCLMessageHandler::AddDelegate(SCLObject* delegate) {
  MakeLinks().delegates.emplace_back(delegate);
}

void SCLMessageHandler::RemoveDelegate(SCLObject* delegate) {
  if (!links_) return;
  std::vector<SCLWeakRef<SCLObject>>& delegates = links_->delegates;
  const auto found = std::find_if(delegates.begin(), delegates.end(),
                                  [&](const auto& each) { return each.get() == delegate; });
  // Removes one entry only, so a delegate that was added twice still gets the message once.
  if (found != delegates.end()) delegates.erase(found);
}

bool SCLMessageHandler::HandleMessage(SCLMessage& message) {
  if (!links_ || links_->delegates.empty()) return DispatchByClass(message);

  // Dead entries are dropped before the loop, while no index into the list is in use here. A
  // delegate that dies later reads as null, for which Send answers false.
  std::erase_if(links_->delegates, [](const auto& delegate) { return !delegate; });
  const SCLWeakRef<SCLMessageHandler> alive(this);
  // A delegate may finalise the handler, which lets its links go: they are looked up each time.
  for (size_t index = 0; links_ && index < links_->delegates.size(); ++index) {
    SCLDelegateMsg offer;
    offer.Set(this, message);
    // The size is read again on each pass, so a delegate that is added during the loop at the end
    // of the list is offered this message too.
    if (offer.Send(links_->delegates[index].get())) return true;
    // A delegate may delete the handler and still answer false. Going on would then read links_
    // from a dead object, so this test has to come before the loop condition.
    if (!alive) return false;
  }
  return DispatchByClass(message);
}

bool SCLMessageHandler::DispatchByClass(SCLMessage& message) {
  switch (message.GetClass()) {
    case kMessageClassNull:
      return HandleNullMessage(message);
    case kMessageClassControl:
      return Deliver(*this, &SCLMessageHandler::HandleControlMessage, message);
    case kMessageClassDrag:
      return Deliver(*this, &SCLMessageHandler::HandleDragMessage, message);
    case kMessageClassUser:
      return Deliver(*this, &SCLMessageHandler::HandleUserMessage, message);
    case kMessageClassEvent:
      return Deliver(*this, &SCLMessageHandler::HandleEventMessage, message);
    case kMessageClassAppleEvent:
      return Deliver(*this, &SCLMessageHandler::HandleAppleEvent, message);
    case kMessageClassScript:
      return Deliver(*this, &SCLMessageHandler::HandleScriptMessage, message);
    case kMessageClassCarbonEvent:
      return Deliver(*this, &SCLMessageHandler::HandleCarbonEvent, message);
    default:
      return false;
  }
}

bool SCLMessageHandler::HandleNullMessage(SCLMessage& message) {
  // The idle message is the one with kCommandNull; any other what code of the null class takes the
  // second hook.
  return message.GetWhat() == kCommandNull ? HandleIdle(message) : HandleOtherNullMessage(message);
}

bool SCLMessageHandler::HandleControlMessage(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandNew:
      return DoNew(message);
    case kCommandOpen:
      return DoOpen(message);
    case kCommandClose:
      return DoClose(message);
    case kCommandPrint:
      return DoPrint(message);
    case kCommandSave:
      return DoSave(message);
    case kCommandSaveAs:
      return DoSaveAs(message);
    case kCommandQuit:
      return DoQuit(message);
    case kCommandUndo:
      return DoUndo(message);
    case kCommandCut:
      return DoCut(message);
    case kCommandCopy:
      return DoCopy(message);
    case kCommandPaste:
      return DoPaste(message);
    case kCommandClear:
      return DoClear(message);
    case kCommandSelectAll:
      return DoSelectAll(message);
    case kCommandDeselectAll:
      return DoDeselectAll(message);
    case kCommandDuplicate:
      return DoDuplicate(message);
    default:
      return HandleCommand(message);
  }
}

bool SCLMessageHandler::HandleDragMessage(SCLDragMessage& message) {
  switch (message.GetWhat()) {
    case kDragPhaseEnter:
      return DragEnter(message);
    case kDragPhaseExit:
      return DragExit(message);
    case kDragPhaseWithin:
      return DragWithin(message);
    case kDragPhaseDrop:
      return Drop(message);
    default:
      return false;
  }
}
