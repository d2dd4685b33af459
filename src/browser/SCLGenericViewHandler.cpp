/*
 * Turns a browser view's callbacks into command messages for a delegate. A callback stores its
 * arguments in the handler's fields, then SendToDelegate puts a code and a query flag on one of
 * two reused messages and hands it over; the delegate reads the fields through the getters while
 * it answers. Results come back as the answer of HandleMessage, as a value or code that the
 * delegate stores here, or, for cell data, in a record. SetDelegate has to come first. Fields are
 * not cleared between calls, so a getter is meaningful only for commands whose callback fills its
 * field.
 */
#include "browser/SCLGenericViewHandler.h"

#include "browser/SCLFinderObject.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/draw/SCLCursor.h"

SCL_DEFINE_CLASS(SCLGenericViewHandler);

namespace {

// Stands in a message that carries no command: both after Init, and the command message again
// after GetCellData.
constexpr OSType kBlankCommand = FourCC("    ");

}  // namespace

// Replaces both messages, so it must not run while a delegate is still handling one of them. The
// delegate pointer stays as it was.
void SCLGenericViewHandler::Init() {
  Inherited::Init();
  ClearParameters();
  command_message_ = std::make_unique<SCLControlMsg>(SCLSender(this), kBlankCommand);
  query_message_ = std::make_unique<SCLControlMsg>(SCLSender(this), kBlankCommand, true);
}

void SCLGenericViewHandler::ClearParameters() {
  view_ = nullptr;
  object_ = nullptr;
  open_parent_ = nullptr;
  result_value_ = 0;
  drag_ = nullptr;
  result_code_ = 0;
  drop_volume_ = -1;
  drop_folder_ = -1;
  column_ = -1;
  list_ = nullptr;
  delete_flag_ = false;
  flavor_ = 0;
}

// Once the messages are gone SendToDelegate answers false, so a late callback reaches no delegate.
void SCLGenericViewHandler::Finalize() {
  command_message_.reset();
  query_message_.reset();
  Inherited::Finalize();
}

void SCLGenericViewHandler::SetDelegate(SCLMessageHandler* delegate) {
  Init();
  delegate_ = delegate;
}

bool SCLGenericViewHandler::AskDelegate(OSType code) { return SendToDelegate(code, true); }

// False also means that there is no delegate or no message, which a caller cannot tell from a
// delegate that declined.
bool SCLGenericViewHandler::SendToDelegate(OSType code, bool query) {
  if (!delegate_) return false;
  SCLControlMsg* message = query ? query_message_.get() : command_message_.get();
  if (!message) return false;
  message->Set(SCLSender(this), code);
  message->SetFlag(query);
  return delegate_->HandleMessage(*message);
}

bool SCLGenericViewHandler::SendDeleteCommand(SCLFinderView* view) {
  view_ = view;
  return SendToDelegate(kCommandDeleteSelection, false);
}

// DeleteObject sends the same code and fields with the flag clear, so a delegate has to test the
// flag before it deletes anything.
bool SCLGenericViewHandler::CanDeleteObject(SCLFinderView* view, SCLFinderObject* object,
                                            bool flag) {
  view_ = view;
  object_ = object;
  delete_flag_ = flag;
  return AskDelegate(kCommandDeleteObject);
}

bool SCLGenericViewHandler::SendPreDelete(SCLFinderView* view) {
  view_ = view;
  return SendToDelegate(kCommandPreDelete, false);
}

void SCLGenericViewHandler::GetDropLocation(int16_t& volume, int32_t& folder) const {
  volume = drop_volume_;
  folder = drop_folder_;
}

// Forwarded callbacks.

void SCLGenericViewHandler::ViewAwoke(SCLFinderView* view) {
  view_ = view;
  SendToDelegate(kCommandViewAwoke, false);
}

// The delegate gets the code and flag on this handler's own message, not the view's message
// itself. Anything but an SCLControlMsg goes out with the flag clear.
bool SCLGenericViewHandler::HandleViewMessage(SCLFinderView* view, SCLMessage& message) {
  view_ = view;
  const auto* control = SCLCast<SCLControlMsg>(&message);
  return SendToDelegate(message.GetWhat(), control && control->GetFlag());
}

// Goes round SendToDelegate because the sender here is a record, whose handler field leads back to
// this object. The font argument is left untouched.
bool SCLGenericViewHandler::GetCellData(SCLFinderView* view, SCLFinderObject* object,
                                        int32_t column, SCLWString& text, SCLFont*&,
                                        SCLIcon*& icon) {
  view_ = view;
  object_ = object;
  column_ = column;
  if (!delegate_ || !command_message_) return false;
  SCLGenericCellRecord record;
  record.handler = this;
  record.object = object;
  record.column = column;
  command_message_->Set(SCLSender::Data(&record), kCommandGetCellData);
  command_message_->SetFlag(false);
  const bool handled = delegate_->HandleMessage(*command_message_);
  // Takes the record's address out of the reused message before the record goes out of scope,
  // whether or not the delegate answered.
  command_message_->Set(SCLSender(this), kBlankCommand);
  // A delegate that handles the message fills in both; anything less is no answer.
  if (!handled || !record.text) return false;
  text.Assign(record.text);
  icon = record.icon;
  return true;
}

// Agrees to any name without asking the delegate, and renames nothing itself.
bool SCLGenericViewHandler::RenameObject(SCLFinderView* view, SCLFinderObject*, const SCLWString&) {
  view_ = view;
  return true;
}

bool SCLGenericViewHandler::LoadChildren(SCLFinderView* view, SCLFinderObject* container) {
  view_ = view;
  object_ = container;
  return SendToDelegate(kCommandLoadChildren, false);
}

// The delegate's yes or no is dropped; the result is the code that it stores with SetResultCode.
// The field is not reset first, so a delegate has to store one on each call, for success too.
int16_t SCLGenericViewHandler::DeleteObject(SCLFinderView* view, SCLFinderObject* object,
                                            bool flag) {
  view_ = view;
  object_ = object;
  delete_flag_ = flag;
  SendToDelegate(kCommandDeleteObject, false);
  return result_code_;
}

bool SCLGenericViewHandler::CanOpenContainer(SCLFinderView* view, SCLFinderObject* object,
                                             SCLFinderObject* new_parent) {
  view_ = view;
  object_ = object;
  open_parent_ = new_parent;
  return AskDelegate(kCommandOpenContainer);
}

// A delegate that answers true but leaves the row where it was gives false, and one that answers
// false after moving it gives true. A null object gives false.
bool SCLGenericViewHandler::OpenContainer(SCLFinderView* view, SCLFinderObject* object,
                                          SCLFinderObject* new_parent) {
  view_ = view;
  object_ = object;
  open_parent_ = new_parent;
  SendToDelegate(kCommandOpenContainer, false);
  // The row is under its new parent once the move is done, whatever the delegate made of it.
  return object && object->GetParent() == new_parent;
}

void SCLGenericViewHandler::ViewDropFinished(SCLFinderView* view) {
  view_ = view;
  SendToDelegate(kCommandDropFinished, false);
}

void SCLGenericViewHandler::SelectionChanged(SCLFinderView* view, SCLList&) {
  view_ = view;
  SendToDelegate(kCommandSelectionChanged, false);
}

void SCLGenericViewHandler::ObjectClicked(SCLFinderView* view, SCLFinderObject* object,
                                          SCLEventMessage*) {
  view_ = view;
  object_ = object;
  SendToDelegate(kCommandObjectClicked, false);
}

void SCLGenericViewHandler::ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* object,
                                                SCLEventMessage*) {
  view_ = view;
  object_ = object;
  SendToDelegate(kCommandObjectDoubleClicked, false);
}

// A delegate that answers true must have stored the cursor with SetResultValue by then.
SCLCursor* SCLGenericViewHandler::GetViewCursor(SCLFinderView* view, SCLFinderObject* object,
                                                SCLEventMessage*) {
  view_ = view;
  object_ = object;
  if (!SendToDelegate(kCommandGetViewCursor, false)) return nullptr;
  // The delegate answers with a cursor's address, which never leaves the process.
  return reinterpret_cast<SCLCursor*>(result_value_);
}

// Goes out with the flag clear although it is a question: the drop itself has a code of its own,
// so there is nothing to tell apart.
bool SCLGenericViewHandler::CanAcceptDrag(SCLFinderView* view, SCLDragMessage& message) {
  view_ = view;
  drag_ = &message;
  return SendToDelegate(kCommandCanAcceptDrag, false);
}

bool SCLGenericViewHandler::ViewDrop(SCLFinderView* view, SCLDragMessage& message,
                                     SCLFinderObject* target) {
  view_ = view;
  drag_ = &message;
  object_ = target;
  return SendToDelegate(kCommandViewDrop, false);
}

bool SCLGenericViewHandler::CanAddDragData(SCLFinderView* view, SCLDragMgrMsg& message) {
  view_ = view;
  drag_ = &message;
  return AskDelegate(kCommandAddDragData);
}

void SCLGenericViewHandler::AddDragData(SCLFinderView* view, SCLDragMgrMsg& message,
                                        SCLFinderObject* object, SCLList& records) {
  view_ = view;
  drag_ = &message;
  object_ = object;
  list_ = &records;
  SendToDelegate(kCommandAddDragData, false);
}

// The delegate is not told. The drag pointer stays set, so GetDrag is for use during a drag
// callback only.
void SCLGenericViewHandler::DragFinished(SCLFinderView* view) { view_ = view; }

bool SCLGenericViewHandler::CanSendDragData(SCLFinderView* view) {
  view_ = view;
  return AskDelegate(kCommandSendDragData);
}

// The token is resolved here so that the delegate finds the object through GetObject, as for any
// row. Volume and folder are read through GetDropLocation, and the result is the stored code, as
// in DeleteObject.
int16_t SCLGenericViewHandler::SendDragData(SCLFinderView* view, SCLObjectToken item, OSType flavor,
                                            int16_t volume, int32_t folder, SCLList& records) {
  view_ = view;
  object_ = SCLResolveObjectToken(item);
  flavor_ = flavor;
  drop_volume_ = volume;
  drop_folder_ = folder;
  list_ = &records;
  SendToDelegate(kCommandSendDragData, false);
  return result_code_;
}
