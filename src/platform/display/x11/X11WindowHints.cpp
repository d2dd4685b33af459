// What a window and the window manager tell each other.
#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cerrno>

#include "platform/display/x11/DragProtocol.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Window.h"

namespace platform::display::x11 {
namespace {

// The fields of the Motif hints that count, the functions that they can allow, and the parts of the
// frame that they can ask for. Some window managers take the buttons only from the parts.
constexpr uint32_t kMotifHasFunctions = 1, kMotifHasDecorations = 2;
// The functions and the parts number alike things differently: resizing is 2 as a function, but
// its handles are 4 as a part. A bit of one set must not end up in the other's word.
constexpr uint32_t kMotifResize = 2, kMotifMove = 4, kMotifMinimize = 8, kMotifMaximize = 16,
                   kMotifClose = 32;
constexpr uint32_t kMotifBorder = 2, kMotifResizeHandles = 4, kMotifTitle = 8, kMotifMenu = 16,
                   kMotifMinimizeButton = 32, kMotifMaximizeButton = 64;

Atom WindowTypeOf(WindowRole role) {
  switch (role) {
    case WindowRole::kNormal:
    case WindowRole::kPlain:
      return Atom::kTypeNormal;
    case WindowRole::kDialog:
      return Atom::kTypeDialog;
    case WindowRole::kFloating:
      return Atom::kTypeUtility;
    case WindowRole::kMenuBar:
      return Atom::kTypeToolbar;
    case WindowRole::kPopup:
      return Atom::kTypePopupMenu;
    case WindowRole::kTooltip:
      return Atom::kTypeTooltip;
    case WindowRole::kOverlay:
      return Atom::kTypeDrag;
  }
  // The switch has no default, so that a compiler can warn of a role without a case. Only a value
  // that matches no case gets here.
  return Atom::kTypeNormal;
}

// These roles stay out of the taskbar, appear without taking the focus, and tell the window
// manager not to give them input.
bool IsAccessory(WindowRole role) {
  return role == WindowRole::kFloating || role == WindowRole::kMenuBar;
}

// The host's name, so that the desktop counts our windows among the host's own.
std::string GetWindowClass() {
  // WM_CLASS holds two strings, each with its own null: the instance, then the class. A program
  // called "editor" gives "editor", null, "Editor", null. Only a plain a to z is raised, whatever
  // the locale.
  const std::string instance = program_invocation_short_name;
  std::string name = instance;
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] += 'A' - 'a';
  return instance + '\0' + name + '\0';
}

}  // namespace

// Writes what follows from the role and the process; what depends on hints_ is left to SetHints. A
// window that is not managed gets only its type and class.
void X11Window::Introduce() {
  connection_.SetWords(xid_, atom(Atom::kType), XCB_ATOM_ATOM, {atom(WindowTypeOf(role_))});
  connection_.SetBytes(xid_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, GetWindowClass());
  if (!IsManaged()) return;

  // A process number means something only on its own machine, so the two properties go together.
  connection_.SetBytes(xid_, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, GetHostName());
  connection_.SetWords(xid_, atom(Atom::kProcessId), XCB_ATOM_CARDINAL,
                       {static_cast<uint32_t>(getpid())});
  connection_.SetWords(xid_, atom(Atom::kDragAware), XCB_ATOM_ATOM, {kDragVersion});
  std::vector<uint32_t> protocols{atom(Atom::kDeleteWindow)};
  // With the input hint off, this protocol makes the window manager ask a floating window to take
  // the focus itself. The menu bar has neither, so it is offered no focus at all.
  if (role_ == WindowRole::kFloating) protocols.push_back(atom(Atom::kTakeFocus));
  connection_.SetWords(xid_, atom(Atom::kProtocols), XCB_ATOM_ATOM, protocols);
  // A user time of zero keeps the focus where it is when the window appears.
  if (IsAccessory(role_)) connection_.SetWords(xid_, atom(Atom::kUserTime), XCB_ATOM_CARDINAL, {0});
  SendStrut();
}

// The menu bar keeps its strip of the screen, so that the desktop places nothing under it.
void X11Window::SendStrut() {
  if (role_ != WindowRole::kMenuBar) return;
  const Point corner = display_.layout().ToRoot(bounds_.TopLeft());
  // A negative number would turn into a huge one as an unsigned word: -5 would reserve 4294967291
  // pixels.
  const auto at_least_zero = [](int value) { return static_cast<uint32_t>(std::max(0, value)); };
  // The strut is measured from the top of the screen, so it reaches down to the bar's lower edge.
  // A bar at (0, 0) that is 1024 wide and 20 high gives top 20, left 0 and right 1023, as the
  // range includes its last pixel.
  const uint32_t top = at_least_zero(corner.v + bounds_.Height());
  const uint32_t left = at_least_zero(corner.h);
  const uint32_t right = at_least_zero(corner.h + bounds_.Width() - 1);
  connection_.SetWords(xid_, atom(Atom::kStrut), XCB_ATOM_CARDINAL, {0, 0, top, 0});
  // The order is left, right, top, bottom, then a start and an end for each of them. The range of
  // the top strip is therefore in the ninth and tenth words.
  connection_.SetWords(xid_, atom(Atom::kStrutPartial), XCB_ATOM_CARDINAL,
                       {0, 0, top, 0, 0, 0, 0, 0, left, right, 0, 0});
}

// The new hints are stored first, because the Send methods read hints_ and not the argument.
// Opacity and owner go out for unmanaged windows too, and only when they differ.
void X11Window::SetHints(const WindowHints& hints) {
  const WindowHints old = std::exchange(hints_, hints);
  // True when at least one of the fields differs. Until mapping is requested it is true
  // regardless, so that a window which is not urgent, say, still gets its input hints.
  const auto changed = [&](auto WindowHints::*... fields) {
    return !map_requested_ || ((old.*fields != hints.*fields) || ...);
  };
  if (old.opacity != hints.opacity) SendOpacity();
  if (old.owner != hints.owner) SendOwner();
  if (!IsManaged()) return;
  if (changed(&WindowHints::title)) SendTitle();
  if (changed(&WindowHints::urgent)) SendInputHints();
  if (changed(&WindowHints::modal)) SendState();
  if (changed(&WindowHints::minimum_size, &WindowHints::maximum_size, &WindowHints::minimizable)) {
    SendSizeHints();
    SendMotifHints();
  }
}

void X11Window::SendTitle() {
  connection_.SetBytes(xid_, atom(Atom::kName), atom(Atom::kUtf8String), hints_.title);
  connection_.SetBytes(xid_, XCB_ATOM_WM_NAME, atom(Atom::kUtf8String), hints_.title);
}

void X11Window::SendSizeHints() {
  const Point corner = display_.layout().ToRoot(bounds_.TopLeft());
  xcb_size_hints_t hints{};
  // True marks the position as the user's choice, which window managers are more ready to keep
  // than a program's.
  xcb_icccm_size_hints_set_position(&hints, true, corner.h, corner.v);
  xcb_icccm_size_hints_set_min_size(&hints, hints_.minimum_size.h, hints_.minimum_size.v);
  xcb_icccm_size_hints_set_max_size(&hints, hints_.maximum_size.h, hints_.maximum_size.v);
  // Positions are those of the content, whatever frame is put around it.
  xcb_icccm_size_hints_set_win_gravity(&hints, XCB_GRAVITY_STATIC);
  xcb_icccm_set_wm_normal_hints(connection_.get(), xid_, &hints);
}

void X11Window::SendInputHints() {
  // The hints are built from nothing each time, so urgency ends simply because its flag is left
  // out.
  xcb_icccm_wm_hints_t hints{};
  xcb_icccm_wm_hints_set_input(&hints, !IsAccessory(role_));
  xcb_icccm_wm_hints_set_normal(&hints);
  xcb_icccm_wm_hints_set_window_group(&hints, connection_.agent());
  if (hints_.urgent) xcb_icccm_wm_hints_set_urgency(&hints);
  xcb_icccm_set_wm_hints(connection_.get(), xid_, &hints);
}

// Equal minimum and maximum sizes mean a fixed size, without resizing or maximizing. A decorated
// window that can be resized and minimized sends {3, 62, 126, 0, 0}. An undecorated one sends 2 as
// its fields and 0 as its parts: that asks for no frame, and the functions do not count.
void X11Window::SendMotifHints() {
  uint32_t functions = kMotifMove | kMotifClose;
  uint32_t decorations = kMotifBorder | kMotifTitle | kMotifMenu;
  if (hints_.minimum_size != hints_.maximum_size) {
    functions |= kMotifResize | kMotifMaximize;
    decorations |= kMotifResizeHandles | kMotifMaximizeButton;
  }
  if (hints_.minimizable) {
    functions |= kMotifMinimize;
    decorations |= kMotifMinimizeButton;
  }
  const uint32_t fields =
      IsDecorated() ? kMotifHasFunctions | kMotifHasDecorations : kMotifHasDecorations;
  if (!IsDecorated()) decorations = 0;
  const xcb_atom_t name = atom(Atom::kMotifHints);
  connection_.SetWords(xid_, name, name, {fields, functions, decorations, 0, 0});
}

// The state is ours to write only until the window is mapped.
void X11Window::SendState() {
  if (map_requested_) {
    // The first word is the action, and modal fits it as it is: 1 adds the state, 0 removes it.
    // Skipping the taskbar needs no such message, since the role never changes.
    connection_.AskWindowManager(xid_, Atom::kState,
                                 {hints_.modal, atom(Atom::kStateModal), 0, kFromApplication});
    return;
  }
  std::vector<uint32_t> state;
  if (hints_.modal) state.push_back(atom(Atom::kStateModal));
  if (IsAccessory(role_)) state.push_back(atom(Atom::kStateSkipTaskbar));
  connection_.SetWords(xid_, atom(Atom::kState), XCB_ATOM_ATOM, state);
}

void X11Window::SendOwner() {
  // Without an owner the property goes away altogether, rather than naming window 0.
  if (hints_.owner == 0) {
    xcb_delete_property(connection_.get(), xid_, XCB_ATOM_WM_TRANSIENT_FOR);
  } else {
    xcb_icccm_set_wm_transient_for(connection_.get(), xid_, hints_.owner);
  }
}

void X11Window::SendOpacity() {
  // The product needs a double. As a float, UINT32_MAX would round up to 4294967296, and full
  // opacity would no longer fit in the word.
  connection_.SetWords(xid_, atom(Atom::kOpacity), XCB_ATOM_CARDINAL,
                       {Truncate<uint32_t>(double{hints_.opacity} * UINT32_MAX)});
}

// This only asks. minimized_ changes in ReadIconState, once the properties show the result.
// Mapping also brings an iconic window back; without a window manager nobody would answer the
// message, so the window is unmapped instead.
void X11Window::SetMinimized(bool minimized) {
  if (!minimized) {
    xcb_map_window(connection_.get(), xid_);
  } else if (connection_.HasWindowManager()) {
    connection_.AskWindowManager(xid_, Atom::kChangeIconState, {XCB_ICCCM_WM_STATE_ICONIC});
  } else {
    xcb_unmap_window(connection_.get(), xid_);
  }
}

void X11Window::NotePropertyChanged(xcb_atom_t name) {
  if (!IsDecorated()) return;
  if (name == atom(Atom::kFrameExtents)) ReadDecorations();
  if (name == atom(Atom::kIconState) || name == atom(Atom::kState)) ReadIconState();
}

void X11Window::ReadDecorations() {
  const std::vector<uint32_t> extents = connection_.GetWords(xid_, Atom::kFrameExtents);
  if (extents.size() < 4) return;
  // The property has the order left, right, top, bottom, so the indices cross: {1, 2, 24, 4} means
  // 24 at the top and 2 at the right. With fewer than four words the old decorations stay.
  const Insets decorations{.left = ToCoordinate(extents[0]),
                           .top = ToCoordinate(extents[2]),
                           .right = ToCoordinate(extents[1]),
                           .bottom = ToCoordinate(extents[3])};
  if (std::exchange(decorations_, decorations) != decorations) decorations_changed_ = true;
}

// A window on another desktop is iconic too, but not hidden.
void X11Window::ReadIconState() {
  // This request is under way while the other property is fetched, which saves waiting for two
  // round trips in turn.
  const auto icon_request = connection_.RequestProperty(xid_, atom(Atom::kIconState));
  const std::vector<uint32_t> state = connection_.GetWords(xid_, Atom::kState);
  const std::vector<uint32_t> icon = connection_.AwaitProperty(icon_request).Words();
  const bool minimized = !icon.empty() && icon[0] == XCB_ICCCM_WM_STATE_ICONIC &&
                         std::ranges::count(state, atom(Atom::kStateHidden)) > 0;
  // Either property can bring us here, and one minimizing may change both. Comparing with the last
  // known state keeps that to a single report.
  if (std::exchange(minimized_, minimized) != minimized) {
    display_.Report(WindowMinimized{id_, minimized});
  }
}

}  // namespace platform::display::x11
