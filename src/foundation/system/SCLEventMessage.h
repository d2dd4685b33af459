#pragma once

#include "foundation/object/SCLMessage.h"

namespace platform {
struct EventRecord;
}

// Carries an event record to SCLMessageHandler::HandleEventMessage. The record is borrowed, and
// must outlive the message.
class SCLEventMessage : public SCLMessage {
  SCL_CLASS(SCLEventMessage, SCLMessage);

 public:
  SCLEventMessage() = default;
  SCLEventMessage(SCLSender sender, const platform::EventRecord& record);

  void Set(SCLSender sender, const platform::EventRecord& record);
  // Only for a message that has been set.
  const platform::EventRecord& GetEventRecord() const { return *record_; }

 private:
  const platform::EventRecord* record_ = nullptr;
};
