/*
 * Lays out a bar of segments, scrolls it, and turns presses, menu choices and resting drags into a
 * selection. Layout gives each segment a frame and a visible flag, which hit testing, drawing and
 * tool tips read, so it has to run after a change of segments, selection, scroll position or size.
 * A press lives in tracked_ and pressed_ from BeginTracking to EndTracking; a drag uses tracked_
 * with hover_time_. Each way of choosing calls SelectSegment before SendCommand, so a handler sees
 * the new index.
 */
#include "controls/cells/SCLRadioButtonBar.h"

#include <algorithm>
#include <cmath>

#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLPopupAnywhere.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "platform/windows/Timers.h"

namespace {

constexpr OSType kCommandIgnored = FourCC("AAAA");
constexpr OSType kPaletteFlavor = FourCC("plte");

constexpr float kLeastRowHeight = 23;
constexpr float kSmallButtonHeight = 20;
constexpr float kArrowWidth = 16;
constexpr float kRowMargins = 2;

}  // namespace

SCL_DEFINE_CLASS(SCLRadioButtonBar);

void SCLRadioButtonBar::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  FitSegmentsToHeight();
}

void SCLRadioButtonBar::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  FitSegmentsToHeight();
}

// The side of a square segment is set here, from the height at creation or reading. SetSize does
// not come back to it: a bar made 32 high keeps segments of 30 when it grows to 40, and LayOutRow
// widens the margin to 5.
void SCLRadioButtonBar::FitSegmentsToHeight() { segment_size_ = GetSize().height - kRowMargins; }

void SCLRadioButtonBar::AddSegment(std::unique_ptr<SCLPicture> image, const SCLWString& title) {
  segments_.push_back({std::move(image), title});
}

// The index is stored unchecked; one out of range leaves nothing selected and scrolls nothing.
void SCLRadioButtonBar::SelectSegment(int32_t index) {
  selected_index_ = index;
  Layout();
  if (index >= 0 && index < CountSegments()) {
    // Moves the row one segment at a time, since the arrows come and go and change how many fit.
    // With six segments of 30 in a bar 110 wide, selecting 4 from the start ends with
    // first_visible_ at 3. The second test ends the loop when the bar is too narrow for even one
    // segment.
    while (!segments_[index].visible && first_visible_ != index) {
      first_visible_ += index > first_visible_ ? 1 : -1;
      Layout();
    }
  }
  Redraw();
}

void SCLRadioButtonBar::Scroll(Arrow arrow) {
  // A step past either end leaves first_visible_ as it was, so it stays a valid index.
  const int32_t wanted = first_visible_ + (arrow == Arrow::kLeft ? -1 : 1);
  if (wanted >= 0 && wanted < CountSegments()) first_visible_ = wanted;
  Layout();
  Redraw();
}

// Geometry

bool SCLRadioButtonBar::IsSmall() const { return GetSize().height < kLeastRowHeight; }

void SCLRadioButtonBar::SetSize(SCLSize size) {
  Inherited::SetSize(size);
  Layout();
}

void SCLRadioButtonBar::Layout() {
  if (!IsSmall()) return LayOutRow();
  left_arrow_shown_ = right_arrow_shown_ = false;
  for (int32_t index = 0; index < CountSegments(); ++index) {
    // All segments share this frame, so hit tests must look at visible too. A selection out of
    // range shows none.
    segments_[index].frame = {0, 0, GetSize().width, kSmallButtonHeight};
    segments_[index].visible = index == selected_index_;
  }
}

void SCLRadioButtonBar::LayOutRow() {
  const SCLSize size = GetSize();
  const float margin = std::trunc((size.height - segment_size_) / 2);
  // The left arrow must be settled first, because it moves the start of the row, on which the test
  // for the right arrow depends.
  left_arrow_shown_ = first_visible_ > 0;
  const float start = left_arrow_shown_ ? kArrowWidth : margin;
  const auto left_of = [&](int32_t index) {
    return start + static_cast<float>(index - first_visible_) * segment_size_;
  };
  right_arrow_shown_ = left_of(CountSegments()) > size.width - margin;
  const float limit = size.width - (right_arrow_shown_ ? kArrowWidth : margin);

  for (int32_t index = 0; index < CountSegments(); ++index) {
    segments_[index].frame = {left_of(index), margin, segment_size_, segment_size_};
    // A segment is shown whole or not at all. At width 110, size 30 and margin 1, six segments
    // need a right arrow, which puts the limit at 94: segments 0 to 2 end at 91 or before, and
    // segment 3 would end at 121.
    segments_[index].visible = index >= first_visible_ && left_of(index + 1) <= limit;
  }
}

SCLRect SCLRadioButtonBar::GetArrowRect(Arrow arrow) const {
  return {arrow == Arrow::kLeft ? 0 : GetSize().width - kArrowWidth,
          (GetSize().height - segment_size_) / 2, kArrowWidth, segment_size_};
}

bool SCLRadioButtonBar::IsArrowShown(Arrow arrow) const {
  return arrow == Arrow::kLeft ? left_arrow_shown_ : right_arrow_shown_;
}

int32_t SCLRadioButtonBar::FindSegmentAt(SCLPoint point) const {
  const auto found = std::ranges::find_if(segments_, [point](const Segment& segment) {
    return segment.visible && SCLPointInRect(point, segment.frame);
  });
  return found == segments_.end() ? kSCLNotFound : static_cast<int32_t>(found - segments_.begin());
}

SCLRadioButtonBar::Arrow SCLRadioButtonBar::FindArrowAt(SCLPoint point) const {
  for (const Arrow arrow : {Arrow::kLeft, Arrow::kRight}) {
    if (IsArrowShown(arrow) && SCLPointInRect(point, GetArrowRect(arrow))) return arrow;
  }
  return Arrow::kNone;
}

SCLRadioButtonBar::Part SCLRadioButtonBar::FindPartAt(SCLPoint point) const {
  if (const Arrow arrow = FindArrowAt(point); arrow != Arrow::kNone) return {.arrow = arrow};
  return {.segment = FindSegmentAt(point)};
}

bool SCLRadioButtonBar::IsMouseIn(const SCLRect& rect) const {
  return SCLPointInRect(GlobalToLocal(QDPointToSCLPoint(platform::GetGlobalMouse())), rect);
}

bool SCLRadioButtonBar::IsMouseOverSegment(const Segment& segment) const {
  return IsMouseIn(segment.frame);
}

bool SCLRadioButtonBar::IsMouseOverArrow(Arrow arrow) const {
  return IsMouseIn(GetArrowRect(arrow));
}

// The mouse

void SCLRadioButtonBar::ShowPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) Redraw();
}

// A low bar opens its menu wherever it is pressed, since it may show no segment at all.
void SCLRadioButtonBar::BeginTracking(SCLPoint start, SCLEventMessage&) {
  tracked_ = FindPartAt(start);
  if (tracked_ != Part{}) ShowPressed(true);
  if (IsSmall()) ChooseFromMenu();
}

void SCLRadioButtonBar::ContinueTracking(SCLPoint /*start*/, SCLPoint current,
                                         SCLPoint /*previous*/, bool moved, SCLEventMessage&) {
  if (moved && tracked_ != Part{}) ShowPressed(FindPartAt(current) == tracked_);
}

void SCLRadioButtonBar::EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                                    SCLEventMessage&) {
  // Both fields are reset before anything is sent. A release away from the pressed part ends at
  // the next line. No redraw is needed here, as Scroll and SelectSegment each do one.
  const Part part = std::exchange(tracked_, {});
  if (!std::exchange(pressed_, false)) return;
  if (part.arrow != Arrow::kNone) return Scroll(part.arrow);
  SelectSegment(part.segment);
  SendCommand();
}

void SCLRadioButtonBar::ChooseFromMenu() {
  // Declared before the popup, so that it outlives the popup that was given its pointer.
  const auto menu = SCLNew<SCLMenu>(SCLWString());
  SCLPopupAnywhere popup;
  popup.InitWithMenu(menu.get());
  menu->SetCustomIconsEnabled(true);
  for (const Segment& segment : segments_) {
    SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(segment.title));
    item->SetAutoEnable(false);
    item->SetCustomIcon(segment.image.get());
  }
  if (SCLMenuItem* item = menu->GetItem(selected_index_)) item->SetMark(platform::kCheckMark);

  // The bar may be deleted while the menu is up, so no member is touched afterwards until this has
  // been asked.
  const SCLWeakRef<SCLRadioButtonBar> alive(this);
  const int32_t chosen = popup.PopUp(LocalToGlobal({GetSize().width, 0}));
  if (!alive) return;
  // The press ends here, so the EndTracking that follows finds pressed_ false and does not choose
  // a second time.
  tracked_ = {};
  ShowPressed(false);
  if (chosen == SCLPopupAnywhere::kNoChoice) return;
  // Items were added in the order of the segments, so the item's index is the segment's.
  SelectSegment(chosen);
  SendCommand();
}

// Drags

bool SCLRadioButtonBar::CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) {
  const SCLWindow* window = GetWindow();
  // In a window that has a parent, the answer of SCLView is taken, passing over that of
  // SCLControl. Elsewhere just the drag manager's drags that carry the palette flavor are refused.
  if (window && window->GetParentWindow()) return SCLView::CanAcceptDrag(drag, drag_kind);
  const auto* items = SCLCast<SCLDragMgrMsg>(&drag);
  return drag_kind != kDragKindDragManager || !items || !items->HasFlavor(kPaletteFlavor);
}

bool SCLRadioButtonBar::DragEnter(SCLDragMessage& drag) { return DragExit(drag); }

bool SCLRadioButtonBar::DragExit(SCLDragMessage&) {
  tracked_ = {};
  return true;
}

bool SCLRadioButtonBar::DragWithin(SCLDragMessage& drag) {
  const Part part = FindPartAt(GlobalToLocal(drag.GetMouse()));
  const uint32_t now = platform::TickCount();
  // Moving to another part starts the wait again. With a wait of 30 ticks begun at 1000, the first
  // call at 1031 or later acts. The unsigned difference stays right when the tick count wraps.
  if (std::exchange(tracked_, part) != part) hover_time_ = now;
  if (now - hover_time_ <= platform::GetDblTime()) return true;

  if (part.arrow != Arrow::kNone) {
    // Starting the wait again makes a resting drag scroll one segment per interval, not one per
    // call. A segment needs no such reset, since once selected it fails the test below.
    hover_time_ = now;
    Scroll(part.arrow);
  } else if (part.segment != kSCLNotFound && part.segment != selected_index_) {
    SelectSegment(part.segment);
    SendCommand();
  }
  return true;
}

bool SCLRadioButtonBar::HandleCommand(SCLControlMsg& message) {
  return message.GetWhat() == kCommandIgnored || Inherited::HandleCommand(message);
}

std::optional<SCLToolTip> SCLRadioButtonBar::GetCustomToolTip(SCLPoint point) {
  const int32_t index = FindSegmentAt(point);
  if (index == kSCLNotFound) return std::nullopt;
  const Segment& segment = segments_[index];
  if (!IsSmall()) return SCLToolTip{segment.title, segment.frame};
  const SCLWString format =
      LocalizeZString(SCLWString(u"$$$/SCLRadioButtonBarExtended=Draggable %s Objects"));
  return SCLToolTip{SCLFormat(format, segment.title), segment.frame};
}
