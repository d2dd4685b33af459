// How a tab view answers clicks, drags and dragged lines.
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/container-views/SCLContainerSupport.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/system/Global.h"
#include "platform/windows/Events.h"
#include "platform/windows/Timers.h"

namespace {

constexpr OSType kPaletteFlavor = FourCC("plte");

// A drag this near the top brings hidden tabs back.
constexpr float kRevealDistance = 5;

// All that a tab may have drawn on.
SCLRect Surroundings(const SCLRect& tab) {
  constexpr float kSideMargin = 7;
  const float height = tab.height + 2;
  return {tab.x - kSideMargin, tab.y, tab.width + height / 2 + 2 * kSideMargin, height};
}

}  // namespace

void SCLRiderView::BeginTracking(SCLPoint start, SCLEventMessage&) {
  pressed_ = FindTabAt(start);
  if (pressed_) InvertTab(pressed_->index, pressed_->position);
}

void SCLRiderView::ContinueTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint /*previous*/,
                                    bool moved, SCLEventMessage&) {
  const std::optional<TabPlace> place = FindTabAt(current);
  if (!pressed_ || !moved || !place || place == pressed_) return;
  InvertTab(pressed_->index, pressed_->position);
  InvertTab(place->index, place->position);
  pressed_ = place;
}

void SCLRiderView::EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                               SCLEventMessage&) {
  const std::optional<TabPlace> place = std::exchange(pressed_, std::nullopt);
  if (!place) return;
  if (IsSelected(*place)) return InvertTab(place->index, place->position);
  if (place->position != 0) return SelectTabAt(place->index, place->position);

  const platform::ScopedRgn both;
  for (const Tab* tab : {GetFrontRowTab(selected_), GetTabAt(*place)}) {
    if (tab)
      platform::UnionRgn(both, platform::ScopedRgn(LocalToWindow(Surroundings(tab->rect))), both);
  }
  const SCLWeakRef<SCLView> alive(this);
  SelectTab(place->index);
  if (alive) RedrawRegion(both);
}

std::optional<SCLToolTip> SCLRiderView::GetCustomToolTip(SCLPoint point) {
  const std::optional<TabPlace> place = FindTabAt(point);
  const Tab* tab = place ? GetTabAt(*place) : nullptr;
  if (!tab || tab->help_text.IsEmpty()) return std::nullopt;
  return SCLToolTip{tab->help_text, tab->rect};
}

bool SCLRiderView::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (command == kCommandLineHover || command == kCommandLineHoverAlternate) {
    if (drag_switching_ && !message.GetFlag()) HoverWithLine(message.GetSender());
    return false;
  }
  if (!SCLHandleFontCommand(*this, *font_, message)) return false;
  LayoutTabs();
  PlacePage();
  return true;
}

bool SCLRiderView::HasHoveredLongEnough() const {
  return platform::TickCount() - hover_time_ > platform::GetDblTime();
}

// The delay starts when the selection changes, so that tabs do not switch in quick succession.
void SCLRiderView::HoverWithLine(SCLObject* dragger) {
  Selection& last_selection =
      platform::Global<Selection, platform::kKeptWhileLoaded, struct LastHoveredSelection>();
  const std::optional<TabPlace> place =
      FindTabAt(GlobalToLocal(QDPointToSCLPoint(platform::GetGlobalMouse())));
  if (!place) return;
  if (std::exchange(last_selection, GetSelection()) != GetSelection()) {
    hover_time_ = platform::TickCount();
  }
  if (IsSelected(*place) || !GetWindow() || !HasHoveredLongEnough()) return;

  const SCLWeakRef<SCLView> alive(this);
  SendControlMessageNoFlag(this, dragger, kCommandHideLineAlternate);
  if (alive && GetWindow()) GetWindow()->Select();
  if (alive) SelectTabAt(place->index, place->position);
  SendControlMessageNoFlag(alive.get(), dragger, kCommandShowLineAlternate);
}

std::optional<SCLRiderView::TabPlace> SCLRiderView::FindTabAtDragPoint(
    const SCLDragMessage& drag) const {
  return FindTabAt(GlobalToLocal(drag.GetMouse()));
}

bool SCLRiderView::CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) {
  const auto* items = SCLCast<SCLDragMgrMsg>(&drag);
  if (drag_kind == kDragKindDragManager && items && items->HasFlavor(kPaletteFlavor)) return false;
  return drag_switching_;
}

bool SCLRiderView::DragEnter(SCLDragMessage& drag) {
  hovered_ = FindTabAtDragPoint(drag);
  hover_time_ = platform::TickCount();
  return true;
}

bool SCLRiderView::DragExit(SCLDragMessage&) {
  hovered_.reset();
  hover_time_ = 0;
  return true;
}

bool SCLRiderView::DragWithin(SCLDragMessage& drag) {
  if (!IsShown() && GlobalToLocal(drag.GetMouse()).y <= kRevealDistance) {
    SetFlag(kFlagHidden, false);
    LayoutTabs();
    PlacePage();
    Redraw();
  }
  const std::optional<TabPlace> place = FindTabAtDragPoint(drag);
  if (!place) return DragExit(drag);
  if (place != hovered_) return DragEnter(drag);
  if (HasHoveredLongEnough() && !IsSelected(*place)) {
    // Another row may come to lie under the mouse, and gets a delay of its own.
    hovered_.reset();
    SelectTabAt(place->index, place->position);
  }
  return true;
}
