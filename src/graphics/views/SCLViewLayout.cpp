// How views follow their parents' size, and make room for content that has outgrown its frame.
#include <algorithm>

#include "foundation/object/SCLAppServices.h"
#include "graphics/views/SCLView.h"

namespace {

// A frame's extent along one axis, on its way through a change of the parent's size.
struct Extent {
  float position = 0;
  float size = 0;
  // These two flags tell ParentSizeChanged which setters to call, so a frame that stays as it was
  // triggers neither.
  bool moved = false;
  bool resized = false;
};

// For a parent going from 200 to 300, a view at 20 with size 50 ends at 70 under kCenter, at 120
// under kMove, with size 150 under kGrow, and at 30 with size 75 under kScale.
Extent Follow(SCLResizeMode mode, float position, float size, float from, float to) {
  switch (mode) {
    case SCLResizeMode::kCenter:
      return {.position = position + (to - from) * 0.5f, .size = size, .moved = true};
    case SCLResizeMode::kMove:
      return {.position = position + (to - from), .size = size, .moved = true};
    case SCLResizeMode::kGrow:
      return {.position = position, .size = size + (to - from), .resized = true};
    case SCLResizeMode::kScale:
      // There is no ratio to a zero size, so the view stays as it is instead of dividing by zero.
      if (from == 0) break;
      return {position * (to / from), size * (to / from), true, true};
    case SCLResizeMode::kFixed:
      break;
  }
  return {.position = position, .size = size};
}

bool RunsAlong(const SCLLayoutLineInfo& line, float top, float bottom) {
  // Both comparisons are strict, so a view that starts where the line ends is not alongside it.
  return line.start.y < bottom && top < line.end.y;
}

}  // namespace

// Makes room among a view's siblings for its new width. A left-aligned view grows to the right,
// and a right-aligned one to the left.
class SCLView::AutoLayout {
 public:
  // Must be built before the view changes size, since frame_ is taken here as the old frame to
  // measure against. MakeRoom also needs the view to have a parent.
  AutoLayout(SCLView& view, float new_width) : view_(view), new_width_(new_width) {}

  void MakeRoom() {
    for (SCLLayoutLineInfo& line : view_.parent_->layout_lines_) {
      if (!IsOwnKind(line) || !RunsAlong(line, frame_.y, frame_.Bottom())) continue;
      // A line that an earlier push has already carried along is measured at its new place, so it
      // is pushed again only as far as still needed.
      if (const std::optional<float> overflow = GetOverflow(line)) PushLine(line, *overflow);
    }
  }

  // Unlike ResizeTo, this tells neither the children nor the parent.
  static void Adjust(SCLView& view, float x_delta, float width) {
    view.OffsetPosition({x_delta, 0});
    view.size_.width = width;
    view.UpdateRegions();
  }

 private:
  bool IsOwnKind(const SCLLayoutLineInfo& line) const {
    return line.moves_horizontally == right_aligned_;
  }

  bool IsBeyond(float x, const SCLLayoutLineInfo& line) const {
    // "Beyond" is the side towards which the view grows.
    return right_aligned_ ? x < line.start.x : x > line.start.x;
  }

  // How far the line must go to clear the view; nothing if the view does not grow across it.
  std::optional<float> GetOverflow(const SCLLayoutLineInfo& line) const {
    const float x = line.start.x;
    const float low = right_aligned_ ? frame_.Right() - new_width_ : frame_.Right();
    const float high = right_aligned_ ? frame_.Right() : frame_.x + new_width_;
    if (!(low <= x && x <= high)) return std::nullopt;
    // The extra 1 puts the line just past the new edge. A left-aligned view at 10 growing from 50
    // to 80 wide covers 60 to 90; a line at 70 gets 90 - 70 + 1 = 21 and moves to 91.
    return (right_aligned_ ? x - low : high - x) + 1;
  }

  void PushLine(SCLLayoutLineInfo& line, float overflow) {
    for (SCLView* sibling : view_.parent_->subviews_) {
      // Taken before the widening steps below, so each of them and the final test judge the
      // sibling by its old place.
      const SCLRect frame = sibling->GetFrame();
      if (sibling == &view_ || !RunsAlong(line, frame.y, frame.Bottom())) continue;
      WidenColumnLabel(*sibling, frame);
      WidenLinkedView(*sibling, frame);
      if (IsBeyond(frame.x, line)) PushAside(*sibling, overflow);
    }

    const SCLPoint delta = {right_aligned_ ? -overflow : overflow, 0};
    for (SCLLayoutLineInfo& other : view_.parent_->layout_lines_) {
      if (IsOwnKind(other) && IsBeyond(other.start.x, line) &&
          RunsAlong(other, line.start.y, line.end.y)) {
        // Lines further out move by the same amount and keep their distance from this one.
        other.OffsetBy(delta);
      }
    }
    // The line itself goes last, because the loop compares the others with its old position. The
    // strict comparison in IsBeyond keeps it from being moved twice.
    line.OffsetBy(delta);
  }

  void WidenColumnLabel(SCLView& sibling, const SCLRect& frame) const {
    if (!view_.IsColumnLabel() || !sibling.IsColumnLabel()) return;
    // Labels with exactly the same left edge and width form a column, and widen together to stay
    // aligned.
    if (frame.x == frame_.x && frame.width == frame_.width) Adjust(sibling, 0, new_width_);
  }

  void WidenLinkedView(SCLView& sibling, const SCLRect& frame) const {
    // A link value of 0 means the view is not linked.
    if (view_.link_value_ == 0 || view_.link_value_ != sibling.link_value_) return;
    const float own_inset = view_.GetLayoutInset();
    const float inset = sibling.GetLayoutInset();
    const float old_width = frame_.width - 2 * own_inset;
    const float new_width = new_width_ - 2 * own_inset;
    if (frame.x + own_inset + inset != frame_.x) return;
    if (frame.width - 2 * own_inset - 2 * inset != old_width) return;
    Adjust(sibling, right_aligned_ ? old_width - new_width : 0, new_width + 2 * inset);
  }

  void PushAside(SCLView& sibling, float overflow) const {
    const SCLResizeMode mode = sibling.resize_modes_.horizontal;
    if (mode == SCLResizeMode::kGrow) {
      // A growing sibling gives up width and keeps its far edge. With an overflow of 21 beside a
      // left-aligned view, one at 100 with width 200 goes to 121 with width 179, still ending at
      // 300.
      Adjust(sibling, right_aligned_ ? 0 : overflow, sibling.size_.width - overflow);
      AdjustChildrenForWidthChange(sibling, -overflow);
    } else if ((mode == SCLResizeMode::kMove) == right_aligned_) {
      // Reached by siblings on the same side as the view: those under kMove when it is
      // right-aligned, the others when it is not.
      Adjust(sibling, right_aligned_ ? -overflow : overflow, sibling.size_.width);
    }
  }

  SCLView& view_;
  const float new_width_;
  // Initialized from view_, as is right_aligned_, so both must stay declared after it.
  const SCLRect frame_ = view_.GetFrame();
  const bool right_aligned_ = view_.resize_modes_.horizontal == SCLResizeMode::kMove;
};

// Each axis follows its own mode. Regions are left to the view whose resize began the change,
// while SetSize carries the change on to this view's own children.
void SCLView::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  const SCLRect frame = GetFrame();
  const Extent x =
      Follow(resize_modes_.horizontal, frame.x, frame.width, old_size.width, new_size.width);
  const Extent y =
      Follow(resize_modes_.vertical, frame.y, frame.height, old_size.height, new_size.height);
  if (x.moved || y.moved) SetPosition({x.position, y.position});
  if (x.resized || y.resized) SetSize({x.size, y.size});
}

void SCLView::AutoLayoutViews() {
  const bool right_aligned = resize_modes_.horizontal == SCLResizeMode::kMove;
  // Views that follow the parent by centering, growing or scaling are not grown to their content.
  if (!right_aligned && resize_modes_.horizontal != SCLResizeMode::kFixed) return;
  if (SCLAppServices::Get().KeepsAllModules()) return;

  SCLSize preferred = size_;
  if (!GetPreferredSize(preferred)) return;
  // The view never shrinks here: each axis takes the larger of the current and the preferred size.
  const SCLSize grown = {std::max(size_.width, preferred.width),
                         std::max(size_.height, preferred.height)};
  if (grown == size_) return;

  // Room is made while the view still has its old size, since AutoLayout measures the growth from
  // the old frame.
  if (parent_) AutoLayout(*this, grown.width).MakeRoom();
  size_.height = grown.height;
  // A right-aligned view keeps its right edge: growing from 50 to 80 shifts it by -30. The call
  // also updates the regions for the height set just before.
  AutoLayout::Adjust(*this, right_aligned ? size_.width - grown.width : 0, grown.width);
}

void SCLView::AdjustChildrenForWidthChange(SCLView& view, float delta) {
  for (SCLView* child : view.subviews_) {
    const SCLResizeMode mode = child->resize_modes_.horizontal;
    if (mode == SCLResizeMode::kFixed || mode == SCLResizeMode::kScale) continue;
    // With position 0 and a parent going from 0 to delta, Follow returns the shift itself: for -21
    // that is -21 under kMove and -10.5 under kCenter. kScale has no meaning from 0 and is skipped
    // above.
    const Extent change = Follow(mode, 0, child->size_.width, 0, delta);
    AutoLayout::Adjust(*child, change.position, change.size);
    // Just the children that changed width have something to pass on to their own.
    if (change.resized) AdjustChildrenForWidthChange(*child, delta);
  }
}
