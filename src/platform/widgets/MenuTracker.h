// For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScopedValue.h"
#include "platform/widgets/MenuBar.h"
#include "platform/widgets/MenuPanel.h"

namespace platform::internal {

// One use of menus, from the first that opens until the user chooses or gives up. The user may drag
// to an item and release, or click and leave the menu open for the mouse and the keyboard.
class MenuTracker {
 public:
  using Placer = std::function<void(MenuPanel&)>;

  explicit MenuTracker(uint32_t context);
  MenuTracker(const MenuTracker&) = delete;
  MenuTracker& operator=(const MenuTracker&) = delete;

  // A tracker serves for one of these. Its menus close when it ends.
  MenuChoice TrackPopUp(MenuRef menu, const Placer& show);
  MenuChoice TrackMenuBar(Point start);
  MenuChoice TrackMenuBarFromKeyboard();

  // The innermost menu that is open, or null.
  static const MenuPanel* GetFrontPanel();
  // The open panel that shows the menu, or null.
  static MenuPanel* FindOpenPanel(MenuRef menu);

 private:
  MenuChoice Run();
  void Handle(Event& event);
  void Finish(MenuChoice choice = {});

  bool Open(const MenuGroup& menus, const Placer& show);
  void OpenTitle(size_t index);
  bool OpenSubmenu(size_t level);
  void CloseFrom(size_t level);
  void CloseStalePanels();
  void MoveHighlight(size_t level, int row);

  // MenuTrackerMouse.cpp
  void HandleMouse(Event& event);
  void MouseMoved(Point from);
  void MousePressed();
  void MouseReleased();
  void WheelTurned(Event& event);
  void FollowMouse();
  void ScrollUnderMouse();
  std::optional<size_t> LevelAt(Point point) const;
  std::optional<size_t> TitleAt(Point point) const;
  bool IsHeadingForSubmenu(Point from) const;

  // MenuTrackerKeys.cpp
  void HandleKey(Event& event);
  size_t KeyLevel() const;
  void HighlightFrom(size_t level, int row, int step);
  void StepHighlight(int step);
  void PageHighlight(int step);
  void StepTitle(int step);
  bool EnterSubmenu();
  bool LeaveSubmenu();
  void ChooseHighlighted();
  void TypeSelect(const std::u16string& text);

  uint32_t context_;
  std::vector<std::unique_ptr<MenuPanel>> panels_;  // Each is a submenu of the one before.
  std::shared_ptr<Menu> first_menu_;
  std::vector<MenuBarTitle> titles_;  // Only for the menu bar.
  std::optional<size_t> open_title_;
  bool finished_ = false;
  MenuChoice choice_;

  Point mouse_;
  // Where the press that opened the menu began, until it has moved or ended.
  std::optional<Point> opening_press_;
  EventTime follow_time_ = kEventDurationForever;  // When to look at a mouse that is still.

  std::u16string typed_;
  EventTime typed_time_ = 0;

  // Last, so that the tracker stops being the current one before its menus close.
  const ScopedValue<MenuTracker*> current_;
};

}  // namespace platform::internal
