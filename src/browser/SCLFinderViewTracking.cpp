/*
 * Turns a mouse press, drag and release in the finder view into row clicks, selection changes, a
 * rubber band and scrolling near the edges. The press decides whether a row or the band is
 * tracked, and the later drag and release calls follow that choice, so TrackMouseDown has to come
 * first. Points arrive in view coordinates, while rows and band rectangles are kept in content
 * coordinates; content_offset_ converts between them. During a band, previous_band_rect_ holds the
 * outline last drawn and band_rect_ the new one, and both drawing and selection depend on the
 * difference.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Patterns.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

namespace {

// Also added to the band's width and height, so a band that has not moved yet is 2 by 2 rather
// than empty, and SelectObjectsInMarquee does not turn it away.
constexpr float kBandPen = 2;

SCLPoint Minus(SCLPoint a, SCLPoint b) { return {a.x - b.x, a.y - b.y}; }
SCLPoint Plus(SCLPoint a, SCLPoint b) { return {a.x + b.x, a.y + b.y}; }

bool IsHeld(const SCLEventMessage& event, platform::EventModifiers key) {
  return (event.GetEventRecord().modifiers & key) != 0;
}

}  // namespace

SCLCursor* SCLFinderView::GetCursorAt(SCLPoint point) {
  if (IsBusy()) return SCLCursor::GetWatchCursor();
  if (!HasOption(kOptionDragsOut) && !HasOption(kOptionSelectable)) return nullptr;
  if (window_message_ && GetWindow()) {
    window_message_->Set(this, kCommandFinderMouseDown);
    window_message_->Send(GetWindow());
  }
  last_mouse_point_ = point;
  PostToolTipCheck();
  if (!handler_) return nullptr;
  // Subtracting the offset gives content coordinates: with an offset of -100, a point at y 30 lies
  // at 130 in the content.
  return handler_->GetViewCursor(this, FindObjectAt(Minus(point, content_offset_)), nullptr);
}

void SCLFinderView::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  // Handlers called during the press may destroy the view, so the rename is armed only if it still
  // exists.
  const SCLWeakRef<SCLFinderView> alive(this);
  TrackMouseDown(start, event);
  if (alive) ArmDelayedRename(start, event);
}

void SCLFinderView::TrackMouseDown(SCLPoint start, SCLEventMessage& event) {
  SCLView::BeginTracking(start, event);
  // Copied before SetTrackedRow replaces it, because the double click test below needs the row of
  // the last press.
  const SCLFinderTrackedRow previous = tracked_;
  const uint32_t when = event.GetEventRecord().when;
  const std::optional<uint32_t> previous_time = last_click_tick_;
  last_click_tick_ = when;
  mouse_down_ = true;
  const platform::Rect in_window = LocalToWindow(SCLRect{start.x, start.y, 0, 0});
  mouse_down_point_ = {static_cast<float>(in_window.left), static_cast<float>(in_window.top)};

  const SCLPoint p = Minus(start, content_offset_);
  SCLFinderObject* row = nullptr;
  // The object is what was hit itself, and row the line it lies in. Without the whole-row option
  // row is cleared, so a row without an object below means a press beside the object on its line.
  SCLFinderObject* object = FindObjectInRow(p, row);
  if (!HasWholeRowOption()) row = nullptr;
  SetTrackedRow(object);
  const bool previous_is_object = previous.IsRow() && previous.row == object;
  // Read before the code below changes the selection, which would hide whether the row was
  // selected when the press came.
  click_hit_unselected_ = !object || (!previous_is_object && !object->IsSelected());

  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ticks. The first press has no earlier time and is never quick.
  const bool quick = previous_time && when - *previous_time <= SCLGetDoubleClickTime();
  // With the whole-row option a double click needs two clicks on one row, wherever in the row.
  SCLFinderObject* clicked_row = row ? row : object;
  double_click_ = quick && (HasWholeRowOption() ? clicked_row && clicked_row == previous_click_row_
                                                : object && previous_is_object);
  previous_click_row_ = clicked_row;

  const bool single = HasOption(kOptionSingleSelection);
  if (!HasOption(kOptionSelectable)) {
    if (!object || !object->AcceptsTracking() || object->IsDisabled()) return;
  } else if (!object) {
    bool modifier_click = false;
    if (!row) {
      const bool modified = IsHeld(event, platform::kCmdKey) || IsHeld(event, platform::kShiftKey);
      // Command or Shift keeps the selection, so that a band started here can toggle rows against
      // it. With single selection there is no band, and the modifiers make no difference.
      if ((!modified || single) && click_deselects_) DeselectAll(false, true);
    } else if (!row->IsDisabled()) {
      if (!single) modifier_click = row->HandleModifierClick(p);
      if (!modifier_click) {
        if (double_click_) {
          if (handler_) handler_->ObjectDoubleClicked(this, row, &event);
          // Leaves before the band starts and before the selection is touched.
          return;
        }
        DeselectAll(false, true);
        row->SetSelected(true, true, true);
      }
      background_hit_object_ = row;
    }
    // A press that the row took as a modifier click has already done its work, so no band may
    // follow and change the selection again.
    rubber_banding_ = HasOption(kOptionRubberBand) && !single && !modifier_click;
    if (rubber_banding_) BeginMarquee(start);
    return;
  } else {
    if (object->IsDisabled()) return;
    if (single && !object->IsSelected()) DeselectAll(false, true);
  }
  const SCLWeakRef<SCLFinderView> alive(this);
  if (handler_) handler_->ObjectClicked(this, object, &event);
  // ObjectClicked may destroy the view or track something else; the row gets the press only if it
  // is still the tracked one.
  if (alive && tracked_.IsRow() && tracked_.row == object) {
    object->HandleMouseDown(p, event, double_click_);
  }
}

void SCLFinderView::ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                                     bool moved, SCLEventMessage& event) {
  if (tracked_.IsNone()) return;
  if (!tracked_.IsRow()) {
    if (!rubber_banding_) return;
    SCLPoint amount = LocalToGlobal(current);
    bool horizontal = false;
    bool vertical = false;
    // A resting mouse still goes on while the band can scroll, so holding it near an edge keeps
    // the content moving. The call overwrites amount, which is not used afterwards.
    if (!moved && !GetAutoScrollAmount(amount, horizontal, vertical)) return;
    ContinueMarquee(start, current, previous);
    return;
  }
  tracked_.row->TrackDragStart(Minus(start, content_offset_), Minus(previous, content_offset_),
                               Minus(current, content_offset_), moved, event);
}

void SCLFinderView::EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                                SCLEventMessage& event) {
  const SCLWeakRef<SCLFinderView> alive(this);
  if (window_message_ && GetWindow()) {
    window_message_->Set(this, kCommandFinderMouseUp);
    window_message_->Send(GetWindow());
    if (!alive) return;
  }
  if (tracked_.IsRow()) {
    tracked_.row->HandleMouseUp(Minus(start, content_offset_), Minus(previous, content_offset_),
                                Minus(current, content_offset_), double_click_, event);
  } else if (rubber_banding_) {
    EndMarquee(start, current, previous);
    rubber_banding_ = false;
  }
  // The row's mouse-up handling may have destroyed the view, so members are written only after
  // this check.
  if (alive) drag_during_click_ = false;
}

// Selects by a point alone: there is no event record, so the handler gets null and the Command key
// is read directly. True means that a row took the click; empty space, a disabled row, a triangle
// or a view without selection gives false.
bool SCLFinderView::ClickObjectAt(SCLPoint point) {
  mouse_down_ = false;
  const SCLPoint p = Minus(point, content_offset_);
  SCLFinderObject* object = FindObjectAt(p);
  if (!object || object->IsDisabled()) {
    if (click_deselects_) DeselectAll(false, true);
    return false;
  }
  if (!HasOption(kOptionSelectable) || object->IsTriangleHit(p)) return false;
  if (HasOption(kOptionSingleSelection) && !object->IsSelected()) DeselectAll(false, true);
  const SCLWeakRef<SCLFinderView> alive(this);
  if (handler_) handler_->ObjectClicked(this, object, nullptr);
  if (!alive) return true;
  if (!SCLIsCommandKeyDown()) {
    if (!object->IsSelected()) {
      DeselectAll(false, true);
      object->SetSelected(true, true, true);
    }
  } else {
    object->SetSelected(!object->IsSelected(), true, true);
  }
  return true;
}

// The rubber band

void SCLFinderView::BeginMarquee(SCLPoint point) {
  band_start_ = point;
  band_current_ = point;
  UpdateMarqueeRect(false, content_offset_);
  // With both rectangles equal, a toggling band finds no row that entered or left, so the press
  // itself flips nothing. A plain band still selects the rows it touches.
  previous_band_rect_ = band_rect_;
  SelectObjectsInMarquee(false);
  if (!GetWindow()) return;
  const SCLFocusScope focus(*this);
  DrawMarquee();
}

void SCLFinderView::ContinueMarquee(SCLPoint /*start*/, SCLPoint current, SCLPoint /*previous*/) {
  SCLPoint amount = LocalToGlobal(current);
  band_current_ = ClampPointToFrame(current);
  const SCLPoint old_position = content_offset_;
  bool horizontal = false;
  bool vertical = false;
  const bool scrolled = GetAutoScrollAmount(amount, horizontal, vertical);
  const SCLRect drawn = previous_band_rect_;
  // DrawMarquee draws only band_rect_, so the old rectangle is put there for one more XOR pass,
  // which erases it, and the new one is then restored.
  const auto erase_previous = [this, drawn] {
    if (!GetWindow()) return;
    const SCLRect current_rect = band_rect_;
    band_rect_ = drawn;
    {
      const SCLFocusScope focus(*this);
      DrawMarquee();
    }
    band_rect_ = current_rect;
  };
  if (scrolled) {
    // Must come before the scroll: DrawMarquee adds the current offset, and after scrolling it
    // would miss the place where the outline was drawn.
    erase_previous();
    ScrollByAutoScrollAmount(amount, horizontal, vertical);
  }
  UpdateMarqueeRect(scrolled, old_position);
  // The old outline goes before rows are redrawn with their new selection; an XOR pass over
  // changed pixels would leave traces.
  if (!scrolled) erase_previous();
  SelectObjectsInMarquee(false);
  if (GetWindow()) {
    const SCLFocusScope focus(*this);
    DrawMarquee();
  }
  previous_band_rect_ = band_rect_;
}

void SCLFinderView::EndMarquee(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/) {
  if (!GetWindow()) return;
  const SCLFocusScope focus(*this);
  // The last outline is still on the screen, and drawing the same rectangle again removes it.
  DrawMarquee();
}

void SCLFinderView::UpdateMarqueeRect(bool scrolled, SCLPoint old_position) {
  // Keeps the starting corner on the same content while it scrolls: a start at y 50 with offset
  // -100 is content 150, and after a scroll to -116 it becomes 34, still content 150.
  if (scrolled) band_start_ = Plus(band_start_, Minus(content_offset_, old_position));
  const SCLPoint a = Minus(band_start_, content_offset_);
  const SCLPoint c = Minus(band_current_, content_offset_);
  // The corners may come in any order: at offset 0, a start of (10, 10) and a current point of (4,
  // 30) give x 4, y 10, width 8 and height 22.
  band_rect_ = {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(a.x - c.x) + kBandPen,
                std::abs(a.y - c.y) + kBandPen};
}

SCLPoint SCLFinderView::ClampPointToFrame(SCLPoint point) const {
  const SCLSize size = GetSize();
  // Leaves room for the pen: in a view 200 wide x stays within 0 to 198. A view narrower than the
  // pen gives 0, as the outer max is applied last.
  return {std::max(0.0f, std::min(point.x, size.width - kBandPen)),
          std::max(0.0f, std::min(point.y, size.height - kBandPen))};
}

// Only rows that either rectangle meets, and rows selected already, can change: the others are
// found by their frames, which hold their subtrees and follow each other down the list.
bool SCLFinderView::SelectObjectsInMarquee(bool report_only) {
  if (!root_) return false;
  // The search below relies on row frames, so a layout that is still due has to be done first.
  if (relayout_posted_) Relayout();
  const SCLRect& old_rect = previous_band_rect_;
  const SCLRect& new_rect = band_rect_;
  if (new_rect.IsEmpty()) return false;
  std::vector<SCLFinderObject*> rows;
  std::unordered_set<const SCLFinderObject*> seen;
  const auto take = [&](SCLFinderObject* row) {
    // A row may be selected and also meet both rectangles. Taking it once matters, because a
    // second pass could flip it back.
    if (row && row != root_ && seen.insert(row).second) rows.push_back(row);
  };
  // Rows are gathered before any is changed, since SetSelected may alter the selection that this
  // loop indexes.
  for (int32_t i = 0; i < CountSelected(); ++i) take(GetSelectedObject(i));
  for (const SCLRect* rect : {&old_rect, &new_rect}) {
    if (rect->IsEmpty()) continue;
    if (IsPictureMode()) {
      const GridRange range = GetGridRangeInRect(*rect);
      for (int32_t i = range.first; i <= range.last && i < root_->CountChildren(); ++i) {
        take(static_cast<SCLFinderObject*>(root_->GetChild(i)));
      }
    } else {
      CollectRowsMeeting(*root_, *rect, take);
    }
  }
  // With Command, and with Shift (whose click on empty space kept the selection), rows toggle as
  // they enter or leave the band; otherwise the selection follows the band.
  const bool toggling = SCLIsCommandKeyDown() || SCLIsShiftKeyDown();
  bool changed = false;
  for (SCLFinderObject* row : rows) {
    if (row->IsDisabled()) continue;
    const bool hit = row->HitTestRect(new_rect);
    // When toggling, only crossing the band's edge counts: a selected row is deselected as the
    // band reaches it, left alone while inside, and selected again when the band leaves. That is
    // why rows under the old rectangle are gathered too.
    const bool differs = toggling ? hit != row->HitTestRect(old_rect) : hit != row->IsSelected();
    if (!differs) continue;
    changed = true;
    // With report_only nothing is changed, and the result tells whether a row would have been.
    if (!report_only) row->SetSelected(!row->IsSelected(), true, true);
  }
  return changed;
}

void SCLFinderView::CollectRowsMeeting(SCLFinderObject& parent, const SCLRect& rect,
                                       const std::function<void(SCLFinderObject*)>& take) {
  if (!parent.IsExpanded()) return;
  const int32_t count = parent.CountChildren();
  int32_t low = 0;
  int32_t high = count;
  // Binary search for the first child that ends below the top of the rectangle. With bottoms at
  // 20, 40 and 60 and a top of 40 it gives index 2, as a frame that only touches the edge does not
  // count. It needs children in order from top to bottom.
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    const auto* child = static_cast<SCLFinderObject*>(parent.GetChild(middle));
    if (child->GetPlacedFrameRect().Bottom() <= rect.y) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (int32_t i = low; i < count; ++i) {
    auto* child = static_cast<SCLFinderObject*>(parent.GetChild(i));
    if (child->GetPlacedFrameRect().y >= rect.Bottom()) break;
    // The frame includes the subtree, so a child may be taken though its own line is outside; the
    // caller's HitTestRect settles that.
    take(child);
    CollectRowsMeeting(*child, rect, take);
  }
}

void SCLFinderView::DrawMarquee() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetPenSize(kBandPen, kBandPen);
  // XOR makes a second pass over the same rectangle undo the first, so each draw must be paired
  // with one erase at the same place.
  draw.SetPenMode(platform::kPatXor);
  draw.SetPenPattern(platform::kGrayPattern);
  draw.SetForeColor(platform::MakeColor(0x000000));
  draw.FrameRect({band_rect_.x + content_offset_.x, band_rect_.y + content_offset_.y,
                  band_rect_.width, band_rect_.height});
  draw.SetPenSize(1, 1);
  draw.SetPenMode(platform::kPatCopy);
  draw.SetPenPattern(platform::kBlackPattern);
}

// Leaves in frame a ring as thick as the pen, in window coordinates. The caller supplies both
// regions, and inner ends up holding the hole: an outer span of 0 to 100 gives a hole from 2 to
// 98.
void SCLFinderView::GetMarqueeOutlineRegion(platform::RgnHandle frame, platform::RgnHandle inner,
                                            const SCLRect& rect) const {
  const platform::Rect outer = LocalToWindow(
      SCLRect{rect.x + content_offset_.x, rect.y + content_offset_.y, rect.width, rect.height});
  const auto pen = Truncate<int16_t>(kBandPen);
  platform::RectRgn(
      inner, {static_cast<int16_t>(outer.top + pen), static_cast<int16_t>(outer.left + pen),
              static_cast<int16_t>(outer.bottom - pen), static_cast<int16_t>(outer.right - pen)});
  platform::RectRgn(frame, outer);
  platform::DiffRgn(frame, inner, frame);
}

// Scrolling near the edges

bool SCLFinderView::GetAutoScrollAmount(SCLPoint& point, bool& horizontal, bool& vertical) {
  // The point comes in as a global position and goes out as the amount to scroll, so the position
  // is taken before it is cleared.
  const SCLPoint local = GlobalToLocal(point);
  const SCLSize size = GetContentSize();
  const SCLSize frame = GetSize();
  const SCLPoint offset = content_offset_;
  horizontal = false;
  vertical = false;
  point = {};
  if (local.x < kAutoScrollBand && offset.x < 0) {
    point.x = kAutoScrollBand;
    horizontal = true;
  }
  if (local.y < kAutoScrollBand && offset.y < 0) {
    point.y = kAutoScrollBand - local.y;
    vertical = true;
  }
  if (local.x > frame.width - kAutoScrollBand && frame.width - size.width < offset.x) {
    point.x = (frame.width - local.x) - kAutoScrollBand;
    horizontal = true;
  }
  // Scrolls down only while content remains below: a frame of 200 over content of 500 allows
  // offsets down to -300. The amount is negative and grows as the mouse goes further, while the
  // top edge gives positive amounts.
  if (local.y > frame.height - kAutoScrollBand && frame.height - size.height < offset.y) {
    point.y = (frame.height - local.y) - kAutoScrollBand;
    vertical = true;
  }
  return horizontal || vertical;
}

void SCLFinderView::ScrollByAutoScrollAmount(SCLPoint amount, bool horizontal, bool vertical) {
  if (vertical) {
    int32_t row = Truncate(GetRowHeight());
    if (IsIconMode()) row /= 2;
    if (IsThumbnailMode()) row /= 4;
    // The step is a share of the row height: an amount equal to the band moves a full step, half
    // of it half a step. The product is taken in 64 bits so that it cannot overflow, and the
    // division drops fractions.
    const int64_t step = int64_t{row} * Truncate(amount.y) / static_cast<int64_t>(kAutoScrollBand);
    SendScrollCommand(kCommandScrollByY, static_cast<int32_t>(step));
  }
  if (horizontal && IsListMode()) SendScrollCommand(kCommandScrollByX, Truncate(amount.x));
}
