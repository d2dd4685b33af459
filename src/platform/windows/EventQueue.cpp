/*
 * Turns the reports of the display into two queues, events for the program and notices for the
 * event loop, and keeps the input state that goes with them. CollectInput fills both by picking a
 * Collect overload for each report. Two views of the mouse button exist side by side: the press
 * follows the display as reports arrive, while the input state follows the program and changes as
 * events are taken. IsPressOpen reconciles the two.
 */
#include "platform/windows/EventQueue.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "platform/draw/Ports.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/KeyMap.h"
#include "platform/windows/Support.h"
#include "platform/windows/TextInput.h"

namespace platform {
namespace internal {
namespace {

constexpr uint32_t kDoubleClickTicks = 24;
constexpr uint32_t kCaretTicks = 32;
constexpr uint32_t kKeyRepeatTicks = 24;
// Applies to each axis by itself: 4 across and 4 down is still near enough, 5 across is not.
constexpr int kDoubleClickDistance = 4;
// The display reports nothing from outside our windows, so older knowledge is refreshed by asking.
constexpr EventTime kInputStateLifetime = 0.1;

// The press that the display reported last.
struct Press {
  bool down = false;
  bool right = false;
  Point where;
  EventTime time = 0;
  uint32_t count = 0;
};

// All of the state behind this code. ResetEventQueue replaces it as a whole, so a new field is
// reset along with the rest.
struct Queue {
  std::deque<OwnedEvent> events;
  std::deque<display::DisplayEvent> notices;
  Press press;
  InputState state;
  // When the state was last brought up to date; empty until an input event is taken or the display
  // is asked.
  std::optional<EventTime> state_time;
};

Queue& TheQueue() { return Global<Queue, kKeptForEver>(); }

bool IsInputEvent(const Event& event) {
  return event.type.event_class == kEventClassMouse ||
         event.type.event_class == kEventClassKeyboard;
}

// The right button shows only while it is held. Collect changes the press before calling this, so
// a right press carries the modifier and its release does not.
EventModifiers MouseModifiers(display::Modifiers modifiers) {
  const Press& press = TheQueue().press;
  return ToEventModifiers(modifiers) | (press.down && press.right ? kRightButtonModifier : 0);
}

void Append(OwnedEvent event) {
  // Null must stay out of the queue, since FindEvent dereferences every entry.
  if (event) TheQueue().events.push_back(std::move(event));
}

// Measures from press to press, not from the release. After a press with count 1, another of the
// same button within 24 ticks, 4 across and 3 up, gives 2; at 5 across it gives 1 again.
uint32_t CountClicks(const Press& previous, const display::ButtonChanged& press) {
  const Point distance = press.where - previous.where;
  const bool repeats = press.right == previous.right &&
                       press.time - previous.time <= TicksToEventTime(kDoubleClickTicks) &&
                       std::max(std::abs(distance.h), std::abs(distance.v)) <= kDoubleClickDistance;
  return repeats ? previous.count + 1 : 1;
}

void Collect(const display::ButtonChanged& change) {
  Press& press = TheQueue().press;
  // The toolbox knows one button, so a second one counts only after the first is released.
  if (change.down == press.down || (!change.down && change.right != press.right)) return;
  if (change.down) {
    // The right side is worked out in full before the assignment, so CountClicks still sees the
    // previous press.
    press = {true, change.right, change.where, change.time, CountClicks(press, change)};
  } else {
    // Only this field changes: the release reports the count of its press, and the next press is
    // compared with the place and time kept here.
    press.down = false;
  }
  OwnedEvent event = NewMouseEvent(change.down ? kEventMouseDown : kEventMouseUp, change.where,
                                   MouseModifiers(change.modifiers), change.time);
  SetEventParameter(event.get(), kEventParamMouseButton, kParamTypeMouseButton,
                    change.right ? kEventMouseButtonSecondary : kEventMouseButtonPrimary);
  SetEventParameter(event.get(), kEventParamClickCount, kParamTypeUInt32, press.count);
  event->display_window = change.window;
  Append(std::move(event));
}

void Collect(const display::MiddleClicked& click) {
  OwnedEvent event =
      NewMouseEvent(kEventMouseMiddleClicked, click.where, MouseModifiers(click.modifiers));
  event->display_window = click.window;
  Append(std::move(event));
}

void Collect(const display::PointerMoved& move) {
  auto& events = TheQueue().events;
  const EventKind kind = TheQueue().press.down ? kEventMouseDragged : kEventMouseMoved;
  // A program that falls behind sees only where the mouse has got to.
  if (!events.empty() && events.back()->Is(kEventClassMouse, kind)) events.pop_back();
  Append(NewMouseEvent(kind, move.where, MouseModifiers(move.modifiers)));
}

void Collect(const display::PointerLeft& left) {
  // While a button is held the drag goes on outside the windows, so leaving them means nothing
  // yet.
  if (TheQueue().press.down) return;
  OwnedEvent event = NewMouseEvent(kEventMouseMoved, left.where, TheQueue().state.modifiers);
  event->left_our_windows = true;
  Append(std::move(event));
}

void Collect(const display::WheelTurned& wheel) {
  OwnedEvent event =
      NewMouseEvent(kEventMouseWheelMoved, wheel.where, MouseModifiers(wheel.modifiers));
  SetEventParameter(event.get(), kEventParamMouseWheelAxis, kParamTypeMouseWheelAxis,
                    wheel.horizontal ? kEventMouseWheelAxisX : kEventMouseWheelAxisY);
  SetEventParameter(event.get(), kEventParamMouseWheelDelta, kParamTypeSInt32,
                    int32_t{wheel.notches});
  event->display_window = wheel.window;
  Append(std::move(event));
}

void Collect(const display::KeyChanged& key) { Append(NewKeyEvent(key)); }

void Collect(const display::ModifiersChanged& change) {
  OwnedEvent event = NewEvent(kEventClassKeyboard, kEventRawKeyModifiersChanged);
  SetEventParameter(event.get(), kEventParamKeyModifiers, kParamTypeUInt32,
                    uint32_t{MouseModifiers(change.modifiers)});
  Append(std::move(event));
}

void Collect(const display::TextComposed& text) {
  Append(NewComposedTextEvent(text.text, text.confirmed));
}

// Takes every report without an overload of its own. A new kind of input report would land among
// the notices, without a compile error, until it gets one.
template <typename Notice>
void Collect(const Notice& notice) {
  TheQueue().notices.emplace_back(notice);
}

// Runs when an event is taken, not when it arrives, so the state matches what the program has seen
// so far. Events other than mouse and keyboard ones leave it alone.
void NoteTaken(EventRef event) {
  if (!IsInputEvent(*event)) return;
  InputState& state = TheQueue().state;
  TheQueue().state_time = GetCurrentEventTime();
  state.modifiers = GetEventKeyModifiers(event);
  if (GetEventClass(event) != kEventClassMouse) return;
  state.mouse = GetEventMouseLocation(event);
  if (GetEventKind(event) == kEventMouseDown) state.button_down = true;
  if (GetEventKind(event) == kEventMouseUp) state.button_down = false;
}

auto FindEvent(const EventFilter& filter) {
  return std::ranges::find_if(TheQueue().events,
                              [&filter](const OwnedEvent& event) { return filter(*event); });
}

const InputState& GetFreshInputState() {
  Queue& queue = TheQueue();
  const EventTime now = GetCurrentEventTime();
  // With a lifetime of 0.1, a state noted 0.05 ago is returned as it is, and one noted 0.15 ago
  // may be refreshed.
  if (queue.state_time && now - *queue.state_time < kInputStateLifetime) return queue.state;
  // With a press open or input still queued, the display's answer would run ahead of events that
  // the program has yet to take.
  if (IsPressOpen() || PeekEvent(IsInputEvent)) return queue.state;
  if (display::Display* display = GetDisplay()) {
    const display::PointerState pointer = display->QueryPointer();
    // The button is left out on purpose of the order of events: only taken events and IsPressOpen
    // change it.
    queue.state.mouse = pointer.where;
    queue.state.modifiers = ToEventModifiers(pointer.modifiers);
    queue.state_time = now;
  }
  return queue.state;
}

}  // namespace

const InputState& GetInputState() { return TheQueue().state; }

void CollectInput() {
  // Collecting does not open the display; without one there is nothing to collect.
  display::Display* display = GetDisplayIfOpen();
  if (!display) return;
  while (const std::optional<display::DisplayEvent> event = display->Poll()) {
    std::visit([](const auto& report) { Collect(report); }, *event);
  }
}

std::optional<display::DisplayEvent> TakeNotice() {
  auto& notices = TheQueue().notices;
  if (notices.empty()) return std::nullopt;
  display::DisplayEvent notice = std::move(notices.front());
  notices.pop_front();
  return notice;
}

bool HasNotice() { return !TheQueue().notices.empty(); }

EventRef PeekEvent(const EventFilter& filter) {
  const auto found = FindEvent(filter);
  return found == TheQueue().events.end() ? nullptr : found->get();
}

OwnedEvent TakeEvent(const EventFilter& filter) {
  const auto found = FindEvent(filter);
  if (found == TheQueue().events.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the event along with its entry.
  OwnedEvent event = std::move(*found);
  TheQueue().events.erase(found);
  NoteTaken(event.get());
  return event;
}

bool IsButtonEvent(const Event& event) {
  return event.Is(kEventClassMouse, kEventMouseDown) || event.Is(kEventClassMouse, kEventMouseUp) ||
         event.Is(kEventClassMouse, kEventMouseDragged);
}

bool IsPressOpen(bool ask_display) {
  Queue& queue = TheQueue();
  // Once closed, a press stays closed until another mouse down is taken; a press that is merely
  // queued does not count.
  if (!queue.state.button_down) return false;
  if (ask_display && !IsDisplayLost() && !GetDisplay()->QueryPointer().button_down) {
    // Comes before the flag is cleared. A release still on its way is then queued as usual,
    // whereas afterwards Collect would drop it as no change.
    CollectInput();
    queue.press.down = false;
  }
  // A release that is queued but not taken keeps the press open, so a tracking loop still gets to
  // see it. After the display is lost, only queued button events can keep it open.
  queue.state.button_down = (queue.press.down && !IsDisplayLost()) || PeekEvent(IsButtonEvent);
  return queue.state.button_down;
}

void ResetEventQueue() { TheQueue() = {}; }

}  // namespace internal

void PostEventToQueue(EventRef event, EventPriority priority) {
  if (!event) return;
  auto& events = internal::TheQueue().events;
  auto place = events.end();
  if (priority == EventPriority::kHigh) {
    place = events.begin();
  } else if (event->Is(kEventClassMouse, kEventMouseDown)) {
    // A press that is put back must still come before its own release.
    place = internal::FindEvent(internal::IsButtonEvent);
  }
  // The queue holds a reference of its own, so the caller keeps the one it has.
  events.emplace(place, RetainEvent(event));
}

std::optional<EventRecord> EventAvail(EventMask mask) {
  internal::CollectInput();
  // Peeks only: the event stays queued and the input state is unchanged. Events that the mask
  // excludes are passed over, not removed.
  return ConvertEventRefToEventRecord(internal::PeekEvent(
      [mask](Event& event) { return internal::ConvertEventInMask(&event, mask).has_value(); }));
}

bool CheckEventQueueForUserCancel() {
  internal::CollectInput();
  // Removes the first cancel event, wherever it stands in the queue, and leaves those before it. A
  // second call answers for the next one.
  return internal::TakeEvent([](Event& event) { return IsUserCancelEventRef(&event); }) != nullptr;
}

Point GetGlobalMouse() { return internal::GetFreshInputState().mouse; }
Point GetMouse() { return GlobalToLocal(GetGlobalMouse()); }
EventModifiers GetCurrentKeyModifiers() { return internal::GetFreshInputState().modifiers; }
// Reads the kept state and never asks the display, unlike GetCurrentKeyModifiers.
EventModifiers GetCurrentEventKeyModifiers() { return internal::GetInputState().modifiers; }

uint32_t GetDblTime() { return internal::kDoubleClickTicks; }
uint32_t GetCaretTime() { return internal::kCaretTicks; }
uint32_t LMGetKeyRepThresh() { return internal::kKeyRepeatTicks; }

}  // namespace platform
