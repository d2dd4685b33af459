/*
 * Lays out two panes and a draggable divider along one axis, and draws the divider and pane
 * borders. The divider's leading edge, position_, is the shared state: setters, resizing and
 * dragging change it, and Relayout then derives the pane frames from it. Geometry is worked out
 * along and across the axis, so the same arithmetic serves both orientations. Each step of a drag
 * lays out in live-resize mode, gathers the uncovered areas in a shared damage region and redraws
 * them; letting go lays out once more outside that mode.
 */
#include "graphics/container-views/SCLSplitView.h"

#include <algorithm>
#include <cmath>

#include "app/application/SCLBundleResources.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/container-views/SCLContainerSupport.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

// Taken, to no effect.
constexpr OSType kCommandWhite = FourCC("WHIT");
constexpr OSType kCommandGray = FourCC("GRAY");

// How far the divider's leading edge may come within the minimum sizes.
constexpr float kResizeSlack = 4;
constexpr double kDragSlackBefore = 3;
constexpr double kDragMarginAfter = 4;

constexpr int16_t kStackedGripID = 10202;
constexpr int16_t kSideBySideGripID = 10203;
constexpr float kGripSize = 16;

struct Grips {
  SCLIcon stacked{kStackedGripID};
  SCLIcon side_by_side{kSideBySideGripID};
};

Grips& GetGrips() {
  return platform::Global<Grips>([] {
    // The scope must be open while the icons are constructed, as their IDs belong to the library's
    // resources.
    const SCLLibraryResourcesScope resources;
    return Grips();
  });
}

// Adds to the shared region in place, so whoever starts a new round of damage has to empty it
// first.
void AddResizeDamage(const platform::Region* region) {
  const platform::RgnHandle damage = SCLView::GetResizeDamageRegion();
  platform::UnionRgn(damage, region, damage);
}

}  // namespace

SCL_DEFINE_CLASS(SCLSplitView);

void SCLSplitView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  // The panes must exist before the divider is centred, because Relayout gives up while either is
  // missing.
  PreparePanes();
  CenterDivider();
}

// Serves new and stored views alike: a pane that Read left empty is created here, while an
// existing one keeps its own no-erase setting.
void SCLSplitView::PreparePanes() {
  for (auto* pane : {&first_, &second_}) {
    if (!*pane) {
      pane->Reset(SCLNewView(GetFrame()));
      pane->AttachTo(*this);
      pane->get()->SetNoErase(true);
    }
    // Otherwise nobody would paint what a pane's children leave free.
    pane->get()->SetTransparent(pane->get()->IsNoErase());
  }
}

void SCLSplitView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(first_.get());
  stream.WriteObject(second_.get());
  stream.WriteLong(minimums_.first);
  stream.WriteLong(minimums_.second);
  stream.WriteBool(side_by_side_);
  stream.WriteBool(thick_divider_);
  stream.WriteLong(thickness_);
  // The fraction is dropped, so a divider at 82.5 comes back at 82.
  stream.WriteLong(Truncate(position_));
  stream.WriteShort(static_cast<int16_t>(resize_mode_));
}

void SCLSplitView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  first_.Read(stream, *this);
  second_.Read(stream, *this);
  // Braces evaluate their initialisers from left to right, which keeps these two reads in the
  // order Write used.
  minimums_ = {stream.ReadLong(), stream.ReadLong()};
  side_by_side_ = stream.ReadBool();
  thick_divider_ = stream.ReadBool();
  thickness_ = stream.ReadLong();
  position_ = static_cast<float>(stream.ReadLong());
  resize_mode_ = static_cast<SCLSplitResizeMode>(stream.ReadShort());
  PreparePanes();
}

// Layout

SCLPoint SCLSplitView::PointAt(float along, float across) const {
  return side_by_side_ ? SCLPoint{along, across} : SCLPoint{across, along};
}

// A stretch of the axis, which reaches across the view but for an inset on both sides.
SCLRect SCLSplitView::Band(float start, float length, float inset) const {
  // For a view 200 wide and 100 high, Band(1, 95, 1) is x 1, y 1, 95 by 98 when side by side;
  // stacked, the length runs down the height instead.
  const SCLPoint origin = PointAt(start, inset);
  const SCLPoint extent = PointAt(length, GetBreadth() - 2 * inset);
  return {origin.x, origin.y, extent.x, extent.y};
}

SCLRect SCLSplitView::GetDividerRect() const {
  // Truncated just as in Relayout, so that the divider meets the panes even when position_ has a
  // fraction.
  return Band(std::trunc(position_), static_cast<float>(thickness_), 0);
}

float SCLSplitView::GetDividerPercent() const {
  return GetLength() == 0 ? 0 : (position_ - Along(GetFrame().Origin())) * 100 / GetLength();
}

void SCLSplitView::SetDividerPercent(float percent) {
  // The minimum sizes are not applied here. The fraction is kept: 33 percent of 250 gives 82.5,
  // which is laid out at 82.
  position_ = percent * GetLength() / 100 + Along(GetFrame().Origin());
  Relayout();
}

void SCLSplitView::CenterDivider() {
  const int32_t half_thickness = thickness_ / 2;
  // With length 200 and thickness 8 this gives 96; the divider covers 96 to 104 and each pane gets
  // 95 pixels.
  position_ = GetLength() / 2 - static_cast<float>(half_thickness);
  Relayout();
}

void SCLSplitView::SetSideBySide(bool side_by_side) {
  // The axis has to change first, since GetLength, and with it the centre, depends on it.
  side_by_side_ = side_by_side;
  CenterDivider();
  Redraw();
}

void SCLSplitView::SetThickDivider(bool thick) {
  thick_divider_ = thick;
  thickness_ = thick ? kThickDivider : kThinDivider;
  CenterDivider();
}

// Hiding a pane leaves position_ alone, so the divider returns to its place when both are shown
// again, unless a resize has moved it.
void SCLSplitView::ShowPanes(bool first, bool second) {
  first_.SetAttached(*this, first);
  second_.SetAttached(*this, second);
  Relayout();
  Redraw();
}

void SCLSplitView::Relayout() {
  if (!first_ || !second_) return;
  if (!ShowsBothPanes()) {
    // A lone pane fills the view but for a one-pixel rim, which leaves room for the border.
    return (IsFirstPaneShown() ? first_ : second_)->SetFrame(Band(1, GetLength() - 2, 1));
  }
  const float start = std::trunc(position_);
  const float end = start + static_cast<float>(thickness_);
  first_->SetFrame(Band(1, start - 1, 1));
  const SCLRect second_frame = Band(end, GetLength() - end - 1, 1);
  // During live resizing the second pane's existing pixels are shifted instead of being drawn
  // afresh.
  IsLiveResize() ? SlideSecondPane(second_frame) : second_->SetFrame(second_frame);
}

// The pane's pixels move with it, so that only what they uncover counts as damage.
void SCLSplitView::SlideSecondPane(const SCLRect& frame) {
  const SCLRect old_frame = second_->GetFrame();
  if (GetWindow()) {
    // The panes move along the axis alone, so the shift across it is zero.
    const SCLPoint shift = PointAt(Along(frame.Origin() - old_frame.Origin()), 0);
    const platform::ScopedRgn uncovered;
    const SCLFocusScope focus(*this);
    // Scrolling the union of both frames covers the pixels at their old and new places; what the
    // shift exposes ends up in uncovered.
    platform::ScrollRect(LocalToWindow(SCLUnionRect(old_frame, frame)), Truncate<int16_t>(shift.x),
                         Truncate<int16_t>(shift.y), uncovered);
    AddResizeDamage(uncovered);
  }
  const bool was_enabled = SetDrawingEnabled(true);
  // The pixels have already been moved, so MoveTo runs with the live flag off and ResizeTo with it
  // on again. Setting it to true outright is right because Relayout comes here only in live mode.
  SetLiveResize(false);
  second_->MoveTo(frame.Origin());
  SetLiveResize(true);
  second_->ResizeTo(frame.Size());
  SetDrawingEnabled(was_enabled);
}

void SCLSplitView::SetSize(SCLSize size) {
  // Both old values must be taken before the inherited call changes the size they are computed
  // from.
  const SCLRect old_divider = GetDividerRect();
  const float old_length = GetLength();
  Inherited::SetSize(size);

  const float change = std::trunc(GetLength() - old_length);
  // In kSecond mode neither branch applies: the divider stays put and the second pane takes the
  // whole change.
  if (resize_mode_ == SCLSplitResizeMode::kFirst) {
    position_ += change;
  } else if (resize_mode_ == SCLSplitResizeMode::kProportional && old_length != 0) {
    // Growing from 200 to 300 with the divider at 96 adds 96 / 200 * 100 = 48, giving 144. A
    // former length of zero has no proportion to keep and would divide by zero.
    position_ += (position_ - Along(GetFrame().Origin())) / old_length * change;
  }
  position_ = std::max(position_, static_cast<float>(minimums_.first) - kResizeSlack);
  // Applied last, so the second pane's minimum wins when both do not fit: at length 30 with
  // minimums of 20, the divider goes to 10.
  position_ = std::min(position_, std::trunc(GetLength()) - static_cast<float>(minimums_.second));
  Relayout();

  if (!ShowsBothPanes() || !IsLiveResize()) return;
  // The divider lies outside both panes, so its old and new places have to be added to the damage
  // separately.
  for (const SCLRect& divider : {old_divider, GetDividerRect()}) {
    AddResizeDamage(platform::ScopedRgn(LocalToWindow(divider)));
  }
}

// Input

bool SCLSplitView::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandToggleSplitAxis:
      // A message with its flag set is still taken, but does not switch the axis.
      if (!message.GetFlag()) SetSideBySide(!side_by_side_);
      return true;
    case kCommandWhite:
    case kCommandGray:
      return true;
    default:
      return Inherited::HandleCommand(message);
  }
}

void SCLSplitView::BeginTracking(SCLPoint start, SCLEventMessage&) {
  drag_.reset();
  if (!SCLPointInRect(start, GetDividerRect())) return;
  // Remembers where within the divider it was grabbed, so it does not jump to the pointer:
  // pressing at 99 with the divider at 96 gives an offset of 3.
  const int32_t grab_offset = Truncate(Along(start) - position_);
  drag_ = Drag{grab_offset, Truncate(Along(start)) - grab_offset};
}

void SCLSplitView::ContinueTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint /*previous*/,
                                    bool moved, SCLEventMessage&) {
  if (!drag_ || !moved) return;
  const double wanted = double{std::trunc(Along(current))} - drag_->grab_offset;
  const double lowest = minimums_.first - kDragSlackBefore;
  const double highest = std::trunc(GetLength()) - kDragMarginAfter - minimums_.second;
  // With length 200 and minimums of 20 the range is 17 to 176, so a pointer at 190 with an offset
  // of 3 wants 187 and gets 176. The upper limit wins if the two cross.
  drag_->position = Truncate(std::min(std::max(wanted, lowest), highest));
  position_ = static_cast<float>(drag_->position);

  SetLiveResize(true);
  // Must come before Relayout, which adds this step's damage to the region; leftovers would be
  // redrawn again.
  platform::SetEmptyRgn(GetResizeDamageRegion());
  Relayout();
  SetLiveResize(false);
  RedrawRegion(GetResizeDamageRegion());
  RedrawRect(GetDividerRect());
}

void SCLSplitView::EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                               SCLEventMessage&) {
  if (!drag_) return;
  position_ = static_cast<float>(drag_->position);
  drag_.reset();
  // Live mode is off by now, so the second pane gets its frame through plain SetFrame, and the
  // full redraw follows.
  Relayout();
  Redraw();
}

SCLCursor* SCLSplitView::GetCursorAt(SCLPoint point) {
  // GetDividerRect yields a rectangle even when a pane is hidden, hence the separate test.
  if (!ShowsBothPanes() || !SCLPointInRect(point, GetDividerRect())) return nullptr;
  return SCLCursor::GetLibraryCursor(side_by_side_ ? SCLCursor::kLeftRightID
                                                   : SCLCursor::kUpDownID);
}

// Drawing

void SCLSplitView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  if (!thick_divider_) return DrawThinDivider();
  SCLGetAppearanceLevel() < 1 ? DrawBevels() : DrawThemedPanes();
}

void SCLSplitView::DrawThinDivider() {
  const platform::ThemeDrawState state = platform::ThemeStateFor(SCLLooksActive(*this));
  platform::DrawThemePrimaryGroup(LocalToWindow(Band(0, GetLength(), 0)), state);
  if (!ShowsBothPanes()) return;
  // Leaves one pixel of the divider free on each side: at 96 with thickness 4, the groove covers
  // 97 to 99.
  const SCLRect groove = Band(position_ + 1, static_cast<float>(thickness_) - 2, 0);
  platform::DrawThemeListBoxFrame(LocalToWindow(groove), state);
}

void SCLSplitView::DrawBevels() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const platform::RGBColor dark = SCLShadeOf(GetBackColor());
  const float far_side = GetBreadth() - 1;
  // Dark on the left and top and white on the right and bottom make the pane look sunken,
  // whichever way the axis runs.
  const auto draw_bevel = [&](float start, float end) {
    draw.SetForeColor(dark);
    draw.DrawLine(PointAt(start, far_side), PointAt(start, 0));
    draw.DrawLine(PointAt(start, 0), PointAt(end, 0));
    draw.SetForeColor(platform::kWhite);
    draw.DrawLine(PointAt(end, 0), PointAt(end, far_side));
    draw.DrawLine(PointAt(end, far_side), PointAt(start, far_side));
  };
  const auto thickness = static_cast<float>(thickness_);
  if (IsFirstPaneShown()) draw_bevel(0, position_);
  // The bevels use the divider's outermost pixels: with the divider at 96 and 8 thick, the first
  // ends at 96 and the second starts at 103, just outside the panes.
  if (IsSecondPaneShown()) draw_bevel(position_ + thickness - 1, GetLength() - 1);
  if (!ShowsBothPanes()) return;

  // For that same divider the middle is 100, so the dark line falls on 99 and the white one on
  // 100.
  const float middle = position_ + std::trunc(thickness / 2);
  draw.SetForeColor(dark);
  draw.DrawLine(PointAt(middle - 1, 0), PointAt(middle - 1, far_side));
  draw.SetForeColor(platform::kWhite);
  draw.DrawLine(PointAt(middle, 0), PointAt(middle, far_side));
}

void SCLSplitView::DrawThemedPanes() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  for (const auto* pane : {&first_, &second_}) {
    if (!pane->IsAttached()) continue;
    const SCLRect frame = pane->get()->GetFrame();
    draw.SetForeColor(platform::kWhite);
    draw.FrameRect(frame);
    draw.SetForeColor(platform::kBlack);
    platform::DrawThemePrimaryGroup(LocalToWindow(frame),
                                    platform::ThemeStateFor(SCLLooksActive(*this)));
  }
  if (!ShowsBothPanes()) return;
  const SCLRect divider = GetDividerRect();
  SCLIcon& grip = side_by_side_ ? GetGrips().side_by_side : GetGrips().stacked;
  // Centred on the divider. The grip is wider than a divider of 8, so it reaches 4 pixels past
  // each side.
  grip.Draw(
      {divider.x + (divider.width - kGripSize) / 2, divider.y + (divider.height - kGripSize) / 2});
}
