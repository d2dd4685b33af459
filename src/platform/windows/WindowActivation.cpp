// Which window is active, which has the keyboard, and which ones a modal window blocks.
#include <algorithm>

#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

// The windows are held weakly, so that remembering one does not keep it alive. `chosen` is an
// explicit wish for the focus, while `clicked` waits for SettleActivation.
struct Focus {
  bool application_is_active = true;
  bool attention_wanted = false;
  bool successor_needed = false;
  std::weak_ptr<Window> chosen;
  std::weak_ptr<Window> clicked;
  std::weak_ptr<Window> announced;  // The window that was last told that it has the focus.
};

Focus& TheFocus() { return Global<Focus, kKeptForEver>(); }

bool CanHaveFocus(WindowRef window) {
  return window && window->visible && !window->collapsed &&
         TraitsOf(*window).activation != Activation::kNever && !IsWindowBlockedByModalState(window);
}

void AnnounceFocus() {
  const auto current = LockWindow(GetUserFocusWindow());
  const auto previous = TheFocus().announced.lock();
  if (current == previous) return;
  // Noted before the events are sent, so that a handler which moves the focus compares with the
  // new state.
  TheFocus().announced = current;
  if (previous) SendWindowEvent(*previous, kEventWindowFocusRelinquish);
  // If the handler of the previous window moved the focus on, that nested call has already told
  // the right window.
  if (current && current == TheFocus().announced.lock()) {
    SendWindowEvent(*current, kEventWindowFocusAcquired);
  }
}

void SetActive(Window& window, bool active) {
  // Events go out only for a real change.
  if (window.disposed || std::exchange(window.active, active) == active) return;
  // Independent windows, such as may be active beside others, keep the highlight they were given.
  if (TraitsOf(window).activation == Activation::kExclusive) window.hilited = active;
  SendWindowEvent(window, active ? kEventWindowActivated : kEventWindowDeactivated);
}

}  // namespace

Window* GetModalWindow() {
  Window* innermost = nullptr;
  for (const auto& window : GetWindowOrder()) {
    // The latest modal state wins: of two visible windows with moments 5 and 9, the second is
    // returned. Windows that are not modal have 0 and never pass.
    if (window->visible && window->modal_since > (innermost ? innermost->modal_since : 0)) {
      innermost = window.get();
    }
  }
  return innermost;
}

// The modal window itself is exempt from the second test, so a dialog shown after it does not
// count as covering it.
bool IsCoveredByDialog(Window& window) {
  return IsWindowBlockedByModalState(&window) ||
         (&window != GetModalWindow() &&
          std::ranges::any_of(GetWindowOrder(), [&window](const auto& other) {
            return other->visible && IsDialog(*other) && other->shown_since > window.shown_since;
          }));
}

void SetApplicationActive(bool active) {
  if (std::exchange(TheFocus().application_is_active, active) == active) return;
  if (active) TheFocus().attention_wanted = false;
  // Posted, not sent, so handlers do not run inside this call.
  PostEventToQueue(
      NewEvent(kEventClassApplication, active ? kEventAppActivated : kEventAppDeactivated).get());
}

bool IsUserAttentionWanted() { return TheFocus().attention_wanted; }

void NoteVisibilityChanged(Window& window) {
  if (!window.visible && TraitsOf(window).activation != Activation::kNever) {
    // Only noted here. SettleActivation picks the successor, which gives the program time to
    // activate a window of its own choice.
    TheFocus().successor_needed = true;
    if (TheFocus().chosen.lock().get() == &window) TheFocus().chosen.reset();
  }
  AnnounceFocus();
}

void NoteClickInWindow(WindowRef window) { TheFocus().clicked = LockWindow(window); }

void SettleActivation() {
  const auto clicked = std::exchange(TheFocus().clicked, {}).lock();
  // A click counts only if its window is still the active one. This takes the focus back from,
  // say, a floating window that was chosen before.
  if (clicked && clicked.get() == ActiveNonFloatingWindow()) SetUserFocusWindow(clicked.get());
  if (!std::exchange(TheFocus().successor_needed, false)) return;
  if (!IsWindowVisible(ActiveNonFloatingWindow())) ActivateWindow(FrontNonFloatingWindow(), true);
}

// Falls back from the focused part to the window's own target once that part is gone, and to the
// application when no window can have the focus.
std::shared_ptr<EventTarget::State> GetFocusedTargetState() {
  const WindowRef window = GetUserFocusWindow();
  if (!window) return GetApplicationEventTarget()->state();
  const auto focus = window->focus_target.lock();
  return focus ? focus : window->target->state();
}

}  // namespace internal

using internal::Activation;
using internal::LockWindow;
using internal::TheFocus;

void ActivateWindow(WindowRef ref, bool activate) {
  const auto window = LockWindow(ref);
  if (!window || window->foreign_id != 0) return;
  const Activation activation = internal::TraitsOf(*window).activation;
  if (activation == Activation::kNever) return;

  if (activate) {
    // The wish is stored before events are sent, so handlers already see it. It also overrides a
    // click that has not been settled.
    TheFocus().chosen = window;
    TheFocus().clicked.reset();
  } else if (TheFocus().chosen.lock() == window) {
    TheFocus().chosen.reset();
  }
  if (activate && activation == Activation::kExclusive) {
    // The previous window is deactivated first, so that two exclusive windows are not active at
    // once.
    const auto previous = LockWindow(ActiveNonFloatingWindow());
    if (previous && previous != window) internal::SetActive(*previous, false);
    // A handler of the previous window may have activated yet another.
    if (ActiveNonFloatingWindow() && !window->active) return;
  }
  internal::SetActive(*window, activate);
  if (activate) internal::RefreshSizeLimits(*window);
  internal::AnnounceFocus();
}

bool IsWindowActive(WindowRef window) { return IsValidWindowPtr(window) && window->active; }

WindowRef ActiveNonFloatingWindow() {
  for (const auto& window : internal::GetWindowOrder()) {
    if (window->active && internal::TraitsOf(*window).activation == Activation::kExclusive) {
      return window.get();
    }
  }
  return nullptr;
}

void HiliteWindow(WindowRef window, bool hilite) {
  // Changes only the look. Neither the active state nor the focus follows, and no event is sent.
  if (IsValidWindowPtr(window)) window->hilited = hilite;
}

bool IsWindowHilited(WindowRef window) { return IsValidWindowPtr(window) && window->hilited; }

WindowRef GetUserFocusWindow() {
  // An explicit choice comes first, then the active window, then the front one. A choice that is
  // blocked or collapsed is passed over but kept, so it gets the focus back when it can have it
  // again.
  for (const WindowRef candidate :
       {TheFocus().chosen.lock().get(), ActiveNonFloatingWindow(), FrontNonFloatingWindow()}) {
    if (internal::CanHaveFocus(candidate)) return candidate;
  }
  for (const auto& window : internal::GetWindowOrder()) {
    if (internal::CanHaveFocus(window.get())) return window.get();
  }
  return nullptr;
}

// Null drops the choice, and the focus falls back to the active window.
void SetUserFocusWindow(WindowRef window) {
  TheFocus().chosen = LockWindow(window);
  TheFocus().clicked.reset();
  internal::AnnounceFocus();
}

void SetWindowFocusTarget(WindowRef window, EventTargetRef target) {
  if (IsValidWindowPtr(window)) window->focus_target = target ? target->state() : nullptr;
}

OSStatus BeginAppModalStateForWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return kInvalidWindowRefErr;
  // Set before the window is selected, so the others are blocked by the time that events go out.
  window->modal_since = internal::NextMoment();
  SelectWindow(window);
  return kNoErr;
}

OSStatus EndAppModalStateForWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return kInvalidWindowRefErr;
  // Ending a state that was not begun changes nothing else.
  if (std::exchange(window->modal_since, 0) == 0) return kParamErr;
  // With nested modal states the marks stay until the last one ends. They are cleared before the
  // sort below.
  if (!internal::GetModalWindow()) {
    for (const auto& other : internal::GetWindowOrder()) other->shown_over_modal = false;
  }
  internal::SortWindowsByGroup();
  internal::AnnounceFocus();
  return kNoErr;
}

bool IsWindowBlockedByModalState(WindowRef window) {
  const Window* modal = internal::GetModalWindow();
  return modal && window != modal && IsValidWindowPtr(window) &&
         internal::TraitsOf(*window).activation != Activation::kNever &&
         window->shown_since < std::max(modal->modal_since, modal->shown_since);
}

bool IsApplicationActive() { return TheFocus().application_is_active; }

void RequestUserAttention(bool wanted) { TheFocus().attention_wanted = wanted; }

}  // namespace platform
