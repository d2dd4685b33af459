// The menu definition of colour menus: a grid of swatches, one for each item, read from its text as
// a colour key (SCLWebColorMenu.h), with a label line beneath that names the swatch under the
// mouse. Holding Shift and Command while the menu is up shows a verse there instead.
#pragma once

#include <cstdint>

#include "foundation/text/SCLWString.h"
#include "platform/widgets/Menus.h"

// One set for all colour menus.
struct ColorGridMetrics {
  int16_t size = 13;    // of a swatch
  int16_t spacing = 2;  // between swatches
  uint8_t margin = 2;
  int16_t frame_style = 0;  // Kept for whoever sets it; the frame is always the theme's.
};

inline constexpr ColorGridMetrics kStandardColorGrid{};
inline constexpr ColorGridMetrics kCompactColorGrid{11, 1, 1, 0};

void ColorMenuDef(platform::MenuDefMessage message, platform::MenuRef menu,
                  platform::Rect& menu_rect, platform::Point point, platform::MenuDefData& data);
platform::MenuDefProc GetColorMenuDefUPP();

void SetColorGridMetrics(int16_t size, int16_t spacing, uint8_t margin, int16_t frame_style);
void SetColorGridMetrics(const ColorGridMetrics& metrics);
const ColorGridMetrics& GetColorGridMetrics();

int32_t ColorGridColumns(int32_t count);
// The swatch of an item, by its index from 0 among `count` items.
platform::Rect ColorCellRect(int32_t index, int32_t count, int left, int top);
platform::Rect ColorLabelRect(const platform::Rect& menu_rect);

// The line of the verse, counting from 1; empty past the last.
int32_t CountVerseLines();
SCLWString GetVerseLine(int32_t line);
