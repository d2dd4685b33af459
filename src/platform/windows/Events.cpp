/*
 * Implements counted events and the named parameters they carry. A parameter is a type and a copy
 * of the caller's bytes, written by SetEventParameter and read back by GetEventParameter, which
 * checks the type; the typed getters and the functions that build events rest on these two. A
 * parameter that holds another event also keeps a reference to it. Through such a reference the
 * key getters reach the keyboard event behind a text event.
 */
#include <algorithm>
#include <cstring>

#include "platform/windows/EventData.h"

namespace platform {
namespace {

bool IsInteger(OSType type) { return type == kParamTypeSInt32 || type == kParamTypeUInt32; }

// Signed and unsigned integers can be read as each other, with the bytes unchanged. Other types
// must match exactly unless the caller asks for kParamTypeAny.
bool CanBeReadAs(OSType stored, OSType wanted) {
  return wanted == stored || wanted == kParamTypeAny || (IsInteger(stored) && IsInteger(wanted));
}

// The result points into the event's map, so it must not be used after that parameter is replaced.
const Event::Parameter* FindParameter(EventRef event, OSType name) {
  if (!event) return nullptr;
  const auto found = event->parameters.find(name);
  return found == event->parameters.end() ? nullptr : &found->second;
}

// The keyboard event behind a text event; any other event stands for itself.
EventRef KeyEventOf(EventRef event) {
  const auto* key = FindParameter(event, kEventParamTextInputSendKeyboardEvent);
  // The caller gets no reference of its own; the parameter's keeps the key event alive.
  return key ? key->retained.get() : event;
}

}  // namespace

EventRef CreateEvent(OSType event_class, EventKind kind, EventTime when) {
  return new Event{.type = {event_class, kind}, .time = when == 0 ? GetCurrentEventTime() : when};
}

EventRef RetainEvent(EventRef event) {
  if (event) ++event->retain_count;
  return event;
}

void ReleaseEvent(EventRef event) {
  if (event && --event->retain_count == 0) delete event;
}

OSType GetEventClass(EventRef event) { return event ? event->type.event_class : 0; }
EventKind GetEventKind(EventRef event) { return event ? event->type.kind : 0; }
EventTime GetEventTime(EventRef event) { return event ? event->time : 0; }

OSStatus SetEventParameter(EventRef event, OSType name, OSType type, size_t size,
                           const void* data) {
  // Null data is fine with size 0, which stores an empty parameter.
  if (!event || (size > 0 && !data)) return kParamErr;
  const auto* bytes = static_cast<const uint8_t*>(data);
  Event::Parameter parameter{.type = type, .bytes = {bytes, bytes + size}};
  if (type == kParamTypeEventRef) {
    // The size is checked before the bytes are read as a pointer.
    if (size != sizeof(EventRef)) return kParamErr;
    // The bytes hold only the pointer. This reference keeps the inner event alive as long as the
    // parameter.
    parameter.retained.reset(RetainEvent(*static_cast<const EventRef*>(data)));
  }
  // The old value is replaced only now, so a call that fails leaves it in place.
  event->parameters[name] = std::move(parameter);
  return kNoErr;
}

OSStatus GetEventParameter(EventRef event, OSType name, OSType type, size_t size, void* buffer) {
  const Event::Parameter* parameter = FindParameter(event, name);
  if (!parameter) return kEventParameterNotFoundErr;
  if (!CanBeReadAs(parameter->type, type)) return kEventParameterTypeErr;
  if (size > 0 && !buffer) return kParamErr;
  // Reading 4 bytes from a parameter of 2 fills the first 2, leaves the rest alone and still
  // succeeds. The template in the header starts from a zeroed value, so its remainder is zero.
  std::copy_n(parameter->bytes.begin(), std::min(size, parameter->bytes.size()),
              static_cast<uint8_t*>(buffer));
  return kNoErr;
}

std::u16string GetEventText(EventRef event, OSType name) {
  const Event::Parameter* parameter = FindParameter(event, name);
  if (!parameter || parameter->type != kParamTypeUnicodeText) return {};
  // An odd last byte is dropped: 5 bytes give 2 characters.
  std::u16string text(parameter->bytes.size() / sizeof(char16_t), u'\0');
  GetEventParameter(event, name, kParamTypeUnicodeText, text.size() * sizeof(char16_t),
                    text.data());
  return text;
}

void SetEventText(EventRef event, OSType name, std::u16string_view text) {
  SetEventParameter(event, name, kParamTypeUnicodeText, text.size() * sizeof(char16_t),
                    text.data());
}

Point GetEventMouseLocation(EventRef event) {
  return GetEventParameter<Point>(event, kEventParamMouseLocation, kParamTypePoint)
      .value_or(Point{});
}

EventModifiers GetEventKeyModifiers(EventRef event) {
  return static_cast<EventModifiers>(
      GetEventParameter<uint32_t>(KeyEventOf(event), kEventParamKeyModifiers, kParamTypeUInt32)
          .value_or(0));
}

char GetEventCharCode(EventRef event) {
  return GetEventParameter<char>(KeyEventOf(event), kEventParamKeyMacCharCodes, kParamTypeChar)
      .value_or('\0');
}

bool IsUserCancelEventRef(EventRef event) {
  // A key held down counts through its repeats, but a key release does not.
  if (!event || !internal::IsKeyPress(*event)) return false;
  const char character = GetEventCharCode(event);
  // Escape cancels with any modifiers, the period only with Command.
  return character == kEscapeCharCode ||
         (character == '.' && (GetEventKeyModifiers(event) & kCmdKey));
}

namespace internal {

// Keeps the time of the original. Each parameter goes through SetEventParameter so that an event
// inside it is retained once more for the copy.
OwnedEvent CopyEventAs(const Event& event, OSType event_class, EventKind kind) {
  OwnedEvent copy = NewEvent(event_class, kind, event.time);
  for (const auto& [name, parameter] : event.parameters) {
    SetEventParameter(copy.get(), name, parameter.type, parameter.bytes.size(),
                      parameter.bytes.data());
  }
  return copy;
}

OwnedEvent NewMouseEvent(EventKind kind, Point where, EventModifiers modifiers, EventTime when) {
  OwnedEvent event = NewEvent(kEventClassMouse, kind, when);
  SetEventParameter(event.get(), kEventParamMouseLocation, kParamTypePoint, where);
  // Widened to 32 bits because GetEventKeyModifiers reads a uint32_t.
  SetEventParameter(event.get(), kEventParamKeyModifiers, kParamTypeUInt32, uint32_t{modifiers});
  return event;
}

WindowRef GetEventWindow(EventRef event) {
  // An event without the parameter, or whose direct object is not a window, gives null.
  return GetEventParameter<WindowRef>(event, kEventParamDirectObject, kParamTypeWindowRef)
      .value_or(nullptr);
}

bool IsKeyPress(const Event& event) {
  return event.Is(kEventClassKeyboard, kEventRawKeyDown) ||
         event.Is(kEventClassKeyboard, kEventRawKeyRepeat);
}

}  // namespace internal
}  // namespace platform
