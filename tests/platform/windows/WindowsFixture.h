/*
 * Gives the window tests a scripted user, windows that are owned until the test ends, and handlers
 * that are removed before those windows go. A test creates or opens windows, installs handlers
 * that often write to the shared log, lets the user act, and then reads the log, the desktop or
 * the events that nobody handled.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/windows/Windows.h"
#include "support/ScriptedUser.h"

namespace platform {

using test::In;
using test::Key;
using testing::ElementsAre;
using testing::IsEmpty;

// The edges are left, top, right and bottom, so both windows are 200 by 100. They share the area
// from (250, 150) to (300, 200).
inline constexpr Rect kFirstBounds = MakeRect(100, 100, 300, 200);
inline constexpr Rect kSecondBounds = MakeRect(250, 150, 450, 250);  // Overlaps the first.

class WindowsFixture : public testing::Test {
 protected:
  // Handlers go in the body, before the members are destroyed: many capture locals of the test by
  // reference, and those are gone by now if closing a window should still send events.
  ~WindowsFixture() override {
    for (const EventHandlerRef handler : handlers_) RemoveEventHandler(handler);
  }

  WindowRef Create(WindowClass window_class = kDocumentWindowClass,
                   const Rect& bounds = kFirstBounds, WindowAttributes attributes = 0) {
    // The vector keeps the ownership; callers get a plain reference that they must not release as
    // an owner.
    return windows_.emplace_back(CreateNewWindow(window_class, attributes, bounds)).get();
  }

  // A window that is on the screen and has had its first update.
  WindowRef Open(WindowClass window_class = kDocumentWindowClass, const Rect& bounds = kFirstBounds,
                 WindowAttributes attributes = 0) {
    const WindowRef window = Create(window_class, bounds, attributes);
    ShowWindow(window);
    // Without this the content would still count as damaged, and a test that counts update events
    // or damaged pixels would see the opening too.
    ValidWindowRect(window, GetWindowPortBounds(window));
    FlushWindows();
    return window;
  }

  // Installs a handler for the length of the test.
  EventHandlerRef On(EventTargetRef target, EventTypeSpec type,
                     std::function<void(EventRef)> action, OSStatus answer = kEventNotHandledErr) {
    // The action runs first and the answer is fixed beforehand. The default, kEventNotHandledErr,
    // lets a test listen while the event goes on to its usual handling; kNoErr ends it here.
    return handlers_.emplace_back(
        InstallEventHandler(target, {type}, [=](EventHandlerCallRef, EventRef event) {
          action(event);
          return answer;
        }));
  }

  EventHandlerRef On(WindowRef window, EventKind kind, std::function<void(EventRef)> action,
                     OSStatus answer = kEventNotHandledErr) {
    return On(GetWindowEventTarget(window), {kEventClassWindow, kind}, std::move(action), answer);
  }

  std::function<void(EventRef)> Log(std::string entry) {
    return [this, entry](EventRef) { log.push_back(entry); };
  }

  std::vector<EventRecord> Unhandled(EventWhat what) {
    std::vector<EventRecord> events = user.TakeUnhandledEvents();
    // Events of other kinds in the batch are thrown away, so a test that needs two kinds has to
    // look at the batch itself.
    std::erase_if(events, [what](const EventRecord& event) { return event.what != what; });
    return events;
  }

  static void Paint(WindowRef window, const Rect& rect, uint32_t rgb) {
    // The scope makes the window's port current just for this painting; rect is in the window's
    // local coordinates.
    const PortScope port(GetWindowPort(window));
    RGBForeColor(MakeColor(rgb));
    PaintRect(rect);
  }

  // Declared before the windows and therefore destroyed after them.
  test::ScriptedUser user;
  std::vector<std::string> log;

 private:
  std::vector<OwnedWindow> windows_;
  std::vector<EventHandlerRef> handlers_;
};

}  // namespace platform
