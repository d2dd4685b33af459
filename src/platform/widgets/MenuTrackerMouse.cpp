// What the mouse does to open menus.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/widgets/MenuTracker.h"
#include "platform/windows/EventQueue.h"

namespace platform::internal {
namespace {

constexpr int kClickSlop = 4;
constexpr int kRowsPerNotch = 3;
constexpr EventTime kScrollInterval = 0.04;
// How long a submenu stays open while the mouse crosses other items on its way there.
constexpr EventTime kSubmenuPatience = 0.25;

}  // namespace

void MenuTracker::HandleMouse(Event& event) {
  // The old position is kept, as the direction of the move decides whether a submenu stays open.
  const Point from = std::exchange(mouse_, GetEventMouseLocation(&event));
  switch (event.type.kind) {
    case kEventMouseMoved:
    case kEventMouseDragged:
      return MouseMoved(from);
    case kEventMouseDown:
      return MousePressed();
    case kEventMouseUp:
      return MouseReleased();
    case kEventMouseWheelMoved:
      return WheelTurned(event);
  }
}

void MenuTracker::MouseMoved(Point from) {
  if (opening_press_) {
    const Point distance = mouse_ - *opening_press_;
    // The larger of the two distances counts: a move of 3 and 3 is still a click, while 4 and 0
    // makes it a drag.
    if (std::max(std::abs(distance.h), std::abs(distance.v)) < kClickSlop) return;
    opening_press_.reset();
  }
  if (IsHeadingForSubmenu(from)) {
    // Each further move towards the submenu extends the time. If the mouse stops on another item,
    // Run follows it once the time is up.
    follow_time_ = GetCurrentEventTime() + kSubmenuPatience;
  } else {
    FollowMouse();
  }
}

void MenuTracker::MousePressed() {
  const std::optional<size_t> title = TitleAt(mouse_);
  // A press outside the menus or on the title already open closes everything. A press on another
  // title falls through and opens that one.
  if (!LevelAt(mouse_) && (!title || title == open_title_)) return Finish();
  FollowMouse();
}

void MenuTracker::MouseReleased() {
  // A click leaves the menu open, whatever has appeared under the mouse.
  if (std::exchange(opening_press_, std::nullopt)) return;
  FollowMouse();
  // Looked up only now, since FollowMouse may have opened or closed panels.
  const std::optional<size_t> level = LevelAt(mouse_);
  if (!level) {
    if (!TitleAt(mouse_)) Finish();
    return;
  }
  const MenuPanel& panel = *panels_[*level];
  const int row = panel.RowAt(mouse_);
  // A release on a separator, a disabled item or an item with a submenu leaves the menus open.
  if (panel.IsUsable(row) && !panel.SubmenuOf(row)) Finish(panel.ChoiceOf(row));
}

void MenuTracker::WheelTurned(Event& event) {
  const auto axis = GetEventParameter<EventMouseWheelAxis>(&event, kEventParamMouseWheelAxis,
                                                           kParamTypeMouseWheelAxis);
  const auto notches =
      GetEventParameter<int32_t>(&event, kEventParamMouseWheelDelta, kParamTypeSInt32);
  if (panels_.empty() || axis != kEventMouseWheelAxisY) return;
  const size_t level = LevelAt(mouse_).value_or(panels_.size() - 1);
  // Submenus close first, as the row they stand beside is about to move.
  CloseFrom(level + 1);
  // A notch of 1 scrolls three rows back towards the top, and -1 three rows down.
  panels_[level]->ScrollByRows(-notches.value_or(0) * kRowsPerNotch);
  FollowMouse();
}

void MenuTracker::FollowMouse() {
  const EventTime scroll_time = std::exchange(follow_time_, kEventDurationForever);
  if (const std::optional<size_t> level = LevelAt(mouse_)) {
    MoveHighlight(*level, panels_[*level]->RowAt(mouse_));
    OpenSubmenu(*level);
  } else if (const std::optional<size_t> title = TitleAt(mouse_)) {
    OpenTitle(*title);
  }
  if (panels_.empty()) return;
  MenuPanel& front = *panels_.back();
  const bool is_inside = front.bounds().Contains(mouse_);
  // Without its highlight the innermost panel no longer gets the keys; KeyLevel passes them to its
  // parent.
  if (!is_inside) front.Highlight(MenuPanel::kNoRow);
  // Outside the panel, scrolling goes on only while the button is held.
  if ((is_inside || IsPressOpen()) && front.ScrollDirectionAt(mouse_) != 0) {
    // A mouse that keeps moving must not put the next step off.
    const EventTime now = GetCurrentEventTime();
    // A step due in 0.01 seconds keeps its time, one that is overdue happens now, and none is put
    // off beyond 0.04 seconds.
    follow_time_ = std::min(now + kScrollInterval, std::max(scroll_time, now));
  }
}

void MenuTracker::ScrollUnderMouse() {
  follow_time_ = kEventDurationForever;
  if (!panels_.empty()) panels_.back()->ScrollByRows(panels_.back()->ScrollDirectionAt(mouse_));
}

std::optional<size_t> MenuTracker::LevelAt(Point point) const {
  // Goes from the innermost outwards, because a submenu overlaps its parent and must win there.
  for (size_t level = panels_.size(); level-- > 0;) {
    if (panels_[level]->bounds().Contains(point)) return level;
  }
  return std::nullopt;
}

std::optional<size_t> MenuTracker::TitleAt(Point point) const {
  for (size_t index = 0; index < titles_.size(); ++index) {
    if (titles_[index].bounds.Contains(point)) return index;
  }
  return std::nullopt;
}

bool MenuTracker::IsHeadingForSubmenu(Point from) const {
  const std::optional<size_t> level = LevelAt(mouse_);
  if (!level || *level + 1 == panels_.size()) return false;
  const Rect submenu = panels_[*level + 1]->bounds();
  const Point move = mouse_ - from;
  // Turns the move so that a positive number leads to the submenu: for one on the left, a move of
  // -5 gives 5.
  const int towards = submenu.left > panels_[*level]->bounds().left ? move.h : -move.h;
  return towards > 0 && mouse_.v >= submenu.top && mouse_.v < submenu.bottom;
}

}  // namespace platform::internal
