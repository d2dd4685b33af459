#pragma once

#include <memory>
#include <optional>

#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"

// Carries a Carbon event to SCLMessageHandler::HandleCarbonEvent. The what code is the event's
// class, and the sender is the handler that receives it. The message keeps the event alive.
class SCLCarbonEvent : public SCLMessage {
  SCL_CLASS(SCLCarbonEvent, SCLMessage);

 public:
  SCLCarbonEvent() = default;
  SCLCarbonEvent(SCLObject* receiver, platform::EventRef event, platform::EventHandlerCallRef call);
  SCLCarbonEvent(SCLObject* receiver, OSType event_class, platform::EventKind kind);

  using SCLMessage::Init;
  // Wraps an event that has come to an event handler.
  void Init(SCLObject* receiver, platform::EventRef event, platform::EventHandlerCallRef call);
  // Makes a new event.
  platform::OSStatus Init(SCLObject* receiver, OSType event_class, platform::EventKind kind);
  void Finalize() override;

  platform::EventRef GetEventRef() const { return event_.get(); }
  platform::EventKind GetEventKind() const { return kind_; }
  // 0, or the status with which the next handler took the event.
  platform::OSStatus GetResult() const { return result_; }

  // Answers whether the next handler took the event. Only the first call reaches it.
  bool CallNextHandler();
  platform::OSStatus SendToTarget(platform::EventTargetRef target);

  // Fills `record`, which the new message borrows. Null for an event that has no classic form.
  std::unique_ptr<SCLEventMessage> CreateEventMessage(platform::EventRecord& record) const;

  // After an error the buffer is as it was.
  platform::OSStatus GetParameter(OSType name, OSType type, size_t size, void* buffer) const;
  platform::OSStatus SetParameter(OSType name, OSType type, size_t size, const void* data);

  // These answer nothing when the event lacks the parameter.
  std::optional<int32_t> GetSInt32Parameter(OSType name) const;
  std::optional<uint32_t> GetUInt32Parameter(OSType name) const;
  std::optional<platform::Point> GetPointParameter(OSType name) const;
  std::optional<platform::Rect> GetRectParameter(OSType name) const;
  std::optional<char> GetCharParameter(OSType name, OSType type = platform::kParamTypeChar) const;
  std::optional<platform::HICommand> GetHICommandParameter(
      OSType name, OSType type = platform::kParamTypeHICommand) const;
  // A reference to one of the toolbox's objects, such as a scrap or a tracking region.
  template <typename Word>
  std::optional<Word> GetWordParameter(OSType name, OSType type) const {
    return platform::GetEventParameter<Word>(GetEventRef(), name, type);
  }

  platform::OSStatus SetPointParameter(OSType name, platform::Point point);
  platform::OSStatus SetRectParameter(OSType name, const platform::Rect& rect);

 private:
  platform::EventKind kind_ = 0;
  platform::OSStatus result_ = platform::kNoErr;
  platform::OwnedEvent event_;
  platform::EventHandlerCallRef next_handler_ = nullptr;
};
