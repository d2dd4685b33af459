// Windows: their life, order, activation, geometry and updates.
//
// Bounds are those of the content, in global coordinates, unless a call says otherwise. Every call
// is harmless for null or a window that has been disposed of.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/draw/Theme.h"
#include "platform/windows/Events.h"
#include "platform/windows/Screens.h"

namespace platform {

enum WindowClass : uint32_t {
  kAlertWindowClass = 1,
  kModalWindowClass = 3,
  kMovableModalWindowClass = 4,
  kFloatingWindowClass = 5,
  kDocumentWindowClass = 6,
  kUtilityWindowClass = 8,
  kHelpWindowClass = 10,  // Frameless; the mouse passes through it.
  kToolbarWindowClass = 12,
  kOverlayWindowClass = 14,  // Frameless, transparent until drawn in; the mouse passes through it.
  kSimpleWindowClass = 18,   // Frameless.
  // For menus: frameless, never active. While one is shown all the input of the desktop comes to
  // this program, clicks outside its windows too.
  kPopupWindowClass = 100,
  kMenuBarWindowClass = 101,  // Frameless, never active. FindWindow answers kInMenuBar for it.
};

using WindowAttributes = uint32_t;
inline constexpr WindowAttributes kWindowNoAttributes = 0;
inline constexpr WindowAttributes kWindowCloseBoxAttribute = 0x1;
inline constexpr WindowAttributes kWindowFullZoomAttribute = 0x6;
inline constexpr WindowAttributes kWindowCollapseBoxAttribute = 0x8;
inline constexpr WindowAttributes kWindowResizableAttribute = 0x10;
inline constexpr WindowAttributes kWindowSideTitlebarAttribute = 0x20;
inline constexpr WindowAttributes kWindowOpaqueForEventsAttribute = 0x40000;
// Clicks activate, drag, resize, zoom, collapse and close the window without the program's help.
inline constexpr WindowAttributes kWindowStandardHandlerAttribute = 0x2000000;
inline constexpr WindowAttributes kWindowLiveResizeAttribute = 0x10000000;
inline constexpr WindowAttributes kWindowNoConstrainAttribute = 0x80000000;

enum WindowRegionCode : uint16_t {
  kWindowTitleBarRgn = 0,
  kWindowCloseBoxRgn = 2,
  kWindowZoomBoxRgn = 3,
  kWindowDragRgn = 5,
  kWindowGrowRgn = 6,
  kWindowCollapseBoxRgn = 7,
  kWindowStructureRgn = 32,
  kWindowContentRgn = 33,  // While the window is collapsed it is empty, but keeps its bounds.
  kWindowUpdateRgn = 34,
};

enum WindowPartCode : int16_t {
  kInDesk = 0,
  kInMenuBar = 1,
  kInContent = 3,
  kInDrag = 4,
  kInGrow = 5,
  kInGoAway = 6,
  kInZoomIn = 7,
  kInZoomOut = 8,
  kInCollapseBox = 11,
  kInProxyIcon = 12,
  kInStructure = 15,
};

// ---- Life ----

// Answers a hidden window, or null when there is no display (kNoDisplayErr).
WindowRef CreateNewWindow(WindowClass window_class, WindowAttributes attributes,
                          const Rect& bounds);

// Takes the place of the standard frame. What the structure adds to the content is a plain border.
struct WindowDefinition {
  // Fills in the structure or the content region, in global coordinates.
  std::function<OSStatus(WindowRef, WindowRegionCode, RgnHandle)> get_region;
  std::function<WindowPartCode(WindowRef, Point global)> hit_test;
};
WindowRef CreateCustomWindow(WindowDefinition definition, WindowClass window_class,
                             WindowAttributes attributes, const Rect& bounds);

// Stands for a window of the host's own toolkit, given by its X id. It has bounds and can own our
// windows; it is never shown, hit or drawn by us. Null when there is no such window.
WindowRef WrapForeignWindow(uint64_t native_id);

void DisposeWindow(WindowRef window);
bool IsValidWindowPtr(WindowRef window);

struct WindowDisposer {
  void operator()(WindowRef window) const { DisposeWindow(window); }
};
using OwnedWindow = std::unique_ptr<Window, WindowDisposer>;

// ---- Properties ----

WindowClass GetWindowClass(WindowRef window);
WindowAttributes GetWindowAttributes(WindowRef window);
OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes set, WindowAttributes clear);

std::u16string GetWindowTitle(WindowRef window);
void SetWindowTitle(WindowRef window, std::u16string_view title);
// The desktop shows a mark before the title of a modified window.
void SetWindowModified(WindowRef window, bool modified);
bool IsWindowModified(WindowRef window);
void SetWindowAlpha(WindowRef window, float alpha);
float GetWindowAlpha(WindowRef window);
// The colour that erases the window. With `redraw` the whole content is invalidated.
void SetWindowContentColor(WindowRef window, const RGBColor& color, bool redraw = false);
RGBColor GetWindowContentColor(WindowRef window);
void SetThemeWindowBackground(WindowRef window, ThemeBrush brush, bool redraw = false);
// The desktop keeps a window above its owner. Without one a dialog belongs to the window that was
// in front when it was shown.
void SetWindowOwner(WindowRef window, WindowRef owner);

GrafPtr GetWindowPort(WindowRef window);
WindowRef GetWindowFromPort(GrafPtr port);
void SetPortWindowPort(WindowRef window);
// Window coordinates start at the content's top left corner, whatever the port's origin is.
Rect GetWindowPortBounds(WindowRef window);
Point WindowToGlobal(WindowRef window, Point local);
Point GlobalToWindow(WindowRef window, Point global);

EventTargetRef GetWindowEventTarget(WindowRef window);

// What another manager keeps for a window. It is destroyed with the window, after the closed event
// and while the window is still valid; the one attached last goes first.
class WindowAttachment {
 public:
  virtual ~WindowAttachment() = default;
};

WindowAttachment* GetWindowAttachment(WindowRef window, std::type_index key);
// Replaces what the key held. Null removes it.
void SetWindowAttachment(WindowRef window, std::type_index key,
                         std::unique_ptr<WindowAttachment> attachment);

template <typename Attachment>
Attachment* GetWindowAttachment(WindowRef window) {
  return static_cast<Attachment*>(GetWindowAttachment(window, typeid(Attachment)));
}

// Attaches a new Attachment(arguments...). Null for an invalid window.
template <typename Attachment, typename... Arguments>
Attachment* AttachToWindow(WindowRef window, Arguments&&... arguments) {
  SetWindowAttachment(window, typeid(Attachment),
                      std::make_unique<Attachment>(std::forward<Arguments>(arguments)...));
  return GetWindowAttachment<Attachment>(window);
}

// ---- Showing and order ----

// A shown window reaches the screen with the next flush or wait, so it can be painted first.
void ShowHide(WindowRef window, bool show);  // Leaves the activation alone.
void ShowWindow(WindowRef window);           // Activates it if it is the front window.
void HideWindow(WindowRef window);           // Activates the next window if it was active.
bool IsWindowVisible(WindowRef window);

// Windows are ordered within groups, which lie above one another in this order.
enum class WindowGroupRef {
  kDocument,
  kToolbar,
  kFloating,
  kModal,
  kUtility,
  kMenuBar,
  kPopup,
  kHelp,
  kOverlay
};
WindowGroupRef GetWindowGroupOfClass(WindowClass window_class);
WindowGroupRef GetWindowGroup(WindowRef window);
void SetWindowGroup(WindowRef window, WindowGroupRef group);

void BringToFront(WindowRef window);
void SelectWindow(WindowRef window);  // Brings it to the front and activates it.

std::vector<WindowRef> GetVisibleWindows();  // From front to back.
WindowRef FrontNonFloatingWindow();
WindowRef GetNextWindowOfClass(WindowRef window, WindowClass window_class, bool must_be_visible);

struct WindowHit {
  WindowPartCode part = kInDesk;
  WindowRef window = nullptr;
};
WindowHit FindWindow(Point global);
WindowHit FindWindowOfClass(Point global, WindowClass window_class);

// ---- Activation and focus ----

// One window that does not float is active at a time. Floating windows are active each on its own.
void ActivateWindow(WindowRef window, bool activate);
bool IsWindowActive(WindowRef window);
WindowRef ActiveNonFloatingWindow();
void HiliteWindow(WindowRef window, bool hilite);  // Only how the frame looks.
bool IsWindowHilited(WindowRef window);

// The window that gets the keys: the chosen one until it is hidden or another is activated, else
// the active one. Null chooses none.
WindowRef GetUserFocusWindow();
void SetUserFocusWindow(WindowRef window);
// Where the window's keys go first, such as its focused control. The target's parents should lead
// to the window's. Null for none.
void SetWindowFocusTarget(WindowRef window, EventTargetRef target);

// While the window is visible, clicks in windows that were shown before only beep. States nest.
OSStatus BeginAppModalStateForWindow(WindowRef window);
OSStatus EndAppModalStateForWindow(WindowRef window);
bool IsWindowBlockedByModalState(WindowRef window);

// Holds an app-modal state for a scope. Null holds none.
class AppModalScope {
 public:
  explicit AppModalScope(WindowRef window) : window_(window) {
    if (window_) BeginAppModalStateForWindow(window_);
  }
  AppModalScope(const AppModalScope&) = delete;
  AppModalScope& operator=(const AppModalScope&) = delete;
  ~AppModalScope() {
    if (window_) EndAppModalStateForWindow(window_);
  }

 private:
  WindowRef window_;
};

// Asks the desktop to draw the user's attention to the program, or stops asking.
void RequestUserAttention(bool wanted);

// ---- Geometry ----
// A change is made at once, and the bounds-changed event is sent inside the call.

// Empty for a part that the window lacks.
Rect GetWindowBounds(WindowRef window, WindowRegionCode code = kWindowContentRgn);
OSStatus GetWindowRegion(WindowRef window, WindowRegionCode code, RgnHandle region);
// For the content or the structure.
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode code, const Rect& bounds);
void MoveWindow(WindowRef window, int left, int top, bool select = false);
void MoveWindowStructure(WindowRef window, int left, int top);
// With `update` the area that is gained is invalidated.
void SizeWindow(WindowRef window, int width, int height, bool update = true);
// Puts the window over the middle of its owner, else of the screen, a little above the centre.
void CenterWindow(WindowRef window);

// What the user may resize it to, unless a handler answers the minimum and maximum size events.
void SetWindowResizeLimits(WindowRef window, Point minimum, Point maximum);

using WindowConstrainOptions = uint32_t;
inline constexpr WindowConstrainOptions kWindowConstrainMayResize = 1;
inline constexpr WindowConstrainOptions kWindowConstrainMoveRegardlessOfFit = 2;
inline constexpr WindowConstrainOptions kWindowConstrainAllowPartial = 4;
// Moves the window so that one of its regions lies in `screen`, or else in the available part of
// the screen that shows most of it.
OSStatus ConstrainWindowToScreen(WindowRef window, WindowRegionCode code,
                                 WindowConstrainOptions options,
                                 const std::optional<Rect>& screen = std::nullopt);

// Asks again for the window's shape: its definition, or the handlers of the get-region event. They
// give the structure with x = 0 at the content's left edge and its bottom at the content's.
OSStatus ReshapeCustomWindow(WindowRef window);

// kInZoomOut fills the screen as far as the size limits allow; kInZoomIn goes back.
void ZoomWindow(WindowRef window, WindowPartCode part, bool select = false);
bool IsWindowInStandardState(WindowRef window);
// A floating window shrinks to its title bar; any other is minimised by the desktop.
OSStatus CollapseWindow(WindowRef window, bool collapse);
bool IsWindowCollapsed(WindowRef window);

// ---- Tracking ----
// Each starts from a mouse-down at a global point and returns when the button is released.

// The mouse is followed only inside `limits`.
void DragWindow(WindowRef window, Point start, const std::optional<Rect>& limits = std::nullopt);
// The limits' left and top are the least width and height, their right and bottom the greatest.
// Answers whether the size changed.
bool ResizeWindow(WindowRef window, Point start, const std::optional<Rect>& limits = std::nullopt);
// Whether the button was released inside the box.
bool TrackBox(WindowRef window, Point start, WindowPartCode part);
bool TrackGoAway(WindowRef window, Point start);

// Animates an outline from one global rectangle to another, faster and faster.
void ZoomRects(const Rect& from, const Rect& to, int steps);

// ---- Updates ----
// In window coordinates. A visible window with an update region gets a draw-content event from
// the event loop or, if no handler takes that, one classic update event.

void InvalWindowRect(WindowRef window, const Rect& rect);
void InvalWindowRgn(WindowRef window, RgnHandle region);
void ValidWindowRect(WindowRef window, const Rect& rect);
// Between the two, drawing is confined to the update region, which is emptied.
void BeginUpdate(WindowRef window);
void EndUpdate(WindowRef window);
// Sends the draw-content events that are due, now.
void UpdateWindowsNow();

// Sends what has changed to the screen. Every wait does this.
void FlushWindows();
// Nothing reaches the screen in between, unless the program waits. Brackets nest.
void DisableScreenUpdates();
void EnableScreenUpdates();

class ScreenUpdateScope {
 public:
  ScreenUpdateScope() { DisableScreenUpdates(); }
  ScreenUpdateScope(const ScreenUpdateScope&) = delete;
  ScreenUpdateScope& operator=(const ScreenUpdateScope&) = delete;
  ~ScreenUpdateScope() { EnableScreenUpdates(); }
};

}  // namespace platform
