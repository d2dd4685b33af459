/*
 * Builds control messages and sends them straight to a target's HandleMessage. The two free
 * functions differ only in the flag, which makes the message a query or an order.
 */
#include "foundation/object/SCLControlMsg.h"

SCL_DEFINE_CLASS(SCLControlMsg);
SCL_DEFINE_CLASS(SCLDelegateMsg);

SCLControlMsg::SCLControlMsg(SCLSender sender, OSType command, bool flag)
    : SCLMessage(sender, kMessageClassControl, command), flag_(flag) {}

void SCLControlMsg::Set(SCLSender sender, OSType command) {
  SCLMessage::Set(sender, kMessageClassControl, command);
  flag_ = false;
}

bool SCLControlMsg::Send(SCLObject* target) { return target && target->HandleMessage(*this); }

void SCLDelegateMsg::Set(SCLObject* handler, SCLMessage& carried) {
  // Set also clears the flag, so a reused offer never goes out as a query.
  SCLControlMsg::Set(handler, kCommandDelegate);
  // Only the address is kept: the carried message must outlive the offer.
  carried_ = &carried;
}

bool SendControlMessage(SCLSender sender, SCLObject* target, OSType command) {
  return SCLControlMsg(sender, command, true).Send(target);
}

bool SendControlMessageNoFlag(SCLSender sender, SCLObject* target, OSType command) {
  return SCLControlMsg(sender, command, false).Send(target);
}
