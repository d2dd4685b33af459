// The tracking loop, and the opening and closing of menus.
#include "platform/widgets/MenuTracker.h"

#include <algorithm>
#include <utility>

#include "platform/windows/EventLoop.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/HelpTags.h"
#include "platform/windows/Support.h"

namespace platform {
namespace internal {
namespace {

struct Tracking {
  // Null while no menu is tracked; the static functions of MenuTracker then find no panel.
  MenuTracker* current = nullptr;
};

struct ContextualMenus {
  uint32_t opened = 0;
};

// Run looks for and takes only these events, so others are not handled as input to the menus.
bool IsInput(const Event& event) {
  const OSType event_class = event.type.event_class;
  return event_class == kEventClassMouse || event_class == kEventClassKeyboard ||
         event_class == kEventClassTextInput;
}

}  // namespace

MenuTracker::MenuTracker(uint32_t context)
    : context_(context),
      mouse_(GetInputState().mouse),
      current_(Global<Tracking, kKeptForEver>().current, this) {
  // With a button already down, the menu was opened by a press, and its release may turn out to be
  // the end of a click. Without one, the first release counts as a choice.
  if (IsPressOpen()) opening_press_ = mouse_;
  HMHideTag();
}

const MenuPanel* MenuTracker::GetFrontPanel() {
  const MenuTracker* tracker = Global<Tracking, kKeptForEver>().current;
  return tracker && !tracker->panels_.empty() ? tracker->panels_.back().get() : nullptr;
}

MenuPanel* MenuTracker::FindOpenPanel(MenuRef menu) {
  const MenuTracker* tracker = Global<Tracking, kKeptForEver>().current;
  if (!tracker) return nullptr;
  for (const auto& panel : tracker->panels_) {
    // A group is found only by its first menu. Stale panels are passed over, as their rows may not
    // match the menu.
    if (!panel->IsStale() && panel->GetMenus().front().get() == menu) return panel.get();
  }
  return nullptr;
}

MenuChoice MenuTracker::TrackPopUp(MenuRef menu, const Placer& show) {
  // If the menu cannot be locked or opened, there is no panel, and Run ends at once with an empty
  // choice.
  if (const std::shared_ptr<Menu> locked = LockMenu(menu)) Open({locked}, show);
  return Run();
}

MenuChoice MenuTracker::TrackMenuBar(Point start) {
  titles_ = GetMenuBarTitles();
  const std::optional<size_t> title = TitleAt(start);
  if (!title) return {};
  OpenTitle(*title);
  return Run();
}

MenuChoice MenuTracker::TrackMenuBarFromKeyboard() {
  titles_ = GetMenuBarTitles();
  if (titles_.empty()) return {};
  StepTitle(1);
  return Run();
}

MenuChoice MenuTracker::Run() {
  const bool was_active = IsApplicationActive();
  // Losing the foreground ends tracking only if the application had it at the start, so an
  // inactive application can still show a menu.
  const auto is_interrupted = [was_active] { return was_active && !IsApplicationActive(); };
  const auto is_ready = [&, this] {
    return PeekEvent(IsInput) || is_interrupted() ||
           std::ranges::any_of(panels_, &MenuPanel::IsStale);
  };
  // A title of the bar stays open also when its menu is empty.
  while (!finished_ && (open_title_ || !panels_.empty())) {
    // The wait ends at follow_time_ even without input, which keeps scrolling going under a still
    // mouse.
    const OSStatus status = WaitUntil(
        {.timeout = follow_time_ - GetCurrentEventTime(), .serves_updates = false}, is_ready);
    if (status == kNoDisplayErr || is_interrupted()) break;
    // Must come before the next event is handled, because the wait may have let other code change
    // the menus.
    CloseStalePanels();
    if (finished_) break;
    if (const OwnedEvent event = TakeEvent(IsInput)) {
      Handle(*event);
    } else if (status == kEventLoopTimedOutErr) {
      // Scrolling comes first, so that FollowMouse highlights the row that has arrived under the
      // mouse and sets the time of the next step.
      ScrollUnderMouse();
      FollowMouse();
    }
  }

  CloseFrom(0);
  // After a choice the title keeps its highlight; it is cleared here only if nothing was chosen.
  if (open_title_ && !choice_) HiliteMenuTitle(nullptr);
  // Sent once, for the first menu opened, and after every panel has sent its closing events.
  if (first_menu_) SendMenuEvent(*first_menu_, kEventMenuEndTracking, context_);
  // The choice holds a plain pointer, and a handler of the events just sent may have disposed of
  // the menu.
  return IsValidMenu(choice_.menu) ? choice_ : MenuChoice{};
}

void MenuTracker::Handle(Event& event) {
  if (event.type.event_class == kEventClassMouse) {
    HandleMouse(event);
  } else if (IsKeyPress(event)) {
    HandleKey(event);
  }
}

void MenuTracker::Finish(MenuChoice choice) {
  // Only leaves a mark. The panels stay until Run sees it and closes them.
  finished_ = true;
  choice_ = choice;
}

bool MenuTracker::Open(const MenuGroup& menus, const Placer& show) {
  if (!first_menu_) first_menu_ = menus.front();
  for (const std::shared_ptr<Menu>& menu : menus) {
    // Both events go out before the panel is built, since handlers may add or change items and the
    // panel measures what it finds.
    SendMenuEvent(*menu, kEventMenuPopulate, context_);
    SendMenuEvent(*menu, kEventMenuOpening, context_);
    if (!(context_ & kMenuContextMenuBar)) continue;
    // The count is read again on each pass, because a command handler may change the menu.
    for (MenuItemIndex index = 1; index <= menu->Count(); ++index) {
      if (menu->Item(index)->IsSeparator()) continue;
      SendMenuCommand({menu.get(), index}, kEventCommandUpdateStatus);
    }
  }
  panels_.push_back(std::make_unique<MenuPanel>(menus));
  // An empty menu is never shown, so it has no window and counts as stale. It is then closed
  // again, which sends the closing event that belongs to the opening one.
  if (panels_.back()->CountRows() > 0) show(*panels_.back());
  if (!panels_.back()->IsStale()) return true;
  CloseFrom(panels_.size() - 1);
  return false;
}

void MenuTracker::OpenTitle(size_t index) {
  if (open_title_ == index) return;
  CloseFrom(0);
  // Set even if the menu turns out empty, which keeps Run going with no panel open.
  open_title_ = index;
  const MenuBarTitle& title = titles_[index];
  HiliteMenuTitle(title.menus.front().get());
  Open(title.menus, [&title](MenuPanel& panel) { panel.ShowBelow(title.bounds); });
}

// Opens the submenu of a panel's highlighted row, and answers whether one is open.
bool MenuTracker::OpenSubmenu(size_t level) {
  // The next panel must belong to the highlighted row, because MoveHighlight closes the deeper
  // ones whenever the row changes.
  if (level + 1 < panels_.size()) return true;
  const MenuPanel& parent = *panels_[level];
  const std::shared_ptr<Menu> submenu = parent.SubmenuOf(parent.highlighted_row());
  const auto shows_it = [&submenu](const auto& panel) { return panel->GetMenus()[0] == submenu; };
  // A menu that is already open is not opened again, so one that contains itself cannot nest
  // without end.
  if (!submenu || std::ranges::any_of(panels_, shows_it)) return false;
  const Rect anchor = parent.BoundsOf(parent.highlighted_row());
  return Open({submenu}, [&anchor](MenuPanel& panel) { panel.ShowBeside(anchor); });
}

void MenuTracker::CloseFrom(size_t level) {
  while (panels_.size() > level) {
    // The copy keeps the menus alive for their events after the panel has gone. Panels close from
    // the innermost outwards.
    const MenuGroup menus = panels_.back()->GetMenus();
    panels_.pop_back();
    for (const auto& menu : menus) SendMenuEvent(*menu, kEventMenuClosed, context_);
  }
}

// A timer or a handler has changed a menu under the user, who must not choose what was not shown.
void MenuTracker::CloseStalePanels() {
  const auto stale = std::ranges::find_if(panels_, &MenuPanel::IsStale);
  if (stale == panels_.end()) return;
  // Without its first panel nothing is left to choose from, so tracking ends with no choice. A
  // stale submenu takes only itself and the deeper ones with it.
  if (stale == panels_.begin()) Finish();
  CloseFrom(stale - panels_.begin());
}

void MenuTracker::MoveHighlight(size_t level, int row) {
  // Staying on the same row must leave its submenu open.
  if (row == panels_[level]->highlighted_row()) return;
  CloseFrom(level + 1);
  panels_[level]->Highlight(row);
}

}  // namespace internal

MenuChoice PopUpMenuSelect(MenuRef menu, int top, int left, MenuItemIndex item) {
  return internal::MenuTracker(kMenuContextPopUp).TrackPopUp(menu, [=](internal::MenuPanel& panel) {
    // Item 3 is row 2, and item 0 becomes kNoRow, which places the menu itself and highlights
    // nothing.
    panel.ShowAt(MakePoint(left, top), item - 1);
    panel.Highlight(item - 1);
  });
}

bool DrawInOpenMenu(MenuRef menu, const std::function<void(const Rect& menu_rect)>& draw) {
  internal::MenuPanel* panel = internal::MenuTracker::FindOpenPanel(menu);
  if (!panel || !panel->IsDefined()) return false;
  panel->DrawDefined(draw);
  return true;
}

MenuChoice ContextualMenuSelect(MenuRef menu, Point where) {
  // Counted before tracking starts, so a call that shows no menu counts too.
  ++Global<internal::ContextualMenus, kKeptForEver>().opened;
  return internal::MenuTracker(kMenuContextPopUp)
      .TrackPopUp(menu, [where](internal::MenuPanel& panel) { panel.ShowAtCorner(where); });
}

uint32_t CountContextualMenus() { return Global<internal::ContextualMenus, kKeptForEver>().opened; }

}  // namespace platform
