#include "foundation/system/SCLCarbonEvent.h"

#include <utility>

using platform::OSStatus;

SCL_DEFINE_CLASS(SCLCarbonEvent);

SCLCarbonEvent::SCLCarbonEvent(SCLObject* receiver, platform::EventRef event,
                               platform::EventHandlerCallRef call) {
  Init(receiver, event, call);
}

SCLCarbonEvent::SCLCarbonEvent(SCLObject* receiver, OSType event_class, platform::EventKind kind) {
  Init(receiver, event_class, kind);
}

void SCLCarbonEvent::Init(SCLObject* receiver, platform::EventRef event,
                          platform::EventHandlerCallRef call) {
  Set(receiver, kMessageClassCarbonEvent, platform::GetEventClass(event));
  kind_ = platform::GetEventKind(event);
  event_.reset(platform::RetainEvent(event));
  next_handler_ = call;
  result_ = platform::kNoErr;
}

OSStatus SCLCarbonEvent::Init(SCLObject* receiver, OSType event_class, platform::EventKind kind) {
  const platform::OwnedEvent event(platform::CreateEvent(event_class, kind));
  if (!event) return platform::kMemFullErr;
  Init(receiver, event.get(), nullptr);
  return platform::kNoErr;
}

void SCLCarbonEvent::Finalize() {
  event_.reset();
  Inherited::Finalize();
}

bool SCLCarbonEvent::CallNextHandler() {
  if (!next_handler_) return false;
  const OSStatus status =
      platform::CallNextEventHandler(std::exchange(next_handler_, nullptr), GetEventRef());
  if (status == platform::kEventNotHandledErr) return false;
  result_ = status;
  return true;
}

OSStatus SCLCarbonEvent::SendToTarget(platform::EventTargetRef target) {
  return platform::SendEventToEventTarget(GetEventRef(), target);
}

std::unique_ptr<SCLEventMessage> SCLCarbonEvent::CreateEventMessage(
    platform::EventRecord& record) const {
  const auto converted = platform::ConvertEventRefToEventRecord(GetEventRef());
  if (!converted) return nullptr;
  record = *converted;
  return std::make_unique<SCLEventMessage>(GetSender(), record);
}

OSStatus SCLCarbonEvent::GetParameter(OSType name, OSType type, size_t size, void* buffer) const {
  return platform::GetEventParameter(GetEventRef(), name, type, size, buffer);
}

OSStatus SCLCarbonEvent::SetParameter(OSType name, OSType type, size_t size, const void* data) {
  return platform::SetEventParameter(GetEventRef(), name, type, size, data);
}

std::optional<int32_t> SCLCarbonEvent::GetSInt32Parameter(OSType name) const {
  return platform::GetEventParameter<int32_t>(GetEventRef(), name, platform::kParamTypeSInt32);
}

std::optional<uint32_t> SCLCarbonEvent::GetUInt32Parameter(OSType name) const {
  return platform::GetEventParameter<uint32_t>(GetEventRef(), name, platform::kParamTypeUInt32);
}

std::optional<platform::Point> SCLCarbonEvent::GetPointParameter(OSType name) const {
  return platform::GetEventParameter<platform::Point>(GetEventRef(), name,
                                                      platform::kParamTypePoint);
}

std::optional<platform::Rect> SCLCarbonEvent::GetRectParameter(OSType name) const {
  return platform::GetEventParameter<platform::Rect>(GetEventRef(), name, platform::kParamTypeRect);
}

std::optional<char> SCLCarbonEvent::GetCharParameter(OSType name, OSType type) const {
  return platform::GetEventParameter<char>(GetEventRef(), name, type);
}

std::optional<platform::HICommand> SCLCarbonEvent::GetHICommandParameter(OSType name,
                                                                         OSType type) const {
  return platform::GetEventParameter<platform::HICommand>(GetEventRef(), name, type);
}

OSStatus SCLCarbonEvent::SetPointParameter(OSType name, platform::Point point) {
  return platform::SetEventParameter(GetEventRef(), name, platform::kParamTypePoint, point);
}

OSStatus SCLCarbonEvent::SetRectParameter(OSType name, const platform::Rect& rect) {
  return platform::SetEventParameter(GetEventRef(), name, platform::kParamTypeRect, rect);
}
