/*
 * Shows a menu as a grid of coloured squares, with a line below for the name and code of the one
 * under the pointer. ColorMenuDef receives the menu's messages and passes each to its own
 * function. Drawing, hit testing and highlighting all get their squares from ColorCellRect, so
 * they agree on the layout. The metrics and the label's font height are shared by all such menus,
 * so the metrics must be set, and a size message handled, before a label is placed. While Shift
 * and Command are down, a timer scrolls a verse through the label instead.
 */
#include "controls/menus/ColorMenuDef.h"

#include <algorithm>
#include <string_view>

#include "app/application/SCLSystemUtilities.h"
#include "controls/menus/SCLWebColorMenu.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"
#include "platform/text/TextDrawing.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Timers.h"

namespace {

using platform::Rect;

constexpr platform::EventTime kVerseInterval = 0.1;
constexpr int kVerseLineHeight = 12;
constexpr int kPopUpScreenInset = 4;
constexpr int kVerseBackgroundOutset = 4;

// Each line is preceded by a slash, and the last is followed by one.
constexpr std::string_view kVerse =
    "/Sixteen reds stood in a row/and argued over names;/the blues kept still, the greens said "
    "go,/and no one won the games./The greys, who had no side to take,/just watched the pointer "
    "pass,/and every square it touched awake/shone briefly, as through glass./";

struct SwatchDrawing {
  bool plain = true;
  bool selected = false;
  platform::RGBColor color;
};

// There is one of these for all colour menus, so a menu that opens takes the label fields over
// from the one before.
struct ColorMenuState {
  ColorGridMetrics metrics;
  platform::FontInfo label_font;
  // Of the menu that opened last, while the verse may play there.
  platform::MenuRef label_menu = nullptr;
  Rect label_rect;
  platform::EventLoopTimerRef verse_timer = nullptr;
  // How many pixels the verse has scrolled. Stopping the timer leaves it alone, so the verse goes
  // on from there in the next menu.
  int32_t verse_counter = 0;
};

ColorMenuState& State() { return platform::Global<ColorMenuState>(); }

int32_t CountItems(platform::MenuRef menu) { return platform::CountMenuItems(menu); }

std::u16string ItemText(platform::MenuRef menu, int32_t item) {
  return platform::GetMenuItemText(menu, item);
}

// Where drawing, hit testing and highlighting lay the grid out.
Rect SwatchOf(platform::MenuRef menu, const Rect& menu_rect, int32_t item) {
  // Items count from 1 and cells from 0. The extra spacing at the edge leaves room for the frame
  // around the outer squares. With a size of 12, a spacing of 2 and a margin of 3, the first
  // square starts 5 pixels in.
  const int16_t spacing = State().metrics.spacing;
  return ColorCellRect(item - 1, CountItems(menu), menu_rect.left + spacing,
                       menu_rect.top + spacing);
}

// Takes in the gap around a square, which is where the frame of the selected one goes. Neighbours
// share that gap, so their grown rectangles overlap.
Rect Grown(const Rect& rect) {
  const int16_t spacing = State().metrics.spacing;
  return InsetRect(rect, -spacing, -spacing);
}

bool IsVerseShowing() { return SCLIsShiftKeyDown() && SCLIsCommandKeyDown(); }

void UseLabelFont() {
  platform::TextFont(SCLFont::GetStandardFontID(SCLFont::kLocalized));
  platform::TextSize(SCLFont::GetStandardFontSize(SCLFont::kLocalized));
  platform::TextFace(platform::kFacePlain);
}

void PaintColorSwatch(const Rect& rect, const platform::RGBColor& color, bool selected) {
  platform::RGBForeColor(color);
  // The selected square is one pixel smaller on each side, which leaves a thin ring between it and
  // its frame.
  platform::PaintRect(selected ? InsetRect(rect, 1, 1) : rect);
}

void FrameColorSwatch(const Rect& rect) {
  const int16_t spacing = State().metrics.spacing;
  platform::SetThemePen(platform::kThemeBrushBlack);
  // The pen is as wide as the gap and draws inside the rectangle, so the frame fills the gap and
  // stays off the square.
  platform::PenSize(spacing, spacing);
  platform::FrameRect(rect);
  platform::PenNormal();
}

// A plain function, so nothing needs making or disposing.
void ColorItemDrawProc(const Rect& bounds, const SwatchDrawing& drawing) {
  const platform::ThemeMenuItemExtra extra = platform::GetThemeMenuItemExtra();
  Rect rect = InsetRect(bounds, -(extra.width / 2), 0);
  rect.bottom = static_cast<int16_t>(rect.bottom + extra.height);
  const platform::ClipScope clip(rect);
  if (extra.width > 0) {
    platform::RGBForeColor(
        platform::GetThemeBrushAsColor(platform::kThemeBrushDialogBackgroundActive));
    platform::PaintRect(rect);
  }
  const int16_t spacing = State().metrics.spacing;
  const Rect swatch = InsetRect(rect, spacing, spacing);
  PaintColorSwatch(swatch, drawing.color, drawing.selected);
  if (drawing.selected) FrameColorSwatch(Grown(swatch));
}

void DrawSwatch(platform::MenuRef menu, const Rect& menu_rect, int32_t item, bool selected) {
  const Rect grown = Grown(SwatchOf(menu, menu_rect, item));
  // The background goes first, since it has to cover the frame that a formerly selected item
  // leaves in the gap.
  platform::DrawThemeMenuItem(grown, platform::ThemeMenuState::kActive);
  ColorItemDrawProc(grown, {true, selected, ParseColorKey(ItemText(menu, item))});
}

void EraseColorLabel(const Rect& menu_rect) {
  // The timer draws in the same place while the verse shows, so moving the pointer must not wipe
  // it. DrawColorLabel holds back for the same reason.
  if (IsVerseShowing()) return;
  const Rect label = ColorLabelRect(menu_rect);
  const platform::ClipScope clip(label);
  platform::EraseRect(label);
  platform::DrawThemeMenuBackground(label);
}

void DrawColorLabel(platform::MenuRef menu, const Rect& menu_rect, int32_t item) {
  if (IsVerseShowing()) return;
  const std::u16string key = ItemText(menu, item);
  // What follows the colour key in an item's text is the colour's name, which may be missing.
  std::u16string text = key.size() > kColorKeyLength ? key.substr(kColorKeyLength) : u"";
  text += u" #";
  // The high two digits of each component; a digit that a short text lacks is 0, as on the swatch.
  for (size_t group = 0; group < 3; ++group) {
    // The second group is digits 4 to 7, of which 4 and 5 are taken. A key of FFFF99990000 thus
    // reads #FF9900.
    for (size_t digit = group * 4; digit < group * 4 + 2; ++digit) {
      text += digit < key.size() ? key[digit] : u'0';
    }
  }
  const Rect label = ColorLabelRect(menu_rect);
  const platform::ClipScope clip(label);
  UseLabelFont();
  platform::DrawThemeTextBox(text, platform::ThemeFont::kCurrentPort,
                             platform::ThemeDrawState::kActive, /*wrap=*/false, label,
                             platform::Justification::kFlushDefault);
}

// ---- Messages ----

void ColorMenuSize(platform::MenuRef menu, Rect& menu_rect) {
  ColorMenuState& state = State();
  // Kept in the shared state because ColorLabelRect needs the same height later to find the
  // label's place.
  state.label_font = platform::GetFontInfo(platform::GetThemeFont(platform::ThemeFont::kViews));
  const ColorGridMetrics& metrics = state.metrics;
  const int32_t count = CountItems(menu);
  const int32_t columns = ColorGridColumns(count);
  const int32_t rows = count / columns + (count % columns ? 1 : 0);
  // Twenty items make 5 columns and 4 rows. With a size of 12, a spacing of 2 and a margin of 3,
  // the height is 48 + 6 + 10 and the label's line, and the width is 60 + 8 + 10 = 78.
  const int height = rows * metrics.size + std::max(rows - 1, 0) * metrics.spacing +
                     2 * (metrics.spacing + metrics.margin) + state.label_font.ascent +
                     state.label_font.descent;
  int width = columns * metrics.size + (columns - 1) * metrics.spacing +
              2 * (metrics.margin + metrics.spacing);
  // ColorLabelRect takes this pixel off again, so the label stays as wide as the grid.
  if (platform::GetThemeMenuItemExtra().width > 0) ++width;
  menu_rect = platform::MakeRect(0, 0, width, height);
}

void ColorMenuDraw(platform::MenuRef menu, const Rect& menu_rect) {
  platform::DrawThemeMenuBackground(menu_rect);
  for (int32_t item = 1; item <= CountItems(menu); ++item) {
    PaintColorSwatch(SwatchOf(menu, menu_rect, item), ParseColorKey(ItemText(menu, item)), false);
  }
}

void StartVerseTimer();

// Puts the menu's top left corner at the point, or, if an item is marked, shifts the menu to bring
// that item near the point. The size is worked out here, so this doesn't depend on an earlier size
// message.
void ColorMenuPopUp(platform::MenuRef menu, Rect& menu_rect, platform::Point point,
                    platform::MenuDefData& data) {
  Rect size;
  ColorMenuSize(menu, size);
  Rect placed = platform::OffsetRect(size, point.h, point.v);
  // Stays 0 when no item is marked. Otherwise it becomes the number of the first marked one, and
  // later marks are ignored.
  data.item = 0;
  const ColorGridMetrics& metrics = State().metrics;
  for (int32_t item = 1; item <= CountItems(menu); ++item) {
    if (platform::GetItemMark(menu, item) == platform::kNoMark) continue;
    const int32_t index = item - 1;
    const int32_t columns = ColorGridColumns(CountItems(menu));
    const int step = metrics.size + metrics.spacing;
    const int left = point.h - (metrics.margin + index % columns * step + metrics.size / 2);
    const int top = point.v - (metrics.margin + index / columns * step + metrics.size / 2);
    placed = platform::OffsetRect(size, left, top);
    data.item = item;
    break;
  }
  // This comes last, so staying on the screen wins over staying near the point. On a screen that
  // ends at 1024 the room ends at 1020, and a menu whose right edge is at 1040 moves left by 20.
  const Rect room =
      InsetRect(platform::GetScreenFor(placed).bounds, kPopUpScreenInset, kPopUpScreenInset);
  if (placed.left < room.left) {
    placed = platform::OffsetRect(placed, room.left - placed.left, 0);
  } else if (placed.right > room.right) {
    placed = platform::OffsetRect(placed, room.right - placed.right, 0);
  }
  if (placed.top < room.top) {
    placed = platform::OffsetRect(placed, 0, room.top - placed.top);
  } else if (placed.bottom > room.bottom) {
    placed = platform::OffsetRect(placed, 0, room.bottom - placed.bottom);
  }
  menu_rect = placed;
  State().label_menu = menu;
  State().label_rect = ColorLabelRect(placed);
  StartVerseTimer();
}

void ColorMenuFindItem(platform::MenuRef menu, const Rect& menu_rect, platform::Point point,
                       platform::MenuTrackingData& tracking) {
  // Stays empty when the point is on no square, such as on the label.
  tracking = {};
  // Where two grown rectangles overlap, the first hit wins, so going backwards gives the shared
  // gap to the item with the higher number. The gap counts as part of a square, so the pointer
  // doesn't lose the selection between two of them.
  for (int32_t item = CountItems(menu); item > 0; --item) {
    const Rect grown = Grown(SwatchOf(menu, menu_rect, item));
    if (!grown.Contains(point)) continue;
    tracking = {item, item, grown};
    return;
  }
}

void ColorMenuHilite(platform::MenuRef menu, const Rect& menu_rect,
                     const platform::HiliteMenuItemData& hilite) {
  const int32_t count = CountItems(menu);
  // The old item must be redrawn before the new one. Its background covers the gap that both may
  // share, and would otherwise cut into the new frame. Numbers outside the menu, such as 0 for no
  // item, are passed over.
  if (hilite.previous_item > 0 && hilite.previous_item <= count) {
    EraseColorLabel(menu_rect);
    DrawSwatch(menu, menu_rect, hilite.previous_item, false);
  }
  if (hilite.new_item > 0 && hilite.new_item <= count) {
    DrawColorLabel(menu, menu_rect, hilite.new_item);
    DrawSwatch(menu, menu_rect, hilite.new_item, true);
  }
}

// ---- The verse ----

void DrawVerse(const Rect& label) {
  ColorMenuState& state = State();
  const int32_t lines = CountVerseLines();
  if (lines == 0) return;
  const int32_t line = state.verse_counter / kVerseLineHeight + 1;
  // After the last line the first one follows.
  const int32_t next = line + 1 > lines ? 1 : line + 1;
  {
    // Cuts off the enlarged background and the parts of both lines that lie outside the label.
    const platform::ClipScope clip(label);
    UseLabelFont();
    platform::DrawThemeMenuBackground(
        InsetRect(label, -kVerseBackgroundOutset, -kVerseBackgroundOutset));
    const int offset = line * kVerseLineHeight - state.verse_counter;
    for (const auto& [number, down] :
         {std::pair{line, offset - kVerseLineHeight}, {next, offset}}) {
      platform::DrawThemeTextBox(GetVerseLine(number).View(), platform::ThemeFont::kCurrentPort,
                                 platform::ThemeDrawState::kActive, /*wrap=*/true,
                                 platform::OffsetRect(label, 0, down),
                                 platform::Justification::kCenter);
    }
  }
  if (++state.verse_counter > kVerseLineHeight * lines) state.verse_counter = 0;
}

void StopVerseTimer() {
  ColorMenuState& state = State();
  // The timer is set to null along with its removal, as StartVerseTimer installs a new one only
  // when there is none.
  platform::RemoveEventLoopTimer(std::exchange(state.verse_timer, nullptr));
  state.label_menu = nullptr;
  state.label_rect = {};
}

// The timer lives while the menu is up, and draws nowhere else.
void VerseTimerTick() {
  ColorMenuState& state = State();
  const bool is_open = platform::DrawInOpenMenu(state.label_menu, [&](const Rect& menu_rect) {
    if (IsVerseShowing() && !state.label_rect.IsEmpty()) DrawVerse(ColorLabelRect(menu_rect));
  });
  // Nothing has to report that the menu has closed: the first tick that finds it so ends the
  // timer.
  if (!is_open) StopVerseTimer();
}

// One timer, however often menus pop up; it follows the menu that opened last.
void StartVerseTimer() {
  ColorMenuState& state = State();
  if (!state.verse_timer) {
    state.verse_timer = platform::InstallEventLoopTimer(0, kVerseInterval, VerseTimerTick);
  }
}

}  // namespace

void ColorMenuDef(platform::MenuDefMessage message, platform::MenuRef menu, Rect& menu_rect,
                  platform::Point point, platform::MenuDefData& data) {
  using platform::MenuDefMessage;
  switch (message) {
    case MenuDefMessage::kDraw:
      return ColorMenuDraw(menu, menu_rect);
    case MenuDefMessage::kSize:
      return ColorMenuSize(menu, menu_rect);
    case MenuDefMessage::kPopUp:
      return ColorMenuPopUp(menu, menu_rect, point, data);
    case MenuDefMessage::kDispose:
      // Another menu may have opened since, and its verse must go on, so only the menu that the
      // timer follows stops it.
      if (State().label_menu == menu) StopVerseTimer();
      return;
    case MenuDefMessage::kFindItem:
      return ColorMenuFindItem(menu, menu_rect, point, data.tracking);
    case MenuDefMessage::kHiliteItem:
      return ColorMenuHilite(menu, menu_rect, data.hilite);
  }
}

platform::MenuDefProc GetColorMenuDefUPP() { return &ColorMenuDef; }

void SetColorGridMetrics(int16_t size, int16_t spacing, uint8_t margin, int16_t frame_style) {
  // Applies to every colour menu, as the state is shared. An open menu would be hit tested by the
  // new layout while still showing the old one, so this belongs before a menu opens.
  State().metrics = {size, spacing, margin, frame_style};
}

void SetColorGridMetrics(const ColorGridMetrics& metrics) { State().metrics = metrics; }

// Refers to the shared state itself, so a later SetColorGridMetrics shows through it. Copy it to
// keep the old values.
const ColorGridMetrics& GetColorGridMetrics() { return State().metrics; }

// The answer is never below 2, even for an empty menu, so callers can divide by it. Without its
// own case a count of 216 would get 15 columns; with 12 it fills 18 whole rows.
int32_t ColorGridColumns(int32_t count) {
  constexpr int32_t kFewest = 2, kMost = 16;
  if (count == 216 || count == 140) return 12;
  if (count <= kFewest * kFewest - 1) return kFewest;
  // The smallest square that holds them.
  for (int32_t columns = kFewest + 1; columns < kMost; ++columns) {
    // Twenty items don't fit in 4 by 4 but do in 5 by 5, so they get 5 columns. From 226 items on
    // the loop finds nothing, and the grid grows only downwards, with 16 columns.
    if (count <= columns * columns) return columns;
  }
  return kMost;
}

Rect ColorCellRect(int32_t index, int32_t count, int left, int top) {
  const ColorGridMetrics& metrics = State().metrics;
  const int32_t columns = ColorGridColumns(count);
  const int step = metrics.size + metrics.spacing;
  // Cells fill row by row. Of 20 cells, index 7 is in column 2 of row 1, counted from 0. With a
  // size of 12, a spacing of 2 and a margin of 3 it lies 31 pixels right of `left` and 17 below
  // `top`.
  const int cell_left = left + metrics.margin + index % columns * step;
  const int cell_top = top + metrics.margin + index / columns * step;
  return platform::MakeRect(cell_left, cell_top, cell_left + metrics.size, cell_top + metrics.size);
}

Rect ColorLabelRect(const Rect& menu_rect) {
  const ColorMenuState& state = State();
  const int inner = state.metrics.spacing + state.metrics.margin;
  const int right = menu_rect.right - inner - (platform::GetThemeMenuItemExtra().width > 0 ? 1 : 0);
  const int bottom = menu_rect.bottom - state.metrics.margin;
  // Measured up from the bottom, this comes out just below the frame of the last row, because
  // ColorMenuSize adds up the same parts. It needs the font height that ColorMenuSize has stored.
  const int top = bottom - (state.label_font.ascent + state.label_font.descent);
  return platform::MakeRect(menu_rect.left + inner, top, right, bottom);
}

// There is one slash more than there are lines: nine slashes make eight lines. A slash within a
// line would split it.
int32_t CountVerseLines() { return static_cast<int32_t>(std::ranges::count(kVerse, '/')) - 1; }

SCLWString GetVerseLine(int32_t line) {
  if (line < 1 || line > CountVerseLines()) return {};
  size_t start = 0;
  for (int32_t skipped = 0; skipped < line; ++skipped) start = kVerse.find('/', start) + 1;
  // The slash at the very end gives the last line an end to find as well.
  const std::string_view text = kVerse.substr(start, kVerse.find('/', start) - start);
  SCLWString decoded;
  decoded.AssignText(platform::kTextEncodingMacRoman, text);
  return decoded;
}
