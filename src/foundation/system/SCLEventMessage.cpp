/*
 * Set keeps only the record's address and renews the base message, so one object can serve several
 * events in turn.
 */
#include "foundation/system/SCLEventMessage.h"

SCL_DEFINE_CLASS(SCLEventMessage);

SCLEventMessage::SCLEventMessage(SCLSender sender, const platform::EventRecord& record) {
  Set(sender, record);
}

void SCLEventMessage::Set(SCLSender sender, const platform::EventRecord& record) {
  SCLMessage::Set(sender, kMessageClassEvent, kCommandNull);
  record_ = &record;
}
