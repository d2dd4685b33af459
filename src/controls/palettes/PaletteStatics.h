// What all palette groups share: their lists, images and cursors, and the state of a tab drag.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/palettes/SCLDragPaletteContainer.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPict.h"

namespace palettes {

// The pieces of a tab come in three states, each its own image.
enum class TabState : int16_t { kCurrent = 0, kOther = 1, kPressed = 2 };

enum class TabImage : int16_t {
  kLeftCap = 7000,
  kMiddle = 7004,
  kRightCap = 7008,
  kGrip = 7023,
  kCollapsed = 7024,
  kExpanded = 7025,
};

// Where a bar's first tab may start: after a stacked group's grip, or just inside the bar.
inline constexpr float kStackedTabStart = 16;
inline constexpr float kPlainTabStart = 4;
// How near a group's top or bottom edge a press takes the edge rather than what lies under it.
inline constexpr float kEdgeGrab = 4;

inline constexpr int16_t kMenuButtonID = 7012;
inline constexpr int16_t kMenuButtonPressedID = 7013;
inline constexpr int16_t kBarPictureID = 7015;

struct DragState {
  SCLWeakRef<SCLDragPaletteContainer> dragged;
  // What the tab shape looks like: the dragged group's strip is at the side, maybe the left one.
  bool docked = false;
  bool docked_left = false;
  SCLWeakRef<SCLWindow> shaped_window;
  platform::EventHandlerRef tab_shape_handler = nullptr;
};

struct Statics {
  std::vector<SCLDragPaletteContainer*> containers;
  std::vector<SCLWindow*> windows;

  std::array<std::unique_ptr<SCLIcon>, 12> tab_images;
  std::unique_ptr<SCLIcon> menu_button;
  std::unique_ptr<SCLIcon> menu_button_pressed;
  std::unique_ptr<SCLPict> bar_picture;
  std::unique_ptr<SCLCursor> splitter_cursor;
  std::unique_ptr<SCLCursor> side_cursor;

  DragState drag;
  // While a saved layout is applied, groups do not collapse or expand on their own.
  bool applying_layout = false;

  bool draws_current_tab_pressed = false;
  bool draws_menu_button_pressed = false;
  bool tabs_changed = false;
  // Shared by all groups, for double clicks: the tab that the last left click hit, and its group.
  SCLWeakRef<SCLDragPaletteContainer> last_clicked_group;
  int32_t last_clicked_tab = -1;
  uint32_t last_click_time = 0;
};

Statics& Shared();

void LoadMenuButtonImages();
void LoadTabImages();
SCLIcon* GetTabImage(TabImage image, TabState state = TabState::kCurrent);
SCLPict* GetBarPicture();
SCLCursor* GetSplitterCursor();
SCLCursor* GetSideCursor();

// Draws what is damaged and sends it to the screen, and handles nothing: no posted message may
// delete a group while a drag holds it.
void FlushPendingUpdates();

// The title bar's height above the content: what a shape leaves out to show none.
int GetTitleBarHeight(platform::WindowRef window);

}  // namespace palettes
