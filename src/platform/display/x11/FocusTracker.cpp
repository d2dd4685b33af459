/*
 * Asks for the keyboard on behalf of our windows and follows where it goes. Request takes the
 * focus directly, asks the window manager, or waits until the window is mapped. Focus events
 * merely update focused_ and set changed_. GetSettleTime then says when Settle is due, and Settle
 * reports the final place once, however many stops there were on the way.
 */
#include "platform/display/x11/FocusTracker.h"

#include <sys/utsname.h>

#include "platform/display/x11/X11Window.h"

namespace platform::display::x11 {
namespace {

bool BelongsTo(const Connection& connection, xcb_window_t window, int32_t pid) {
  const std::vector<uint32_t> owner = connection.GetWords(window, Atom::kProcessId);
  if (owner.empty() || owner[0] != static_cast<uint32_t>(pid)) return false;
  // Process numbers are unique to one machine, so a window from another host must not match. One
  // that names no machine is taken as local.
  const std::string machine =
      connection.AwaitProperty(connection.RequestProperty(window, XCB_ATOM_WM_CLIENT_MACHINE))
          .bytes;
  if (!machine.empty() && machine != GetHostName()) return false;
  // Palettes and the like follow the window that they serve.
  return std::ranges::count(connection.GetWords(window, Atom::kState),
                            connection.atom(Atom::kStateSkipTaskbar)) == 0;
}

}  // namespace

std::string GetHostName() {
  utsname system{};
  uname(&system);
  return system.nodename;
}

void FocusTracker::Request(X11Window& window) {
  if (!window.CanHaveFocus()) return;
  requested_ = &window;
  settle_time_ = Display::SystemTime() + kWindowManagerPatience;
  // A hidden window can't take the focus. NoteMapped repeats the request once it is shown.
  waiting_for_map_ = window.IsShown() ? nullptr : &window;
  if (waiting_for_map_) return;

  const bool is_floating = window.role() == WindowRole::kFloating;
  // A floating window takes the focus itself when the program already has it, or when there is no
  // window manager to ask.
  if ((is_floating && focused_) || !connection_.HasWindowManager()) {
    Take(window.xid());
  } else {
    connection_.AskWindowManager(window.xid(), Atom::kActiveWindow,
                                 {kFromApplication, user_time_, focused_ ? focused_->xid() : 0});
  }
}

void FocusTracker::Take(xcb_window_t window, xcb_timestamp_t time) {
  xcb_set_input_focus(connection_.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window, time);
}

bool FocusTracker::ActivateProcess(int32_t pid) {
  const bool managed = connection_.HasWindowManager();
  const std::vector<xcb_window_t> windows = ListTopLevelWindows(managed);
  // The list runs from back to front, so searching it in reverse finds the front window first.
  const auto front = std::find_if(windows.rbegin(), windows.rend(), [&](xcb_window_t window) {
    return BelongsTo(connection_, window, pid);
  });
  if (front == windows.rend()) return false;
  if (managed) {
    connection_.AskWindowManager(*front, Atom::kActiveWindow, {kFromUser, connection_.FetchTime()});
  } else {
    const uint32_t mode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_.get(), *front, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    Take(*front);
  }
  return true;
}

// From back to front.
std::vector<xcb_window_t> FocusTracker::ListTopLevelWindows(bool managed) const {
  // Under a window manager the root's children are mostly its frames, so the clients come from the
  // list it maintains.
  if (managed) return connection_.GetWords(connection_.root(), Atom::kClientStack);
  const auto tree = connection_.Await(xcb_query_tree_reply,
                                      xcb_query_tree(connection_.get(), connection_.root()));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return {children, children + tree->children_len};
}

void FocusTracker::NoteMapped(X11Window& window) {
  if (waiting_for_map_ == &window) Request(window);
}

void FocusTracker::NoteClicked(X11Window& window) {
  // A click on another window overrides a request that is still under way.
  if (requested_ != &window) requested_ = nullptr;
  if (!focused_ && window.CanHaveFocus() && !connection_.HasWindowManager()) Take(window.xid());
}

void FocusTracker::NoteOffer(X11Window& window, xcb_timestamp_t time) {
  // With another of our windows focused, the offer is declined unless this window asked for the
  // focus.
  if (!focused_ || requested_ == &window) Take(window.xid(), time);
}

void FocusTracker::NoteChange(X11Window& window, const xcb_focus_in_event_t& event) {
  // A grab, such as that of our own menus, only borrows the keyboard.
  if (event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB ||
      event.detail == XCB_NOTIFY_DETAIL_POINTER) {
    return;
  }
  if (TypeOf(event) == XCB_FOCUS_IN) {
    focused_ = &window;
    changed_ = true;
  } else if (focused_ == &window) {
    Lose();
  }
}

void FocusTracker::Lose() {
  focused_ = nullptr;
  changed_ = true;
  // A new window gets 0.25 seconds to receive the focus before its loss is reported.
  settle_time_ = Display::SystemTime() + kWindowManagerPatience;
}

void FocusTracker::Forget(X11Window& window) {
  if (requested_ == &window) requested_ = nullptr;
  if (waiting_for_map_ == &window) waiting_for_map_ = nullptr;
  if (focused_ == &window) Lose();
}

double FocusTracker::GetSettleTime() const {
  if (!changed_) return kNever;
  // Say the focus goes from A to B on request. A's loss at 10.0 sets the time to 10.25; when B
  // gets the focus, the answer becomes 0 and the report is due at once. If B never gets it, the
  // report is due at 10.25.
  const bool has_arrived = focused_ && (!requested_ || requested_ == focused_);
  return has_arrived ? 0 : settle_time_;
}

void FocusTracker::Settle() {
  changed_ = false;
  // A request that was not fulfilled by now is given up, or it would delay later reports too.
  requested_ = nullptr;
  reports_.emplace_back(FocusChanged{focused_ ? focused_->id() : kNoWindow});
}

}  // namespace platform::display::x11
