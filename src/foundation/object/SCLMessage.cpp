/*
 * Sets up a message and stores it in a stream, where Read must take the two codes in the order in
 * which Write put them.
 */
#include "foundation/object/SCLMessage.h"

#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLMessage);

SCLMessage::SCLMessage(SCLSender sender, OSType message_class, OSType what) {
  Set(sender, message_class, what);
}

void SCLMessage::Set(SCLSender sender, OSType message_class, OSType what) {
  Init();
  sender_ = sender;
  class_ = message_class;
  what_ = what;
  handled_ = false;
}

void SCLMessage::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteULong(class_);
  stream.WriteULong(what_);
}

void SCLMessage::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  class_ = stream.ReadULong();
  what_ = stream.ReadULong();
  // The sender is not in the stream, so one left from earlier use must go.
  sender_ = {};
  handled_ = false;
}
