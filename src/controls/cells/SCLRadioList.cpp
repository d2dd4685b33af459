/*
 * Keeps one button of a borrowed list selected: a button's command reaches HandleCommand, which
 * moves the selection and then sends the list's own command to its target.
 */
#include "controls/cells/SCLRadioList.h"

#include <algorithm>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"

SCL_DEFINE_CLASS(SCLRadioList);

void SCLRadioList::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(&buttons_);
  stream.WriteULong(command_);
  stream.WriteObject(GetTarget());
}

void SCLRadioList::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // The order must match Write. The selected index is not in the stream.
  stream.ReadList(buttons_);
  command_ = stream.ReadULong();
  target_ = stream.ReadObject<SCLMessageHandler>();
}

void SCLRadioList::AfterRead() {
  Inherited::AfterRead();
  // Finds the index from the buttons' own state, once reading is done. If several are selected,
  // the first counts.
  const auto selected = std::find_if(buttons_.begin(), buttons_.end(),
                                     [](const SCLControl* button) { return button->IsSelected(); });
  selected_index_ = selected == buttons_.end() ? kSCLNotFound : buttons_.IndexOf(*selected);
}

bool SCLRadioList::SendCommand() { return SendControlMessageNoFlag(this, GetTarget(), command_); }

void SCLRadioList::SetSelectedIndex(int32_t index) {
  selected_index_ = index;
  const SCLControl* selected = buttons_.GetItem(index);
  for (SCLControl* button : buttons_) {
    if (button->IsSelected() == (button == selected)) continue;
    button->SetSelected(button == selected);
    button->Redraw();
  }
}

bool SCLRadioList::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandRadioButton) return Inherited::HandleCommand(message);
  // A flagged message is taken as handled, but changes nothing.
  if (message.GetFlag()) return true;
  SetSelectedIndex(buttons_.IndexOf(SCLCast<SCLControl>(message.GetSender())));
  // Sent even when the clicked button was already the selected one.
  SendCommand();
  return true;
}
