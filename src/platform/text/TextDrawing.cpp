/*
 * Measures text and draws it on a baseline through Pango and Cairo. The box, label and pen calls
 * differ in how they break the text and find the baseline, then meet in ShowLine, which applies
 * shadow and outline. Colour and dimming come from the port, except in labels, which bring their
 * own colour. Drawing goes through a canvas made for the target rectangle, and stops early if that
 * canvas is empty.
 */
#include "platform/text/TextDrawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

#include "platform/draw/PortCanvas.h"
#include "platform/draw/Shapes.h"
#include "platform/system/Unicode.h"
#include "platform/text/Font.h"

namespace platform {
namespace {

using internal::Font;
using internal::PortCanvas;

// How much of its colour dimmed text keeps.
constexpr double kDimmedAlpha = 0.45;

struct Ink {
  RGBColor color;
  double alpha = 1;
};

// Text in the theme's inactive colour is dim enough already.
Ink PortInk(ThemeDrawState state = ThemeDrawState::kActive) {
  const RGBColor color = GetForeColor();
  // Either cause dims the text, and both together dim it no further.
  const bool dimmed = state == ThemeDrawState::kInactive || GetTextState().mode == kGrayishTextOr;
  const bool is_dim = color == GetThemeTextColor(kThemeTextColorDialogInactive);
  return {color, dimmed && !is_dim ? kDimmedAlpha : 1};
}

int AlignedLeft(const Rect& box, int width, Justification justification) {
  if (justification == Justification::kCenter) return box.left + (box.Width() - width) / 2;
  return justification == Justification::kFlushRight ? box.right - width : box.left;
}

void StrokeOutline(cairo_t* cairo, PangoLayout* layout, double x, double y) {
  // The current point becomes the layout's top left corner. The stroke uses the source colour that
  // the caller has set, and clears the path afterwards.
  cairo_move_to(cairo, x, y);
  pango_cairo_layout_path(cairo, layout);
  cairo_set_line_width(cairo, 0.75);
  cairo_stroke(cairo);
}

void ShowLine(PortCanvas& canvas, PangoLayout* layout, uint8_t face, const Ink& ink, int x,
              int baseline) {
  // Pango places a layout by its top, so the top is worked out from the layout's own baseline.
  // Lines whose substitute fonts have other heights still stand on the baseline asked for.
  const double top = baseline - pango_units_to_double(pango_layout_get_baseline(layout));
  // The shadow goes first, to lie beneath the text. Its alpha is multiplied by that of the ink, so
  // dimmed text gets 0.45 * 0.45, about 0.2.
  if (face & kFaceShadow) {
    internal::SetSourceColor(canvas.cairo(), ink.color, ink.alpha * kDimmedAlpha);
    canvas.ShowLayout(layout, x + 1, top + 1);
  }
  internal::SetSourceColor(canvas.cairo(), ink.color, ink.alpha);
  if (face & kFaceOutline) {
    StrokeOutline(canvas.cairo(), layout, x, top);
  } else {
    canvas.ShowLayout(layout, x, top);
  }
}

void DrawLines(std::u16string_view text, const FontSpec& spec, const Ink& ink, bool wrap,
               const Rect& box, Justification justification) {
  if (text.empty() || box.IsEmpty()) return;
  PortCanvas canvas(box);
  if (canvas.IsEmpty()) return;
  Font& font = Font::Get(spec);
  const FontInfo& info = font.info();
  int top = box.top;
  for (const std::u16string& line : font.BreakLines(text, wrap ? box.Width() : 0)) {
    if (top >= box.bottom) break;
    PangoLayout* layout = font.Shape(line);
    const int left = AlignedLeft(box, internal::LayoutWidth(layout), justification);
    ShowLine(canvas, layout, spec.face, ink, left, top + info.ascent);
    top += info.LineHeight();
  }
}

std::u16string OnOneLine(std::u16string_view text) {
  std::u16string line(text);
  // One unit replaces one unit, so a carriage return with a line feed leaves two spaces.
  std::replace_if(
      line.begin(), line.end(), [](char16_t unit) { return unit == u'\r' || unit == u'\n'; }, u' ');
  return line;
}

}  // namespace

int TextWidth(std::u16string_view text, const FontSpec& font) {
  return text.empty() ? 0 : internal::LayoutWidth(Font::Get(font).Shape(text));
}

int TextWidth(std::u16string_view text, ThemeFont font) {
  return TextWidth(text, GetThemeFont(font));
}

TextDimensions GetThemeTextDimensions(std::u16string_view text, const FontSpec& spec,
                                      int wrap_width) {
  Font& font = Font::Get(spec);
  TextDimensions dimensions;
  for (const std::u16string& line : font.BreakLines(text, wrap_width)) {
    // The widest line sets the width, which can thus be less than the wrap width.
    dimensions.width = std::max(dimensions.width, TextWidth(line, spec));
    dimensions.height += font.info().LineHeight();
  }
  return dimensions;
}

TextDimensions GetThemeTextDimensions(std::u16string_view text, ThemeFont font, int wrap_width) {
  return GetThemeTextDimensions(text, GetThemeFont(font), wrap_width);
}

void DrawThemeTextBox(std::u16string_view text, const FontSpec& font, ThemeDrawState state,
                      bool wrap, const Rect& box, Justification justification) {
  DrawLines(text, font, PortInk(state), wrap, box, justification);
}

void DrawThemeTextBox(std::u16string_view text, ThemeFont font, ThemeDrawState state, bool wrap,
                      const Rect& box, Justification justification) {
  DrawThemeTextBox(text, GetThemeFont(font), state, wrap, box, justification);
}

void DrawTextLabel(std::u16string_view text, const FontSpec& spec, const RGBColor& color,
                   const Rect& box, Justification justification, Truncation where) {
  if (text.empty() || box.IsEmpty()) return;
  PortCanvas canvas(box);
  if (canvas.IsEmpty()) return;
  // Line ends go before the text is shortened, so that it is measured as the single line that is
  // drawn.
  std::u16string line = OnOneLine(text);
  TruncateThemeText(line, spec, box.Width(), where);

  Font& font = Font::Get(spec);
  const FontInfo& info = font.info();
  // Centres ascent and descent together, without the line spacing. In a box 20 high, an ascent of
  // 11 and a descent of 3 put the baseline at 14, with 3 pixels free above and below.
  const int baseline = box.top + (box.Height() + info.ascent - info.descent) / 2;
  PangoLayout* layout = font.Shape(line);
  const int left = AlignedLeft(box, internal::LayoutWidth(layout), justification);
  ShowLine(canvas, layout, spec.face, {color}, left, baseline);
}

void DrawText(std::u16string_view text) {
  if (text.empty()) return;
  const FontSpec spec = internal::CurrentPortFont();
  Font& font = Font::Get(spec);
  PangoLayout* layout = font.Shape(OnOneLine(text));
  const int width = internal::LayoutWidth(layout);
  const Point pen = GetPen();
  // No glyph reaches further from its place than a line is high.
  const int reach = font.info().LineHeight();
  // Slanted or accented glyphs may leave the measured width, so the canvas has a margin around the
  // text.
  PortCanvas canvas(MakeRect(pen.h - reach, pen.v - reach, pen.h + width + reach, pen.v + reach));
  if (!canvas.IsEmpty()) ShowLine(canvas, layout, spec.face, PortInk(), pen.h, pen.v);
  // The pen moves even when nothing could be drawn, so that text drawn next still starts in the
  // right place.
  Move(width, 0);
}

}  // namespace platform
