// The inside of a window, and what the files of this folder do with it.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/display/Display.h"
#include "platform/draw/Port.h"
#include "platform/windows/EventData.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace internal {

// A window on the display, and what the display has been told about it.
struct OnScreen {
  std::unique_ptr<display::NativeWindow> native;
  Rect bounds;
  std::optional<display::WindowHints> hints;
  std::optional<std::vector<Rect>> shape;
  std::optional<Rect> text_caret;
  bool minimized = false;
  Region exposed;  // To be sent again, in the native window's coordinates.
};

// What the frame that we draw shows. It is painted again when this changes.
struct FrameLook {
  Rect size;
  std::u16string title;
  WindowAttributes attributes = 0;
  bool hilited = false;
  WindowPartCode pressed_part = kInDesk;

  friend bool operator==(const FrameLook&, const FrameLook&) = default;
};

}  // namespace internal

// Whoever sends a window an event holds a share of it, and looks at `disposed` afterwards.
struct Window : std::enable_shared_from_this<Window> {
  display::WindowId id = display::kNoWindow;
  WindowClass window_class = kDocumentWindowClass;
  WindowAttributes attributes = 0;
  std::optional<WindowDefinition> definition;
  uint64_t foreign_id = 0;
  bool disposing = false;
  bool disposed = false;

  std::u16string title;
  bool modified = false;
  float alpha = 1;
  RGBColor content_color = kWhite;
  std::weak_ptr<Window> owner;
  std::weak_ptr<Window> front_when_shown;

  WindowGroupRef group = WindowGroupRef::kDocument;
  bool visible = false;
  bool active = false;
  bool hilited = false;
  bool collapsed = false;
  // Moments of one count, which tell what came first. 0 stands for never.
  uint64_t shown_since = 0;
  uint64_t modal_since = 0;
  bool shown_over_modal = false;

  Rect bounds;
  Point minimum_size = MakePoint(64, 32);
  Point maximum_size = MakePoint(INT16_MAX, INT16_MAX);
  Rect user_bounds;      // Before it was zoomed out.
  Rect standard_bounds;  // After that.
  display::Insets decorations = display::kDefaultDecorations;
  display::Insets custom_border;
  std::optional<Region> shape;  // Of the structure, in window coordinates.

  std::unique_ptr<Port> port;
  Region update_region;
  bool update_is_due = false;

  std::unique_ptr<Port> frame_port;
  internal::FrameLook frame_look;
  WindowPartCode pressed_part = kInDesk;

  std::unique_ptr<EventTarget> target;
  std::weak_ptr<EventTarget::State> focus_target;
  std::optional<Rect> text_caret;
  std::vector<std::pair<std::type_index, std::unique_ptr<WindowAttachment>>> attachments;
  std::optional<internal::OnScreen> on_screen;
};

namespace internal {

// ---- Windows.cpp ----

enum class FrameStyle { kNone, kDesktop, kOwnTitleBar, kCustom };
enum class Activation { kNever, kIndependent, kExclusive };

struct WindowTraits {
  WindowClass window_class;
  WindowGroupRef group;
  FrameStyle frame;
  Activation activation;
  display::WindowRole role;
};
WindowTraits TraitsOf(const Window& window);
inline bool IsDialog(const Window& window) {
  return TraitsOf(window).group == WindowGroupRef::kModal;
}

// The owner, else the window that a dialog or a floating window was shown over. May be null.
std::shared_ptr<Window> GetEffectiveOwner(const Window& window);

OwnedEvent NewWindowEvent(Window& window, EventKind kind);
// A window event with the parameters of a mouse event.
OwnedEvent NewWindowEvent(Window& window, EventKind kind, const Event& mouse_event);
// Both decline for a window that has been disposed of.
OSStatus SendToWindow(Window& window, EventRef event);
OSStatus SendWindowEvent(Window& window, EventKind kind);

// ---- WindowOrder.cpp ----

// All windows, hidden ones too, from front to back.
const std::vector<std::shared_ptr<Window>>& GetWindowOrder();
// A new window goes in front of the others of its group.
void AddToWindowOrder(std::shared_ptr<Window> window);
void RemoveFromWindowOrder(const Window& window);
// Null for anything but a valid window.
std::shared_ptr<Window> LockWindow(WindowRef ref);
std::shared_ptr<Window> FindWindowById(display::WindowId id);
// Sorts again after a window's level has changed.
void SortWindowsByGroup();
// The clicked window that the desktop named is forgotten when the order changes.
void NoteWindowOrderChanged();
// The desktop has the last word on the order: FindWindow answers this window for this point.
void NoteWindowUnderMouse(display::WindowId id, Point global);
uint64_t NextMoment();

// ---- WindowActivation.cpp ----

Window* GetModalWindow();
// Whether a modal state, or a dialog that was shown later, keeps the user from a window.
bool IsCoveredByDialog(Window& window);
void SetApplicationActive(bool active);
bool IsUserAttentionWanted();
// To be called when a window has been shown or hidden.
void NoteVisibilityChanged(Window& window);
void NoteClickInWindow(WindowRef window);
// Unless the program has chosen otherwise by now, activates the front window in place of one that
// has gone, and gives the focus back to the active window after a click in it.
void SettleActivation();

// ---- WindowGeometry.cpp ----

inline bool HaveSameSize(const Rect& a, const Rect& b) {
  return a.Width() == b.Width() && a.Height() == b.Height();
}
// `cause` holds the attributes of the bounds-changed event that tell why.
void SetContentBounds(Window& window, const Rect& bounds, uint32_t cause = 0, bool update = true);
// Asks the window's handlers for its size limits.
void RefreshSizeLimits(Window& window);

// ---- WindowFrame.cpp ----

display::Insets GetFrameInsets(const Window& window);
// What our own pixels cover, in global coordinates, and the way back to the content.
Rect GetNativeBounds(const Window& window);
Rect ContentBoundsFor(const Window& window, const Rect& native_bounds);
Region GetStructureRegion(const Window& window);
WindowPartCode HitTestWindow(Window& window, Point global);
// Brings the frame's port up to date. The window has none unless we draw its frame.
void PaintFrame(Window& window);

// ---- WindowUpdates.cpp ----

void EraseContent(Window& window, const Region& area);
void Invalidate(Window& window, const Region& area);

// ---- WindowPresenter.cpp ----

// As FlushWindows, also while screen updates are disabled.
void PresentWindows();
// Takes a window off the display: now, or with `may_defer` when screen updates are enabled.
void WithdrawWindow(Window& window, bool may_defer);
void WithdrawAllWindows();
// Notes that the display has given a window the keyboard. False when that only carried out an
// older request of ours, which the next flush overtakes.
bool NoteDisplayFocus(const Window& window);

// ---- StandardWindowHandler.cpp ----

void InstallStandardWindowHandler(Window& window);

}  // namespace internal
}  // namespace platform
