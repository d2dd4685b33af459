/*
 * Turns the items of a menu into rows: it finds how wide the menu must be and how high each row
 * is, and draws a row into the bounds it is handed. A row has columns for mark, icon, text and a
 * trailer, which is a shortcut or a submenu arrow. Measuring and drawing take the columns from the
 * same helpers, so a change to one of these moves both together. Draw settles the state and the
 * background; the content then follows directly or, for a custom drawn item, by way of an event to
 * the menu's target. The row height is fixed at construction, so a later change of the menu's font
 * needs a new layout.
 */
#include "platform/widgets/MenuItemLayout.h"

#include <algorithm>

#include "platform/draw/DrawingScope.h"
#include "platform/draw/Rects.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"
#include "platform/text/TextDrawing.h"

namespace platform::internal {
namespace {

constexpr int kContentInset = 4;
// Chosen so that the middle of an icon without indent falls on kMenuItemIconCenter, where handlers
// of custom drawn items expect it. For an icon 16 wide, 26 - 8 gives 18, and the icon spans 18 to
// 34.
constexpr int kMarkWidth = kMenuItemIconCenter - kMenuIconSize / 2;
constexpr int kMarginWithoutMarks = 6;
constexpr int kIconGap = 6;
constexpr int kIndentWidth = 12;
constexpr int kMaxIndent = 100;
constexpr int kTrailerGap = 24;
constexpr int kArrowWidth = 8;
constexpr int kRightMargin = 10;
constexpr int kLeastMenuWidth = 48;
constexpr int16_t kDiamondMark = 19;

struct KeyName {
  char key;
  std::u16string_view name;
};

constexpr KeyName kKeyNames[] = {
    {' ', u"Space"},
    {kBackspaceCharCode, u"Backspace"},
    {kDeleteCharCode, u"Delete"},
    {kReturnCharCode, u"Return"},
    {kEnterCharCode, u"Enter"},
    {kTabCharCode, u"Tab"},
    {kEscapeCharCode, u"Esc"},
    {kLeftArrowCharCode, u"Left"},
    {kRightArrowCharCode, u"Right"},
    {kUpArrowCharCode, u"Up"},
    {kDownArrowCharCode, u"Down"},
};

// In the names that the keys bear on the keyboard.
std::u16string ShortcutText(const MenuItem& item) {
  std::u16string text;
  // Command is shown as Ctrl, and Control as Super. The first test is inverted because Command is
  // implied unless the item refuses it: 'q' without modifier bits gives "Ctrl+Q", and Tab with
  // Shift gives "Ctrl+Shift+Tab".
  if (!(item.modifiers & kMenuNoCommandModifier)) text += u"Ctrl+";
  if (item.modifiers & kMenuControlModifier) text += u"Super+";
  if (item.modifiers & kMenuOptionModifier) text += u"Alt+";
  if (item.modifiers & kMenuShiftModifier) text += u"Shift+";
  // The key must not be 0; callers test that first. Keys without a visible character are named
  // from the table, the rest are shown in upper case.
  const auto* named = std::ranges::find(kKeyNames, item.key, &KeyName::key);
  if (named != std::end(kKeyNames)) return text.append(named->name);
  return text + UppercaseText(MacRomanToUTF16(std::string(1, item.key)));
}

void DrawMark(int16_t mark, const Rect& box, const FontSpec& font, ThemeMenuState state) {
  // Only the low byte is the character, so a mark that was sign-extended from a char still
  // matches: -91 becomes 165.
  switch (mark & 0xFF) {
    case kNoMark:
      return;
    case kCheckMark:
      return DrawThemeMenuGlyph(box, ThemeMenuGlyph::kCheck, state);
    case kBulletMark:
    case kDiamondMark:
      return DrawThemeMenuGlyph(box, ThemeMenuGlyph::kBullet, state);
    case kDashMark:
      return DrawThemeMenuGlyph(box, ThemeMenuGlyph::kDash, state);
    default:
      DrawTextLabel(MacRomanToUTF16(std::string(1, static_cast<char>(mark))), font,
                    GetThemeMenuTextColor(state), box, Justification::kCenter);
  }
}

Rect FitInto(int width, int height, const Rect& box) {
  // Shrinks but never enlarges, and keeps the proportions: 64 by 32 in a box of 16 by 20 is scaled
  // by 0.25 to 16 by 8. The lower limit of 1 avoids a division by zero for an empty image.
  const double scale = std::min({1.0, static_cast<double>(box.Width()) / std::max(width, 1),
                                 static_cast<double>(box.Height()) / std::max(height, 1)});
  return CenterRect(Truncate(width * scale), Truncate(height * scale), box);
}

// The part of a row between two distances from its left edge.
Rect Column(const Rect& row, int left, int right) {
  return MakeRect(row.left + left, row.top, row.left + right, row.bottom);
}

}  // namespace

MenuItemLayout::MenuItemLayout(Menu& menu)
    : menu_(menu),
      item_height_(std::max(kMenuIconSize + 2,
                            GetThemeMetric(ThemeMetric::kMenuItemHeight) +
                                GetFontInfo(menu.font).LineHeight() -
                                GetFontInfo(GetThemeFont(ThemeFont::kMenuItem)).LineHeight())) {}

int MenuItemLayout::MeasureMenuWidth() const {
  int text_right = 0;
  int trailer = 0;
  for (const MenuItem& item : menu_.items) {
    if (item.IsSeparator()) continue;
    // The widest text and the widest trailer are found separately and may come from different
    // rows, so no text runs into a trailer. Texts ending at 100 and 60 with trailers of 0 and 50
    // need 100 + 50 + 10 + 8 = 168.
    text_right = std::max(text_right, TextLeftOf(item) + TextWidth(item.text, FontOf(item)));
    trailer = std::max(trailer, TrailerWidthOf(item));
  }
  const int needed = text_right + trailer + kRightMargin + 2 * kContentInset;
  return std::max({needed, menu_.least_width, kLeastMenuWidth});
}

int MenuItemLayout::HeightOf(const MenuItem& item) const {
  return item.IsSeparator() ? GetThemeMetric(ThemeMetric::kMenuSeparatorHeight) : item_height_;
}

void MenuItemLayout::Draw(MenuItemIndex index, const Rect& bounds, bool highlighted) const {
  const MenuItem* item = menu_.Item(index);
  if (!item) return;
  if (item->IsSeparator()) return DrawThemeMenuSeparator(bounds);
  ThemeMenuState state = highlighted ? ThemeMenuState::kSelected : ThemeMenuState::kActive;
  // Being disabled outweighs the highlight, so this test comes second.
  if (!menu_.IsUsable(index)) state = ThemeMenuState::kDisabled;
  DrawThemeMenuItem(bounds, state);
  const Rect content = InsetRect(bounds, kContentInset, 0);
  if (!item->IsCustomDrawn()) return DrawContent(*item, content, state);

  // The usual drawing stands behind the menu's own handlers for the time of the event.
  const DrawingScope scope(GetPort());
  EventTarget usual_drawing;
  // Runs when the menu's own handlers pass the event on. It answers kNoErr, so the event ends
  // here.
  InstallEventHandler(&usual_drawing, {{kEventClassMenu, kEventMenuDrawItemContent}},
                      [&, this](EventHandlerCallRef, EventRef) -> OSStatus {
                        // Looked up again because the handlers that ran before may have changed
                        // the items, and the earlier pointer does not outlast an event.
                        if (const MenuItem* now = menu_.Item(index))
                          DrawContent(*now, content, state);
                        return kNoErr;
                      });
  const OwnedEvent event = NewMenuEvent(menu_, kEventMenuDrawItemContent, 0);
  SetEventParameter(event.get(), kEventParamMenuItemIndex, kParamTypeSInt32, index);
  SetEventParameter(event.get(), kEventParamMenuItemBounds, kParamTypeRect, content);
  // As the parent, the usual drawing gets the event only after the menu's own handlers, and still
  // draws the row if there are none.
  menu_.target.SetParent(&usual_drawing);
  SendEventToEventTarget(event.get(), &menu_.target);
  // Must happen before the function returns: usual_drawing is a local, and the menu's target would
  // be left with a parent that no longer exists.
  menu_.target.SetParent(GetApplicationEventTarget());
}

int MenuItemLayout::IconLeftOf(const MenuItem& item) const {
  // Custom drawn items keep the wide margin even in a menu without marks, since their handlers
  // place the icon by kMenuItemIconCenter.
  const bool has_marks = !(menu_.attributes & kMenuAttrExcludesMarkColumn) || item.IsCustomDrawn();
  // A negative indent counts as 0. In a menu without marks, an indent of 2 gives 6 + 24 = 30.
  return (has_marks ? kMarkWidth : kMarginWithoutMarks) +
         std::clamp(item.indent, 0, kMaxIndent) * kIndentWidth;
}

int MenuItemLayout::TextLeftOf(const MenuItem& item) const {
  // A custom drawn item gets the room for an icon even if it has none set, because its handler may
  // draw one there.
  return IconLeftOf(item) + (item.HasIcon() || item.IsCustomDrawn() ? kMenuIconSize + kIconGap : 0);
}

int MenuItemLayout::TrailerWidthOf(const MenuItem& item) const {
  // A submenu takes precedence over a key, in the same order as in DrawContent. Once the submenu
  // is disposed of, the key counts again.
  if (item.Submenu()) return kTrailerGap + kArrowWidth;
  return item.key == 0 ? 0 : kTrailerGap + TextWidth(ShortcutText(item), menu_.font);
}

FontSpec MenuItemLayout::FontOf(const MenuItem& item) const {
  return {menu_.font.family, menu_.font.size, item.face};
}

void MenuItemLayout::DrawContent(const MenuItem& item, const Rect& content,
                                 ThemeMenuState state) const {
  if (!(menu_.attributes & kMenuAttrExcludesMarkColumn)) {
    DrawMark(item.mark, Column(content, 0, kMarkWidth), menu_.font, state);
  }
  // The icon of a custom drawn item is left to the menu's handler.
  if (!item.IsCustomDrawn()) {
    const int left = IconLeftOf(item);
    DrawMenuItemIcon(item.icon, Column(content, left, left + kMenuIconSize),
                     state == ThemeMenuState::kDisabled);
  }
  const int right = content.Width() - kRightMargin;
  DrawTextLabel(item.text, FontOf(item), GetThemeMenuTextColor(state),
                Column(content, TextLeftOf(item), right - TrailerWidthOf(item)));
  if (item.Submenu()) {
    // The box reaches past the text edge into the right margin: in content 100 wide, right is 90
    // and the arrow has 82 to 94. Only the 8 before the edge count in TrailerWidthOf.
    DrawThemeMenuGlyph(Column(content, right - kArrowWidth, right + kArrowWidth / 2),
                       ThemeMenuGlyph::kSubmenu, state);
  } else if (item.key != 0) {
    // The paler color is for the plain state only; on a highlighted or disabled row the shortcut
    // has the color of the text.
    const RGBColor color = state == ThemeMenuState::kActive
                               ? GetThemeTextColor(kThemeTextColorSecondary)
                               : GetThemeMenuTextColor(state);
    DrawTextLabel(ShortcutText(item), menu_.font, color, Column(content, 0, right),
                  Justification::kFlushRight);
  }
}

// An item without an icon, or with a null handle or image, matches no branch and draws nothing.
void DrawMenuItemIcon(const MenuItemIcon& icon, const Rect& box, bool dimmed) {
  const int16_t transform = dimmed ? kTransformDisabled : kTransformNone;
  if (const auto* reference = std::get_if<IconRef>(&icon)) {
    PlotIconRef(FitInto(kMenuIconSize, kMenuIconSize, box), transform, *reference);
  } else if (const auto* color_icon = std::get_if<CIconHandle>(&icon); color_icon && *color_icon) {
    const Rect size = GetCIconBounds(*color_icon);
    PlotCIconHandle(FitInto(size.Width(), size.Height(), box), transform, *color_icon);
  } else if (const auto* image = std::get_if<CGImageRef>(&icon); image && *image) {
    // An image is dimmed by drawing it at half opacity, where the other two kinds use a transform.
    DrawCGImage(FitInto(CGImageGetWidth(*image), CGImageGetHeight(*image), box), *image,
                dimmed ? 0.5f : 1.0f);
  }
}

}  // namespace platform::internal
