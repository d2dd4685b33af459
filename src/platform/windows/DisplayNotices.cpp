// What the toolbox does when the desktop has changed something.
#include "platform/windows/EventLoop.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/ForeignDrags.h"
#include "platform/windows/HelpTags.h"
#include "platform/windows/KeyMap.h"
#include "platform/windows/WindowData.h"

namespace platform::internal {
namespace {

// Takes over a move or resize made by the desktop. The window's content follows it, between a
// started and a completed event.
void Serve(const display::WindowConfigured& change) {
  const auto window = FindWindowById(change.window);
  if (!window || !window->on_screen) return;
  OnScreen& on_screen = *window->on_screen;
  window->decorations = on_screen.native->GetDecorations();
  // A change of ours that has not been sent yet is newer than this one.
  const bool overtaken = on_screen.bounds != GetNativeBounds(*window);
  // Bounds equal to those already recorded bring no news, such as the echo of a change sent from
  // here.
  if (overtaken || change.bounds == on_screen.bounds) return;
  // A change of size counts as a resize even if the origin moved too. Going from 100 by 80 at (10,
  // 10) to the same size at (30, 10) is a drag.
  const bool resized = !HaveSameSize(change.bounds, on_screen.bounds);
  // Recorded before any event goes out, so that handlers and SetContentBounds already find the
  // bounds the desktop has given.
  on_screen.bounds = change.bounds;

  SendWindowEvent(*window, resized ? kEventWindowResizeStarted : kEventWindowDragStarted);
  SetContentBounds(*window, ContentBoundsFor(*window, change.bounds),
                   resized ? kWindowBoundsChangeUserResize : kWindowBoundsChangeUserDrag);
  SendWindowEvent(*window, resized ? kEventWindowResizeCompleted : kEventWindowDragCompleted);
}

void Serve(const display::WindowExposed& exposure) {
  const auto window = FindWindowById(exposure.window);
  // Only adds to the exposed area and draws nothing here, so several exposures join into one
  // region.
  if (window && window->on_screen) window->on_screen->exposed |= Region(exposure.area);
}

void Serve(const display::WindowMinimized& change) {
  const auto window = FindWindowById(change.window);
  if (!window || !window->on_screen || TraitsOf(*window).frame != FrameStyle::kDesktop) return;
  window->on_screen->minimized = change.minimized;
  CollapseWindow(window.get(), change.minimized);
}

// Closes a dialog by way of its close key. The dialog gets the user focus first, because the key
// events in the queue name no window.
void Cancel(Window& dialog) {
  SetUserFocusWindow(&dialog);
  using Action = display::KeyChanged::Action;
  for (const Action action : {Action::kDown, Action::kUp}) {
    PostEventToQueue(NewKeyEvent({.action = action, .key = kDialogCloseKey}).get());
  }
}

void Serve(const display::CloseRequested& request) {
  const auto window = FindWindowById(request.window);
  if (!window || !window->visible) return;
  const bool closable = window->attributes & kWindowCloseBoxAttribute;
  // The order of the tests matters. A window under a dialog only beeps, even if it has a close
  // box; a dialog, or a modal window without a close box, is cancelled; another window with a
  // close box gets the close event. Any other request is ignored.
  if (IsCoveredByDialog(*window)) {
    SysBeep();
  } else if (IsDialog(*window) || (!closable && window->modal_since != 0)) {
    Cancel(*window);
  } else if (closable) {
    SendWindowEvent(*window, kEventWindowClose);
  }
}

void Serve(const display::FocusChanged& change) {
  const bool is_ours = change.window != display::kNoWindow;
  // The application's state changes even when no window is found below, as when the focus went to
  // another program.
  SetApplicationActive(is_ours);
  if (!is_ours) HMHideTag();
  const auto window = FindWindowById(change.window);
  if (!window || !window->visible) return;
  // If this window should not have the keyboard, the next flush hands it on.
  if (!NoteDisplayFocus(*window)) return;
  // Selects the window only if it is not yet active and no dialog covers it, so a focus change
  // cannot bring it past its dialog.
  if (TraitsOf(*window).activation == Activation::kExclusive && !window->active &&
      !IsCoveredByDialog(*window)) {
    SelectWindow(window.get());
  }
}

void Serve(const display::ScreensChanged&) {
  // Walks a copy, since a handler of the constrain event may reorder or close windows.
  for (const auto& window : std::vector(GetWindowOrder())) {
    if (!window->visible) continue;
    const std::vector<Screen> screens = GetScreens();
    const Screen screen = GetScreenFor(window->bounds);
    // Finds the position of the window's screen in the list, 1 for the second. This relies on
    // GetScreenFor answering one of the screens in GetScreens.
    uint32_t index = 0;
    while (screens[index].bounds != screen.bounds) ++index;
    const OwnedEvent event = NewWindowEvent(*window, kEventWindowConstrain);
    SetEventParameter(event.get(), kEventParamDevice, kParamTypeUInt32, index);
    SetEventParameter(event.get(), kEventParamAvailableBounds, kParamTypeRect, screen.available);
    SendToWindow(*window, event.get());
  }
}

void Serve(const display::DragChanged& change) { ServeForeignDrag(change); }

}  // namespace

void ServeNotices() {
  // Takes one notice at a time until none is left, so those that arrive while another is served
  // are handled in the same call.
  while (const std::optional<display::DisplayEvent> notice = TakeNotice()) {
    // The choice of Serve is made at compile time. A new kind of notice needs an overload above
    // this function, or it is dropped without an error.
    std::visit(
        [](const auto& report) {
          // The other reports are input, which never becomes a notice.
          if constexpr (requires { Serve(report); }) Serve(report);
        },
        *notice);
  }
}

}  // namespace platform::internal
