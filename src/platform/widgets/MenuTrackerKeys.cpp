// What the keyboard does to open menus.
#include <algorithm>

#include "platform/system/TextUtilities.h"
#include "platform/widgets/MenuTracker.h"
#include "platform/windows/EventData.h"

namespace platform::internal {
namespace {

// After a pause this long, typing starts a new word.
constexpr EventTime kTypeSelectPause = 1;

}  // namespace

void MenuTracker::HandleKey(Event& event) {
  // Drops any look at the mouse that is due, so that a still mouse does not take the highlight
  // back from the keyboard.
  follow_time_ = kEventDurationForever;
  if (GetCurrentEventTime() - typed_time_ > kTypeSelectPause) typed_.clear();
  const char key = GetEventCharCode(&event);
  const bool is_plain = !(GetEventKeyModifiers(&event) & (kCmdKey | kControlKey));
  const std::u16string text = GetEventText(&event, kEventParamKeyUnicodes);
  // Arrows, Return and the like have codes below the space. Delete lies above it and needs its own
  // test.
  const bool is_text = !text.empty() && text[0] >= u' ' && key != kDeleteCharCode;
  // Space is part of a word that has been started; otherwise it goes on to choose the highlighted
  // item.
  if (is_plain && is_text && (key != ' ' || !typed_.empty())) return TypeSelect(text);
  typed_.clear();

  switch (key) {
    case kEscapeCharCode:
      // Escape closes one submenu at a time, and ends tracking only at the first menu.
      if (!LeaveSubmenu()) Finish();
      return;
    case kLeftArrowCharCode:
      if (!LeaveSubmenu()) StepTitle(-1);
      return;
    case kRightArrowCharCode:
      if (!EnterSubmenu()) StepTitle(1);
      return;
    case kUpArrowCharCode:
      return StepHighlight(-1);
    case kDownArrowCharCode:
      return StepHighlight(1);
    case kPageUpCharCode:
      return PageHighlight(-1);
    case kPageDownCharCode:
      return PageHighlight(1);
    case kHomeCharCode:
      return HighlightFrom(KeyLevel(), 0, 1);
    case kEndCharCode:
      return HighlightFrom(KeyLevel(), -1, -1);
    case kReturnCharCode:
    case kEnterCharCode:
    case ' ':
      // The key that opened the menu may still be held.
      if (event.type.kind == kEventRawKeyDown) ChooseHighlighted();
      return;
    default:
      if (IsUserCancelEventRef(&event)) Finish();
  }
}

// A submenu that the mouse has opened gets the keys once it has a highlight.
size_t MenuTracker::KeyLevel() const {
  if (panels_.size() < 2) return 0;
  // Of three panels, level 2 gets the keys if it has a highlight, else level 1. With no panel the
  // answer is 0, so callers must check for that.
  return panels_.size() - (panels_.back()->highlighted_row() == MenuPanel::kNoRow ? 2 : 1);
}

// Highlights the first usable row from `row` on, going round the ends.
void MenuTracker::HighlightFrom(size_t level, int row, int step) {
  if (level >= panels_.size()) return;
  MenuPanel& panel = *panels_[level];
  const int count = panel.CountRows();
  // One round at most: if no row is usable, the highlight stays as it was.
  for (int tries = 0; tries < count; ++tries, row += step) {
    // Adding the count wraps a row of -1 to the last one, as % would keep it negative. With 5
    // rows, -1 gives 4 and 5 gives 0.
    row = (row + count) % count;
    if (!panel.IsUsable(row)) continue;
    MoveHighlight(level, row);
    return panel.Reveal(row);
  }
}

void MenuTracker::StepHighlight(int step) {
  if (panels_.empty()) return;
  const int row = panels_[KeyLevel()]->highlighted_row();
  // With no highlight, going up would start at -1 - 1 = -2 and miss the last row, so it starts at
  // -1. Going down starts at -1 + 1 = 0.
  HighlightFrom(KeyLevel(), row == MenuPanel::kNoRow && step < 0 ? -1 : row + step, step);
}

void MenuTracker::PageHighlight(int step) {
  if (panels_.empty()) return;
  const MenuPanel& panel = *panels_[KeyLevel()];
  const int row = panel.highlighted_row() + step * panel.CountRowsInView();
  // A page stops at the ends. With 20 rows and 8 in view, a page down from row 15 aims at 23 and
  // gets 19. If that row is not usable, the search goes back towards where it came from.
  HighlightFrom(KeyLevel(), std::clamp(row, 0, panel.CountRows() - 1), -step);
}

void MenuTracker::StepTitle(int step) {
  if (titles_.empty()) return;
  // Adding the size keeps the unsigned sum from going below 0. With no title open the count starts
  // from 0, so a step of 1 among five titles opens index 1.
  OpenTitle((open_title_.value_or(0) + titles_.size() + step) % titles_.size());
  HighlightFrom(0, 0, 1);
}

bool MenuTracker::EnterSubmenu() {
  const size_t level = KeyLevel();
  if (panels_.empty() || !OpenSubmenu(level)) return false;
  // The level was read before opening, so level + 1 is the submenu, whether it has just opened or
  // the mouse opened it earlier.
  HighlightFrom(level + 1, 0, 1);
  return true;
}

bool MenuTracker::LeaveSubmenu() {
  if (panels_.size() < 2) return false;
  CloseFrom(panels_.size() - 1);
  return true;
}

void MenuTracker::ChooseHighlighted() {
  if (panels_.empty()) return Finish();
  const MenuPanel& panel = *panels_[KeyLevel()];
  const int row = panel.highlighted_row();
  if (panel.SubmenuOf(row)) {
    EnterSubmenu();
  } else {
    // With no highlight this ends tracking with an empty choice.
    Finish(panel.IsUsable(row) ? panel.ChoiceOf(row) : MenuChoice{});
  }
}

// One letter, also when it is repeated, goes to the next item that starts with it.
void MenuTracker::TypeSelect(const std::u16string& text) {
  if (panels_.empty()) return;
  const std::u16string letter = UppercaseText(text);
  // S followed by S stays S and moves on, while S followed by A becomes SA.
  if (typed_ != letter) typed_ += letter;
  typed_time_ = GetCurrentEventTime();

  const MenuPanel& panel = *panels_[KeyLevel()];
  // A single letter starts after the highlighted row. A longer word starts on it, so the highlight
  // stays while the item still fits. With no highlight both start at row 0.
  const int start = std::max(panel.highlighted_row() + (typed_ == letter ? 1 : 0), 0);
  for (int offset = 0; offset < panel.CountRows(); ++offset) {
    const int row = (start + offset) % panel.CountRows();
    const MenuChoice choice = panel.ChoiceOf(row);
    if (panel.IsUsable(row) &&
        UppercaseText(GetMenuItemText(choice.menu, choice.item)).starts_with(typed_)) {
      return HighlightFrom(KeyLevel(), row, 1);
    }
  }
}

}  // namespace platform::internal
