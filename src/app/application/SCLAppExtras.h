#pragma once

#include <optional>
#include <type_traits>

#include "platform/ScopedValue.h"
#include "platform/system/Global.h"
#include "platform/windows/EventCodes.h"

class SCLWindow;

// Where the optional parts of the class library plug into the application, which decides when each
// is called. An entry that nobody has taken does nothing. SCLAppExtra takes one.
struct SCLAppExtras {
  using Step = void (*)();

  static SCLAppExtras& Get();

  // A standalone application's start, in this order, before its own windows are shown.
  Step restore_palettes = [] {};
  Step set_up_toolbars = [] {};

  // Termination, in this order. The first two are for a standalone application only.
  Step dispose_toolbars = [] {};
  Step save_palettes = [] {};
  Step delete_palette_windows = [] {};

  // Once the application is deleted, in this order.
  Step dispose_palette_statics = [] {};
  Step dispose_tab_view_caches = [] {};
  Step dispose_column_title_caches = [] {};
  Step dispose_disclosure_control = [] {};
  Step dispose_radio_bar_caches = [] {};
  Step dispose_color_slider_caches = [] {};

  // Returns the palettes to their default layout.
  Step reset_palettes = [] {};
  // The palettes' list of windows drops one that is deleted. Some palettes snap by their content.
  void (*forget_palette_window)(const SCLWindow&) = [](const SCLWindow&) {};
  bool (*is_palette_window)(const SCLWindow&) = [](const SCLWindow&) { return false; };
  bool (*snaps_by_content)(const SCLWindow&) = [](const SCLWindow&) { return false; };

  // Null when there is none.
  SCLWindow* (*get_toolbar_window)() = []() -> SCLWindow* { return nullptr; };

  // The window menu's. Both answer false when there is none.
  bool (*activate_next_window)() = [] { return false; };
  bool (*toggle_palettes)() = [] { return false; };

  // Gets the command events of menu items that have no command id. It answers whether it handled
  // the event, or nothing when the item is not the font menu's.
  std::optional<bool> (*handle_font_menu_command)(platform::EventKind, const platform::HICommand&) =
      [](platform::EventKind, const platform::HICommand&) { return std::optional<bool>(); };
};

// Takes an entry for as long as it lives. Define it beside the function:
//
//   const SCLAppExtra save_extra(&SCLAppExtras::save_palettes, &SavePalettes);
template <typename Function>
class SCLAppExtra : public platform::ScopedValue<Function> {
 public:
  SCLAppExtra(Function SCLAppExtras::*entry, std::type_identity_t<Function> function)
      : platform::ScopedValue<Function>(SCLAppExtras::Get().*entry, function) {}
};

inline SCLAppExtras& SCLAppExtras::Get() { return platform::Global<SCLAppExtras>(); }
