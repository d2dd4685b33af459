// Measuring, shortening and drawing text.
//
// Text is drawn into the current port in its fore colour, dimmed in the grayish text mode. It is
// antialiased and never erases what lies behind it, so restore the background before drawing it
// again. A carriage return or a line feed starts a new line. Characters that the font lacks come
// from any installed font that has them.
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"
#include "platform/draw/Theme.h"
#include "platform/text/Fonts.h"

namespace platform {

// Any other value counts as kFlushLeft.
enum class Justification : int16_t {
  kFlushDefault = 0,
  kCenter = 1,
  kFlushRight = -1,
  kFlushLeft = -2,
};

enum class Truncation : uint16_t { kEnd = 0, kMiddle = 0x4000 };

struct TextDimensions {
  int width = 0;
  int height = 0;
};

// The width of the widest line. A box of that width holds the text without wrapping.
int TextWidth(std::u16string_view text, const FontSpec& font);
int TextWidth(std::u16string_view text, ThemeFont font = ThemeFont::kCurrentPort);

// The room that the text takes when wrapped at `wrap_width`, or unwrapped when that is 0. An empty
// text is one line high.
TextDimensions GetThemeTextDimensions(std::u16string_view text, const FontSpec& font,
                                      int wrap_width = 0);
TextDimensions GetThemeTextDimensions(std::u16string_view text, ThemeFont font, int wrap_width = 0);

// Shortens the text with an ellipsis until it fits `width`, and answers whether it had to. No
// character is split from its accents. The text ends up empty when not even the ellipsis fits.
bool TruncateThemeText(std::u16string& text, const FontSpec& font, int width, Truncation where);
bool TruncateThemeText(std::u16string& text, ThemeFont font, int width, Truncation where);

// Draws from the top of the box, and cuts off what does not fit. An inactive state dims the text.
void DrawThemeTextBox(std::u16string_view text, const FontSpec& font, ThemeDrawState state,
                      bool wrap, const Rect& box, Justification justification);
void DrawThemeTextBox(std::u16string_view text, ThemeFont font, ThemeDrawState state, bool wrap,
                      const Rect& box, Justification justification);

// Draws one line in `color`, centred between the top and bottom of the box and shortened to its
// width: the title of a button, a menu item or a list row.
void DrawTextLabel(std::u16string_view text, const FontSpec& font, const RGBColor& color,
                   const Rect& box, Justification justification = Justification::kFlushLeft,
                   Truncation where = Truncation::kEnd);

// Draws in the port's font with the baseline at the pen, and moves the pen past the text.
void DrawText(std::u16string_view text);

// Text smaller than `minimum_size`, and all text while this is off, is drawn with hard edges.
struct TextSmoothing {
  bool enabled = true;
  int16_t minimum_size = 0;
};
TextSmoothing GetAntiAliasedTextEnabled();
void SetAntiAliasedTextEnabled(const TextSmoothing& smoothing);

}  // namespace platform
