// The classic form of events.
#include <algorithm>

#include "platform/windows/EventData.h"
#include "platform/windows/EventQueue.h"

namespace platform {
namespace {

// Ties one class and kind of event to the classic what it becomes.
struct ClassicForm {
  EventTypeSpec type;
  EventWhat what;
};

// An event whose class and kind are not listed here has no record at all. Two kinds may share a
// what: both window activation kinds give kActivateEvent and both application kinds give kOSEvent.
constexpr ClassicForm kClassicForms[] = {
    {{kEventClassMouse, kEventMouseDown}, kMouseDown},
    {{kEventClassMouse, kEventMouseUp}, kMouseUp},
    {{kEventClassKeyboard, kEventRawKeyDown}, kKeyDown},
    {{kEventClassKeyboard, kEventRawKeyRepeat}, kAutoKey},
    {{kEventClassKeyboard, kEventRawKeyUp}, kKeyUp},
    {{kEventClassWindow, kEventWindowUpdate}, kUpdateEvent},
    {{kEventClassWindow, kEventWindowActivated}, kActivateEvent},
    {{kEventClassWindow, kEventWindowDeactivated}, kActivateEvent},
    {{kEventClassApplication, kEventAppActivated}, kOSEvent},
    {{kEventClassApplication, kEventAppDeactivated}, kOSEvent},
    {{kEventClassAppleEvent, kEventAppleEvent}, kHighLevelEvent},
};

constexpr int kHighLevelEventBit = 10;

uint32_t GetNumber(EventRef event, OSType name) {
  return GetEventParameter<uint32_t>(event, name, kParamTypeAny).value_or(0);
}

uintptr_t MessageOf(EventRef event) {
  switch (GetEventClass(event)) {
    case kEventClassKeyboard:
      // Shifting binds tighter than masking, so key code 0x24 with character 0x0D gives 0x240D.
      // The cast to uint8_t stops a character of 0x80 or more from spreading its sign into the key
      // code.
      return (GetNumber(event, kEventParamKeyCode) << 8 & kKeyCodeMask) |
             static_cast<uint8_t>(GetEventCharCode(event));
    case kEventClassWindow:
      return reinterpret_cast<uintptr_t>(internal::GetEventWindow(event));
    case kEventClassApplication:
      // Activation gives 0x01000001, deactivation 0x01000000.
      return kSuspendResumeMessage << 24 |
             (GetEventKind(event) == kEventAppActivated ? kResumeFlag : 0);
    case kEventClassAppleEvent:
      return GetNumber(event, kEventParamAEEventClass);
    default:
      return 0;
  }
}

Point WhereOf(EventRef event) {
  if (GetEventClass(event) == kEventClassMouse) return GetEventMouseLocation(event);
  if (GetEventClass(event) != kEventClassAppleEvent) return internal::GetInputState().mouse;
  const uint32_t id = GetNumber(event, kEventParamAEEventID);
  // The upper half of the id goes to v and the lower to h: 0x00120034 gives v 18 and h 52.
  return {.v = static_cast<int16_t>(id >> 16), .h = static_cast<int16_t>(id)};
}

EventModifiers ModifiersOf(EventRef event, EventWhat what) {
  const internal::InputState& input = internal::GetInputState();
  // Looking for the parameter first tells a stored 0 from a missing one, for which the current
  // input state stands in.
  EventModifiers modifiers = event->parameters.contains(kEventParamKeyModifiers)
                                 ? GetEventKeyModifiers(event)
                                 : input.modifiers;
  // This bit means that the button is up. A release adds it whatever the input state says, a press
  // does not, and other events go by button_down.
  if (what == kMouseUp || (what != kMouseDown && !input.button_down)) modifiers |= kButtonState;
  // The flag is what tells the two kinds of kActivateEvent apart.
  if (event->Is(kEventClassWindow, kEventWindowActivated)) modifiers |= kActiveFlag;
  return modifiers;
}

}  // namespace

std::optional<EventRecord> ConvertEventRefToEventRecord(EventRef event) {
  if (!event) return std::nullopt;
  const auto* form = std::ranges::find(kClassicForms, event->type, &ClassicForm::type);
  if (form == std::end(kClassicForms)) return std::nullopt;
  return EventRecord{.what = form->what,
                     .message = MessageOf(event),
                     .when = EventTimeToTicks(event->time),
                     .where = WhereOf(event),
                     .modifiers = ModifiersOf(event, form->what)};
}

std::optional<EventRecord> internal::ConvertEventInMask(EventRef event, EventMask mask) {
  const std::optional<EventRecord> record = ConvertEventRefToEventRecord(event);
  if (!record) return std::nullopt;
  // High-level events have what 23, beyond the 16 bits of a mask, so they use bit 10. An update,
  // what 6, passes when the mask holds 0x0040.
  const int bit = record->what == kHighLevelEvent ? kHighLevelEventBit : record->what;
  return mask >> bit & 1 ? record : std::nullopt;
}

bool IsShowContextualMenuClick(const EventRecord& event) {
  return event.what == kMouseDown && (event.modifiers & kControlKey) &&
         !(event.modifiers & (kCmdKey | kOptionKey));
}

}  // namespace platform
