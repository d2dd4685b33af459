// Events, their handlers, the event queue and the state of the mouse and the keyboard.
//
// Everything here belongs to the user-interface thread. Timers and the clock are in Timers.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Timers.h"

namespace platform {

// ---- Counted events ----

// Answers an event that is retained once. A time of 0 means now.
EventRef CreateEvent(OSType event_class, EventKind kind, EventTime when = 0);
EventRef RetainEvent(EventRef event);
void ReleaseEvent(EventRef event);  // Null is allowed.

struct EventReleaser {
  void operator()(EventRef event) const { ReleaseEvent(event); }
};
using OwnedEvent = std::unique_ptr<Event, EventReleaser>;

OSType GetEventClass(EventRef event);
EventKind GetEventKind(EventRef event);
EventTime GetEventTime(EventRef event);

OSStatus SetEventParameter(EventRef event, OSType name, OSType type, size_t size, const void* data);
// Copies up to `size` bytes. After an error the buffer is as it was.
OSStatus GetEventParameter(EventRef event, OSType name, OSType type, size_t size, void* buffer);

template <typename Value>
requires std::is_trivially_copyable_v<Value> OSStatus SetEventParameter(EventRef event, OSType name,
                                                                        OSType type,
                                                                        const Value& value) {
  return SetEventParameter(event, name, type, sizeof(Value), &value);
}

template <typename Value>
requires std::is_trivially_copyable_v<Value> std::optional<Value> GetEventParameter(EventRef event,
                                                                                    OSType name,
                                                                                    OSType type) {
  Value value{};
  if (GetEventParameter(event, name, type, sizeof(Value), &value) != kNoErr) return std::nullopt;
  return value;
}

// Parameters that most handlers read. Each is empty or zero when the event lacks it.
std::u16string GetEventText(EventRef event, OSType name = kEventParamTextInputSendText);
void SetEventText(EventRef event, OSType name, std::u16string_view text);
Point GetEventMouseLocation(EventRef event);
EventModifiers GetEventKeyModifiers(EventRef event);  // Of a text event: those of its key.
char GetEventCharCode(EventRef event);

// ---- Targets and handlers ----

struct EventTypeSpec {
  OSType event_class = 0;
  EventKind kind = 0;

  friend constexpr bool operator==(const EventTypeSpec&, const EventTypeSpec&) = default;
};

using EventHandlerCallRef = struct EventHandlerCall*;
// A token that is never used twice. It stays harmless when its handler or its target is gone.
using EventHandlerRef = struct EventHandlerToken*;
// Answers kEventNotHandledErr to let the next handler have the event. It may remove any handler
// and destroy any target, its own too.
using EventHandler = std::function<OSStatus(EventHandlerCallRef call, EventRef event)>;

// A stack of handlers. An event goes to the one installed last, down the stack, and on to the
// parent's. A target's handlers end with it, and whatever refers to it forgets it.
class EventTarget {
 public:
  struct State;

  explicit EventTarget(EventTarget* parent = nullptr);
  EventTarget(const EventTarget&) = delete;
  EventTarget& operator=(const EventTarget&) = delete;
  ~EventTarget();

  void SetParent(EventTarget* parent);
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};
using EventTargetRef = EventTarget*;

// The parent of every window's target.
EventTargetRef GetApplicationEventTarget();
// Its events go on to the focus target of the user focus window (SetWindowFocusTarget), else to
// that window, else to the application.
EventTargetRef GetUserFocusEventTarget();
// Sends an event from the queue to where it belongs.
EventTargetRef GetEventDispatcherTarget();

// Answers null for a null target.
EventHandlerRef InstallEventHandler(EventTargetRef target, std::vector<EventTypeSpec> types,
                                    EventHandler handler);
void RemoveEventHandler(EventHandlerRef handler);
OSStatus AddEventTypesToHandler(EventHandlerRef handler, const std::vector<EventTypeSpec>& types);
OSStatus RemoveEventTypesFromHandler(EventHandlerRef handler,
                                     const std::vector<EventTypeSpec>& types);

// Runs the handlers after the calling one. They do not run again when the caller declines.
OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef event);
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);
// Sends a process-command event to the user focus.
OSStatus ProcessHICommand(const HICommand& command);

// ---- Classic event records ----

enum EventWhat : uint16_t {
  kNullEvent = 0,
  kMouseDown = 1,
  kMouseUp = 2,
  kKeyDown = 3,
  kKeyUp = 4,
  kAutoKey = 5,
  kUpdateEvent = 6,
  kDiskEvent = 7,
  kActivateEvent = 8,
  kOSEvent = 15,
  kHighLevelEvent = 23,
};

// A set of whats: bit n stands for what n, and bit 10 for high-level events.
using EventMask = uint16_t;
inline constexpr EventMask kEveryEvent = 0xFFFF;

inline constexpr uintptr_t kCharCodeMask = 0x00FF;
inline constexpr uintptr_t kKeyCodeMask = 0xFF00;
inline constexpr uintptr_t kSuspendResumeMessage = 1;  // Bits 24 to 31 of an OS event's message.
inline constexpr uintptr_t kResumeFlag = 1;

struct EventRecord {
  uint16_t what = kNullEvent;
  // Keys: the character (Mac Roman) and the key code. Update and activate: the window. High-level
  // events: the Apple event's class, with its id in `where`.
  uintptr_t message = 0;
  uint32_t when = 0;  // In ticks.
  Point where;        // The mouse, in global coordinates.
  EventModifiers modifiers = 0;

  char CharCode() const { return static_cast<char>(message & kCharCodeMask); }
  uint8_t KeyCode() const { return static_cast<uint8_t>((message & kKeyCodeMask) >> 8); }
  WindowRef MessageWindow() const { return reinterpret_cast<WindowRef>(message); }
};

// Answers nothing for an event that has no classic form.
std::optional<EventRecord> ConvertEventRefToEventRecord(EventRef event);

bool IsShowContextualMenuClick(const EventRecord& event);

// ---- The event loop ----

// A sleep that ends only when something wakes the program.
inline constexpr uint32_t kSleepUntilWoken = UINT32_MAX;

// Waits up to `sleep_ticks` for an event and sends it to the handlers. If none takes it and it is
// in the mask, the answer is true and the record describes it; else the record is a null event.
// Timers run, and drawing reaches the screen, while it waits. Input that makes no event, a timer
// and a file watcher end the wait early, so that the caller can look around.
bool WaitNextEvent(EventMask mask, EventRecord& record, uint32_t sleep_ticks);

// Waits for the next event and removes it from the queue without dispatching it. Fails with
// kEventLoopTimedOutErr, kEventLoopQuitErr or kNoDisplayErr.
OSStatus ReceiveNextEvent(EventTime timeout, OwnedEvent& event);

// Runs timers and file watchers for a while; events stay in the queue. Answers as ReceiveNextEvent.
OSStatus RunCurrentEventLoop(EventTime timeout);
// Ends the innermost ReceiveNextEvent or RunCurrentEventLoop, from a timer or a file watcher.
void QuitCurrentEventLoop();

enum class EventPriority { kStandard, kHigh };  // At the end of the queue, or at its front.
void PostEventToQueue(EventRef event, EventPriority priority = EventPriority::kStandard);

// The first queued event in the mask. Nothing is removed or dispatched.
std::optional<EventRecord> EventAvail(EventMask mask);

// The event that is being dispatched, or null.
EventRef GetCurrentEvent();
// Whether the event is a press of Escape or Command-period. Null is allowed.
bool IsUserCancelEventRef(EventRef event);
// Removes such a key press from the queue, if it holds one. Nothing is dispatched.
bool CheckEventQueueForUserCancel();

// True when no input can come any more: there is no display, or the connection is lost. Every loop
// around WaitNextEvent must then end as cancelled.
bool IsDisplayLost();
// Whether the keyboard belongs to this program.
bool IsApplicationActive();

// ---- The mouse and the keyboard ----
// While events wait in the queue these describe the moment of the one taken last.

Point GetGlobalMouse();
Point GetMouse();  // In the current port's coordinates.
// Whether the button is down, and its release is not the next thing that the mouse does.
bool Button();
inline bool StillDown() { return Button(); }
// As StillDown, but removes the release from the queue.
bool WaitMouseUp();
EventModifiers GetCurrentKeyModifiers();
EventModifiers GetCurrentEventKeyModifiers();

uint32_t GetDblTime();         // The longest pause in a double click, in ticks.
uint32_t GetCaretTime();       // Half a blink of the caret, in ticks.
uint32_t LMGetKeyRepThresh();  // The pause before a key repeats, in ticks.

void SysBeep();

// ---- Input methods ----

// Lets the input method compose text for a window, beside the caret (in window coordinates).
// It is off until then: leave it off for passwords.
void EnableTextInput(WindowRef window, const Rect& caret);
void DisableTextInput(WindowRef window);
// Confirms the text that is being composed, if there is any.
void FixTextInput();

}  // namespace platform
