// Moving, sizing and placing a window, and drawing it.
#include <algorithm>
#include <cmath>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Offscreen.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"
#include "platform/widgets/Controls.h"

using namespace platform;

namespace {

// The side in pixels of the square grow box at the content's bottom right corner.
constexpr int kGrowBoxSide = 15;
// The bytes that SavePlacement writes: four floats for the frame make 16, and the visible flag
// adds one.
constexpr int32_t kPlacementSize = 17;
constexpr float kMinUpperMargin = 10;
constexpr float kMinSpareHeight = 30;
constexpr float kUpperPlacementDivisor = 5;

// One map serves all windows, so its pixels last only until another window begins offscreen
// drawing. It stays allocated until DisposeStatics.
OwnedGWorld& SharedOffscreenMap() {
  return platform::Global<OwnedGWorld, platform::kKeptWhileLoaded, struct SharedOffscreen>();
}

// Looks at direct subviews only. The first one seeds both edges, so a root without subviews gives
// nullopt rather than a reach of zero.
std::optional<SCLHorizontalReach> FindReach(const SCLView& root) {
  std::optional<SCLHorizontalReach> reach;
  for (const SCLView* view : root.GetSubviews()) {
    const SCLRect frame = view->GetFrame();
    if (!reach) reach = SCLHorizontalReach{frame.x, frame.Right()};
    reach->left = std::min(reach->left, frame.x);
    reach->right = std::max(reach->right, frame.Right());
  }
  return reach;
}

// A frame read back from the preferences can hold any bit pattern, and a NaN or infinity must not
// get as far as the truncation in MoveTo.
bool IsFinite(const SCLRect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
         std::isfinite(rect.height);
}

// While it lives, views collect what a change of size spoils.
class LiveResizeScope {
 public:
  LiveResizeScope() {
    // Damage left from an earlier resize is dropped here and not in the destructor, so the region
    // can still be read after the scope has ended.
    SetEmptyRgn(SCLView::GetResizeDamageRegion());
    SCLView::SetLiveResize(true);
  }
  ~LiveResizeScope() { SCLView::SetLiveResize(was_resizing_); }

 private:
  // This initializer runs before the constructor's body, so it catches the state from before the
  // scope, and a nested scope does not end live resizing early.
  bool was_resizing_ = SCLView::IsLiveResize();
};

// The same rectangle serves as source and destination, which holds only while both ports share one
// coordinate system, as the offscreen map does by taking the window's port bounds.
void CopyPixels(GrafPtr source, GrafPtr destination, const Rect& area) {
  CopyBits(source, destination, area, area, kSrcCopy);
}

}  // namespace

SCLRect SCLWindow::GetFrame() const { return QDRectToSCLRect(GetWindowBounds(window_)); }

SCLRect SCLWindow::GetContentRect() const { return QDRectToSCLRect(GetWindowPortBounds(window_)); }

// In window coordinates. For a content area of 300 by 200 at the origin, the box runs from (285,
// 185) to (300, 200).
Rect SCLWindow::GetGrowBoxRect() const {
  const Rect content = GetWindowPortBounds(window_);
  return MakeRect(content.right - kGrowBoxSide, content.bottom - kGrowBoxSide, content.right,
                  content.bottom);
}

bool SCLWindow::HasEmptyContentRegion() const {
  const ScopedRgn content;
  GetWindowRegion(window_, kWindowContentRgn, content);
  return EmptyRgn(content);
}

SCLPoint SCLWindow::GlobalToLocal(SCLPoint global) const {
  return QDPointToSCLPoint(GlobalToWindow(window_, SCLPointToQDPoint(global)));
}

SCLPoint SCLWindow::LocalToGlobal(SCLPoint local) const {
  return QDPointToSCLPoint(WindowToGlobal(window_, SCLPointToQDPoint(local)));
}

void SCLWindow::SetFrame(const SCLRect& frame) {
  MoveTo(frame.Origin());
  SetSize(frame.Size());
}

void SCLWindow::MoveTo(SCLPoint origin) {
  MoveWindow(window_, Truncate(origin.x), Truncate(origin.y));
}

// The local origin turned into global coordinates is where the content's corner is now, which is
// the point that MoveTo sets.
void SCLWindow::MoveBy(SCLPoint delta) { MoveTo(LocalToGlobal({}) + delta); }

// A resizable window's root view is left to HandleBoundsChanged. For others it is resized here,
// unless it already has the content's size.
void SCLWindow::SetSize(SCLSize size) {
  const Point dimensions = SCLSizeToQDPoint(size);
  SizeWindow(window_, dimensions.h, dimensions.v, /*update=*/false);
  if (!window_ || (GetWindowAttributes(window_) & kWindowResizableAttribute)) return;
  if (root_view_ && root_view_->GetSize() != GetContentRect().Size()) {
    ResizeRootView(GetContentRect().Size());
  }
}

void SCLWindow::ResizeBy(SCLSize delta) {
  const SCLRect content = GetContentRect();
  SetSize({content.width + delta.width, content.height + delta.height});
}

void SCLWindow::ResizeRootView(SCLSize size) {
  const LiveResizeScope collect_damage;
  root_view_->ResizeTo(size);
}

// Call this before views are changed and KeepStoredMargins afterwards. The pair widens the window
// by as much as its subviews have come to reach further out.
void SCLWindow::NoteStoredMargins() {
  stored_reach_ = root_view_ ? FindReach(*root_view_) : std::nullopt;
}

// If the reach was 10 to 200 and is now 5 to 215, growth is 5 + 15 = 20, and a content width of
// 300 becomes 320. Views that shrank count as 0, so the window never gets narrower here.
void SCLWindow::KeepStoredMargins() {
  // Taking the stored reach out makes a second call do nothing until NoteStoredMargins runs again.
  const std::optional<SCLHorizontalReach> stored = std::exchange(stored_reach_, std::nullopt);
  const std::optional<SCLHorizontalReach> reach =
      root_view_ ? FindReach(*root_view_) : std::nullopt;
  if (!stored || !reach) return;
  // Views that grew to the left pushed right-aligned ones out, which follow the window's right edge
  // back in; those that grew to the right keep their place while the edge makes way.
  const float growth =
      std::max(stored->left - reach->left, 0.0f) + std::max(reach->right - stored->right, 0.0f);
  if (growth <= 0) return;
  const float width = GetContentRect().width + growth;
  SCLSize minimum = limits_.minimum;
  SCLSize maximum = limits_.maximum;
  // The minimum rises with the content but not past the new width, and the maximum gives way if it
  // is lower. With limits of 250 and 310 in the example above, they become 270 and 320. They are
  // set before the resize so that the new width already lies within them.
  minimum.width = std::min(minimum.width + growth, width);
  maximum.width = std::max(maximum.width, width);
  SetSizeLimits(minimum, maximum);
  ResizeBy({growth, 0});
}

void SCLWindow::SetSizeLimits(SCLSize minimum, SCLSize maximum) {
  limits_ = {minimum, maximum};
  PublishSizeLimits();
}

void SCLWindow::PublishSizeLimits() {
  SetWindowResizeLimits(window_, SCLSizeToQDPoint(limits_.minimum),
                        SCLSizeToQDPoint(limits_.maximum));
}

// EraseRect paints in the current port, so the window's port is set for it, and put back before
// the zoom. The whole content is then invalidated, because zooming changes more than the newly
// exposed part.
void SCLWindow::Zoom(WindowPartCode part) {
  {
    const PortScope port(GetWindowPort(window_));
    EraseRect(GetWindowPortBounds(window_));
  }
  ZoomWindow(window_, part, /*select=*/true);
  InvalidateContent();
}

void SCLWindow::InvalidateContent() { InvalWindowRect(window_, GetWindowPortBounds(window_)); }

// Lays the views out again after a change of size, then draws what that spoiled in one pass. A
// mere move, or an event without attributes or bounds, changes nothing.
bool SCLWindow::HandleBoundsChanged(SCLCarbonEvent& event) {
  constexpr uint32_t kSizeChanges =
      kWindowBoundsChangeUserResize | kWindowBoundsChangeSizeChanged | kWindowBoundsChangeZoom;
  const uint32_t changes = event.GetUInt32Parameter(kEventParamAttributes).value_or(0);
  const std::optional<Rect> bounds = event.GetRectParameter(kEventParamCurrentBounds);
  if (!(changes & kSizeChanges) || suppress_relayout_ || !bounds || !root_view_) return true;

  {
    // With drawing disabled and the root control hidden, controls that move with their views do
    // not paint one by one at half-finished positions. Neither change of visibility draws by
    // itself.
    const SCLDrawingDisabledScope no_drawing;
    const ControlRef root_control = GetRootControl(window_);
    SetControlVisibility(root_control, false, /*draw=*/false);
    ResizeRootView(QDRectToSCLRect(*bounds).Size());
    SetControlVisibility(root_control, true, /*draw=*/false);
  }
  // A hidden window still needs the layout above, but has nothing to paint.
  if (!visible_) return true;
  const PortScope port(GetWindowPort(window_));
  const ScopedRgn damage(SCLView::GetResizeDamageRegion());
  root_view_->DrawTreeInRegion(damage);
  DrawGrowBox();
  return true;
}

// Returns true only for the toolbar window, which it places itself. For other windows on the main
// screen it replaces the available bounds with the application's own and returns false, so that
// constraining goes on with those.
bool SCLWindow::HandleConstrain(SCLCarbonEvent& event) {
  constexpr uint32_t kMainScreenIndex = 0;
  const SCLApplication* application = SCLApplication::Get();
  const std::optional<Rect> available = event.GetRectParameter(kEventParamAvailableBounds);
  if (!application || !available) return false;
  // A missing device parameter also compares unequal, so such an event is left alone.
  if (event.GetUInt32Parameter(kEventParamDevice) != kMainScreenIndex) return false;

  if (this == SCLAppExtras::Get().get_toolbar_window()) {
    // It spans the top of the available room, as high as its rows.
    const Rect old_bounds = GetWindowBounds(window_);
    const Rect bounds = MakeRect(available->left, available->top, available->right,
                                 available->top + old_bounds.Height());
    if (bounds != old_bounds) SetWindowBounds(window_, kWindowContentRgn, bounds);
    return true;
  }
  event.SetRectParameter(kEventParamAvailableBounds, application->GetMainScreenBounds().ToQDRect());
  return false;
}

// The name is the key under which the placement is stored, so names that agree up to the maximum
// length share one entry.
void SCLWindow::SetName(std::string_view name) { name_ = name.substr(0, kMaxNameLength); }

void SCLWindow::SavePlacement() {
  SCLPrefSpace* preferences = GetPrefSpace();
  if (name_.empty() || !preferences) return;
  SCLStream placement;
  placement.OpenNew();
  // RestorePlacement reads in this order, frame first and then the flag. A change here must be
  // matched there and in kPlacementSize.
  placement.WriteRect(GetFrame());
  placement.WriteBool(visible_);
  preferences->SetStream(name_, placement);
}

// The width is brought within the limits at the end even when the window has no name, no
// preferences or no stored placement.
void SCLWindow::RestorePlacement(bool restore_visibility) {
  const SCLPrefSpace* preferences = name_.empty() ? nullptr : GetPrefSpace();
  const std::unique_ptr<SCLStream> stored = preferences ? preferences->GetStream(name_) : nullptr;
  // The size is checked before reading, so a shorter entry is ignored as a whole rather than half
  // applied.
  if (window_ && stored && stored->GetSize() >= kPlacementSize) {
    const SCLRect frame = stored->ReadRect();
    const bool visible = stored->ReadBool();
    if (IsFinite(frame)) {
      SetFrame(frame);
      ConstrainRestoredFrame(frame);
      if (restore_visibility && visible != visible_) SetListed(visible);
    }
  }

  const float width = GetContentRect().width;
  // The maximum is applied last and so wins if the limits cross. With limits of 200 and 400, a
  // width of 150 gives 200 and the window grows by 50. The height is not checked.
  const float allowed = std::min(std::max(width, limits_.minimum.width), limits_.maximum.width);
  if (allowed != width) ResizeBy({allowed - width, 0});
}

// A frame that misses the main screen altogether passes no rectangle, so it is not pulled over to
// the main screen's bounds.
void SCLWindow::ConstrainRestoredFrame(const SCLRect& frame) {
  std::optional<Rect> screen;
  if (const SCLApplication* application = SCLApplication::Get()) {
    const SCLRect main_screen = application->GetMainScreenBounds();
    if (SCLRectsIntersect(main_screen, frame)) screen = main_screen.ToQDRect();
  }
  // A window with a full zoom box keeps its size and may stay partly off the screen, as long as
  // its drag region can be reached. Others are fitted with their whole structure and may be shrunk
  // for it.
  if (GetWindowAttributes(window_) & kWindowFullZoomAttribute) {
    ConstrainWindowToScreen(window_, kWindowDragRgn,
                            kWindowConstrainMoveRegardlessOfFit | kWindowConstrainAllowPartial,
                            screen);
  } else {
    ConstrainWindowToScreen(window_, kWindowStructureRgn, kWindowConstrainMayResize, screen);
  }
}

void SCLWindow::SetAutoPlacement(bool automatic, bool upper_third) {
  auto_placement_ = automatic;
  upper_third_placement_ = upper_third;
}

// For a 400 high window on a 768 high screen, the spare height is 368. Upper placement puts the
// top 73.6 below the screen's top, and the margin of 10 takes over once a fifth of the spare
// height is less. Centred placement leaves the vertical position as it was when 30 or less is
// spare.
void SCLWindow::PlaceOnScreen() {
  const SCLApplication* application = SCLApplication::Get();
  if (!auto_placement_ || !application) return;
  const SCLRect screen = application->GetMainScreenBounds();
  SCLRect frame = GetFrame();
  const float spare_height = screen.height - frame.height;
  frame.x = (screen.width - frame.width) / 2;
  if (upper_third_placement_) {
    frame.y = screen.y + std::max(kMinUpperMargin, spare_height / kUpperPlacementDivisor);
  } else if (spare_height > kMinSpareHeight) {
    frame.y = spare_height / 2;
  }
  SetFrame(frame);
}

void SCLWindow::Draw() {
  if (!window_ || !root_view_) return;
  const PortScope port(GetPort());
  const ScopedRgn visible;
  // Only what shows on screen is drawn, so a fully covered window costs no pass over its views.
  GetPortVisibleRegion(GetPort(), visible);
  if (!EmptyRgn(visible)) root_view_->DrawTreeInRegion(visible);
  DrawGrowBox();
}

void SCLWindow::DrawGrowBox() {
  if (!window_ || !HasKind(kWindowKindResizable) || layer_ != SCLWindowLayer::kFloating) return;
  const PortScope port(GetWindowPort(window_));
  DrawThemeStandaloneGrowBox(GetGrowBoxRect().TopLeft(), ThemeStateFor(hilited_));
}

// Only one port is remembered, and BeginOffscreenDrawing uses the same field. The calls must not
// nest: each needs its RestorePort or EndOffscreenDrawing before the next.
void SCLWindow::SetPortToWindow() {
  // The qualified call gives the current port, while the plain one below gives this window's.
  saved_port_ = platform::GetPort();
  SetPort(GetPort());
}

void SCLWindow::RestorePort() { SetPort(std::exchange(saved_port_, nullptr)); }

// The map is made anew only when its bounds differ from the content's. The window's pixels are
// copied in first, so drawing that covers just part of the region keeps what was there. Outside
// the region's bounding box the map may hold older pixels.
void SCLWindow::BeginOffscreenDrawing(const Region* region) {
  OwnedGWorld& map = SharedOffscreenMap();
  const Rect content = GetWindowPortBounds(window_);
  if (!map || GetPortBounds(map.get()) != content) map.reset(NewGWorld(kScreenDepth, content));
  CopyPixels(GetWindowPort(window_), map.get(), GetRegionBounds(region));
  saved_port_ = platform::GetPort();
  SetPort(map.get());
  print_port_ = nullptr;
}

void SCLWindow::EndOffscreenDrawing() {
  print_port_ = nullptr;
  RestorePort();
}

void SCLWindow::CopyOffscreenToWindow() { CopyOffscreenToWindow(GetWindowPortBounds(window_)); }

void SCLWindow::CopyOffscreenToWindow(const Rect& rect) {
  if (!SharedOffscreenMap() || !root_view_) return;
  const SCLFocusScope focus(*root_view_);
  CopyPixels(SharedOffscreenMap().get(), GetWindowPort(window_), rect);
}

// Copies the region's bounding box, not its exact shape, so the map must be valid over the whole
// box.
void SCLWindow::CopyOffscreenToWindow(const Region* region) {
  CopyOffscreenToWindow(GetRegionBounds(region));
}

void SCLWindow::DisposeStatics() { SharedOffscreenMap().reset(); }
