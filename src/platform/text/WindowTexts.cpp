/*
 * Passes a window's text, wheel, middle-click and focus events on to its text objects. Text goes
 * to the object in focus alone, while the wheel and the middle click are offered to the objects
 * from last to first until one takes them. An answer of false becomes kEventNotHandledErr, which
 * leaves the event to other handlers.
 */
#include "platform/text/WindowTexts.h"

#include <algorithm>
#include <utility>

#include "platform/text/TextObject.h"

namespace platform::internal {

WindowTexts::WindowTexts(WindowRef window) {
  const auto install = [&](std::vector<EventTypeSpec> types, bool (WindowTexts::*take)(EventRef)) {
    // Each handler captures this object, so it must not outlive it; the destructor removes them
    // all.
    handlers_.push_back(InstallEventHandler(GetWindowEventTarget(window), std::move(types),
                                            [this, take](EventHandlerCallRef, EventRef event) {
                                              return (this->*take)(event) ? kNoErr
                                                                          : kEventNotHandledErr;
                                            }));
  };
  install({{kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
           {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}},
          &WindowTexts::OnText);
  install({{kEventClassMouse, kEventMouseWheelMoved}}, &WindowTexts::OnWheel);
  install({{kEventClassMouse, kEventMouseMiddleClicked}}, &WindowTexts::OnMiddleClick);
  install({{kEventClassWindow, kEventWindowFocusAcquired},
           {kEventClassWindow, kEventWindowFocusRelinquish}},
          &WindowTexts::OnKeyboardMoved);
}

WindowTexts::~WindowTexts() {
  for (const EventHandlerRef handler : handlers_) RemoveEventHandler(handler);
  // The member list is emptied before the first Attach, so the loop runs over a list of its own
  // even if detaching alters objects.
  for (const TXNObject object : std::exchange(objects, {})) object->Attach(nullptr);
}

bool WindowTexts::OnText(EventRef event) { return focus && focus->HandleTextEvent(event); }

bool WindowTexts::OnWheel(EventRef event) {
  return std::any_of(objects.rbegin(), objects.rend(),
                     [event](TXNObject object) { return object->HandleWheel(event); });
}

bool WindowTexts::OnMiddleClick(EventRef event) {
  return std::any_of(objects.rbegin(), objects.rend(),
                     [event](TXNObject object) { return object->HandleMiddleClick(event); });
}

// Other handlers want to hear of it too.
bool WindowTexts::OnKeyboardMoved(EventRef /*event*/) {
  if (focus) focus->KeyboardMoved();
  return false;
}

}  // namespace platform::internal
