// Where a view lies: its frame, its transforms and its visible region.
#include <algorithm>
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLAppServices.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLTrackingRegion.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Global.h"

namespace {

// Focus rings and shadows reach this far beyond a frame.
constexpr float kDamageMargin = 3;
constexpr float kGrowBoxDamageSize = 17;

// One flag shared by all views: SetLiveResize writes it, and ComputeWindowTransform reads it to
// decide whether to record damage.
bool& LiveResize() {
  return platform::Global<bool, platform::kKeptForEver, struct LiveResizeTag>();
}

// Damage is gathered as a region because a transform may hold a rotation, after which the rect
// need not be upright. Each call adds to what the shared region already holds.
void AddDamage(const SCLRect& rect, const SCLCoord& to_window) {
  const platform::ScopedRgn area;
  to_window.RectToParentRegion(rect, area);
  const platform::RgnHandle damage = SCLView::GetResizeDamageRegion();
  platform::UnionRgn(damage, area, damage);
}

void AddFrameDamage(SCLRect frame, const SCLView& parent) {
  // The negative inset enlarges the frame by the margin on each side.
  SCLInsetRect(frame, -kDamageMargin, -kDamageMargin);
  AddDamage(frame, parent.GetWindowCoord());
}

// Swapping the axes lets WidthDamage serve for changes of height as well.
constexpr SCLSize Transposed(SCLSize size) { return {size.height, size.width}; }
constexpr SCLRect Transposed(const SCLRect& rect) {
  return {rect.y, rect.x, rect.height, rect.width};
}

// The upright strip that a change of width spoils.
SCLRect WidthDamage(SCLSize from, SCLSize to, bool whole) {
  const float left = whole ? 0 : std::min(from.width, to.width);
  const float right = std::max(from.width, to.width);
  const float height = to.width > from.width ? to.height : from.height;
  // Growing from 100 by 50 to 120 by 50 without a whole redraw gives left 100 and right 120, so
  // the strip starts at 97, is 26 wide, and runs from -1 with a height of 52.
  return {left - kDamageMargin, -1, right - left + 2 * kDamageMargin, height + 2};
}

void AddLiveResizeDamage(const SCLView& view, const SCLRect& old_frame) {
  const SCLRect frame = view.GetFrame();
  const SCLView* parent = view.GetParent();
  // After a move nothing of the old picture can stay where it was, so both frames are damaged in
  // full. They are in the parent's coordinates and go through its transform.
  if (parent && frame.Origin() != old_frame.Origin()) {
    AddFrameDamage(frame, *parent);
    AddFrameDamage(old_frame, *parent);
    return;
  }

  const SCLSize from = old_frame.Size();
  const SCLSize to = frame.Size();
  const SCLCoord& to_window = view.GetWindowCoord();
  const bool whole = view.RedrawsWholeOnResize();
  if (from.width != to.width) AddDamage(WidthDamage(from, to, whole), to_window);
  if (from.height != to.height) {
    // Sizes are transposed on the way in and the strip on the way out. From 100 by 50 to 100 by
    // 70, the strip {47, -1, 26, 102} becomes {-1, 47, 102, 26}.
    AddDamage(Transposed(WidthDamage(Transposed(from), Transposed(to), whole)), to_window);
  }
  // A view without a parent also spoils the square at the far corner of its old size, which would
  // otherwise stay inside the view as it grows.
  if (!parent && from != to) {
    constexpr float kSide = kGrowBoxDamageSize;
    AddDamage({from.width - kSide, from.height - kSide, kSide, kSide}, to_window);
  }
}

}  // namespace

void SCLView::SetLiveResize(bool resizing) { LiveResize() = resizing; }

bool SCLView::IsLiveResize() { return LiveResize(); }

// The handle belongs to a global that lives on between calls. Callers may change the region's
// content but must not dispose of it.
platform::RgnHandle SCLView::GetResizeDamageRegion() {
  return platform::Global<const platform::ScopedRgn, platform::kKeptWhileLoaded,
                          struct DamageGlobal>();
}

// The origin lives in the frame's transform and the size in size_, so a scaled or rotated frame
// still reports its plain width and height.
SCLRect SCLView::GetFrame() const {
  const SCLPoint origin = frame_coord_->GetOffset();
  return {origin.x, origin.y, size_.width, size_.height};
}

SCLRect SCLView::GetBounds() const {
  const SCLSize size = GetContentSize();
  return {0, 0, size.width, size.height};
}

// Regions are computed twice here, but the parents are told once, by ResizeTo; MoveTo does not
// notify them.
void SCLView::SetFrame(const SCLRect& frame) {
  MoveTo(frame.Origin());
  ResizeTo(frame.Size());
}

void SCLView::MoveTo(SCLPoint origin) {
  const SCLDrawingDisabledScope quiet;
  SetPosition(origin);
  UpdateRegions();
}

void SCLView::MoveBy(SCLPoint delta) {
  const SCLDrawingDisabledScope quiet;
  OffsetPosition(delta);
  UpdateRegions();
}

// The inner block ends the quiet scope before the parents are told, so their response does not run
// under it.
void SCLView::ResizeTo(SCLSize size) {
  {
    const SCLDrawingDisabledScope quiet;
    SetSize(size);
    UpdateRegions();
  }
  NotifyFrameChanged();
}

void SCLView::ResizeBy(SCLSize delta) {
  ResizeTo({size_.width + delta.width, size_.height + delta.height});
}

// Sets the position without computing regions; the caller must follow up with UpdateRegions. Until
// then last_frame_ keeps the old origin, from which the live resize damage is worked out.
void SCLView::SetPosition(SCLPoint origin) {
  const SCLPoint old_origin = frame_coord_->GetOffset();
  last_frame_.x = old_origin.x;
  last_frame_.y = old_origin.y;
  frame_coord_->SetOffset(origin);
}

void SCLView::OffsetPosition(SCLPoint delta) {
  // The qualified name calls this class's SetPosition directly, past any override in a subclass.
  SCLView::SetPosition(frame_coord_->GetOffset() + delta);
}

void SCLView::SetSize(SCLSize size) {
  // The new size is in place before the children are told. They change their own frames in the
  // same way, without regions, and one UpdateRegions at the top then covers the whole subtree.
  const SCLSize old_size = std::exchange(size_, size);
  last_frame_.width = old_size.width;
  last_frame_.height = old_size.height;
  for (SCLView* child : subviews_) child->ParentSizeChanged(old_size, size);

  // Lines are needed only as a description is read, so they follow only while one is edited.
  if (!SCLAppServices::Get().KeepsAllModules()) return;
  for (SCLLayoutLineInfo& line : layout_lines_) {
    line.OffsetBy({line.moves_horizontally ? size.width - old_size.width : 0,
                   line.moves_vertically ? size.height - old_size.height : 0});
  }
}

void SCLView::NotifyFrameChanged() {
  if (parent_) parent_->NotifyFrameChanged();
}

// The transforms of the whole subtree come first, because ComputeVisibleRegion reads the parent's
// window_coord_ at each level and would cut regions from old positions otherwise.
void SCLView::UpdateRegions() {
  ComputeWindowTransform(parent_ ? parent_->window_coord_.get() : nullptr);
  ComputeVisibleRegion(parent_ ? parent_->GetVisibleRegion() : nullptr);
}

void SCLView::ComputeWindowTransform(const SCLCoord* parent_transform) {
  // The order is content, frame, parent. With a content offset of (0, -10), a frame at (20, 30)
  // and a parent at (100, 100), the local point (5, 15) becomes (5, 5), then (25, 35), then (125,
  // 135).
  window_coord_->CopyFrom(*content_coord_);
  window_coord_->Concatenate(*frame_coord_);
  if (parent_transform) window_coord_->Concatenate(*parent_transform);
  // Damage needs the new window_coord_ and the old last_frame_, so it goes between the step that
  // sets the one and the step that overwrites the other.
  if (LiveResize()) AddLiveResizeDamage(*this, last_frame_);
  last_frame_ = GetFrame();
  for (SCLView* child : subviews_) child->ComputeWindowTransform(window_coord_.get());
}

void SCLView::ComputeVisibleRegion(const platform::Region* parent_region) {
  // The view's own window_coord_ won't do here, since it includes the content transform: scrolling
  // the content must not shift the area the view shows.
  SCLCoord frame_to_window;
  frame_to_window.CopyFrom(*frame_coord_);
  if (parent_region && parent_) frame_to_window.Concatenate(*parent_->window_coord_);
  frame_to_window.RectToParentRegion({0, 0, size_.width, size_.height}, visible_region_);
  // The parent's region is itself clipped by its ancestors, so what is left lies within every one
  // of them. Without a parent region the frame stays unclipped.
  if (parent_region) platform::SectRgn(visible_region_, parent_region, visible_region_);

  // Tracking regions are cut from the visible region, so they must follow whenever it changes.
  SCLTrackingRegion::UpdateViewRegions(*this);
  for (SCLView* child : subviews_) child->ComputeVisibleRegion(visible_region_);
}

// The frame's scale and rotation change how the view sits in its parent. They leave size_ alone,
// so the children get no ParentSizeChanged.
void SCLView::SetFrameScale(float x, float y) {
  frame_coord_->SetScale({x, y});
  UpdateRegions();
}

void SCLView::ScaleFrameBy(float x, float y) {
  frame_coord_->ScaleBy({x, y});
  UpdateRegions();
}

void SCLView::SetFrameRotation(float angle) {
  frame_coord_->SetRotation(angle);
  UpdateRegions();
}

void SCLView::RotateFrameBy(float angle) {
  frame_coord_->RotateBy(angle);
  UpdateRegions();
}

// Content transforms move what is inside the frame, subviews included, because window_coord_ is
// handed down to them as their parent transform.
void SCLView::SetContentOffset(SCLPoint offset) {
  content_coord_->SetOffset(offset);
  UpdateRegions();
}

void SCLView::OffsetContentBy(SCLPoint delta) {
  content_coord_->OffsetBy(delta);
  UpdateRegions();
}

void SCLView::SetContentScale(float x, float y) {
  content_coord_->SetScale({x, y});
  UpdateRegions();
}

void SCLView::ScaleContentBy(float x, float y) {
  content_coord_->ScaleBy({x, y});
  UpdateRegions();
}

void SCLView::SetContentRotation(float angle) {
  content_coord_->SetRotation(angle);
  UpdateRegions();
}

void SCLView::RotateContentBy(float angle) {
  content_coord_->RotateBy(angle);
  UpdateRegions();
}

// Goes through the window's coordinates. A view without a window returns the point unchanged, and
// so does LocalToGlobal.
SCLPoint SCLView::GlobalToLocal(SCLPoint global) const {
  return window_ ? window_coord_->ParentToLocal(window_->GlobalToLocal(global)) : global;
}

SCLPoint SCLView::LocalToGlobal(SCLPoint local) const {
  return window_ ? window_->LocalToGlobal(window_coord_->LocalToParent(local)) : local;
}

SCLPoint SCLView::WindowToLocal(platform::Point point) const {
  return window_coord_->ParentToLocal(QDPointToSCLPoint(point));
}

platform::Rect SCLView::LocalToWindow(const SCLRect& rect) const {
  return window_coord_->RectToParentQDRect(rect);
}
