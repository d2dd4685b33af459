// SCLDraw's text.

#include <string>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLDraw.h"

namespace {

// How much of an 8-bit text is measured or printed as one string.
constexpr size_t kMaxStringLength = 255;

// Callers pass the result straight on as a view. The temporary lives until that call is over, but
// a view kept any longer would dangle.
SCLWString Decode(std::string_view text) { return SCLWString(SCLString(text)); }

// The text is drawn in the port's current font, so font, face and size must be set in the port
// beforehand.
void DrawInBox(std::u16string_view text, const platform::Rect& box, bool wrap,
               platform::Justification justification) {
  platform::DrawThemeTextBox(text, platform::ThemeFont::kCurrentPort,
                             platform::ThemeDrawState::kActive, wrap, box, justification);
}

}  // namespace

// Printing draws at the pen and stops after 255 bytes. On the screen the whole text goes through
// the theme's text box.
void SCLDraw::DrawString(std::string_view text) {
  if (IsPrinting()) return platform::DrawText(Decode(text.substr(0, kMaxStringLength)));
  DrawThemeString(Decode(text));
}

void SCLDraw::DrawThemeString(std::u16string_view text) {
  // The pen marks the baseline, but a text box is placed by its top, so the ascent is taken off. A
  // pen at 100 with ascent 12 and descent 3 gives a box from 88 to 115, which leaves spare room
  // below the line.
  const platform::Point pen = platform::GetPen();
  const platform::FontInfo font = platform::GetFontInfo();
  const platform::Rect box =
      platform::MakeRect(pen.h, pen.v - font.ascent, pen.h + platform::TextWidth(text),
                         pen.v + font.ascent + font.descent);
  DrawInBox(text, box, false, platform::Justification::kFlushLeft);
}

// Answers the box in the port's pixels, erased.
platform::Rect SCLDraw::PrepareTextBox(const SCLRect& rect) {
  // The backdrop has to be in place before EraseRect, which fills the box with the current
  // background.
  ApplyPatternBackdrop(false);
  // An "or" mode leaves the erased background visible between the letters. The greyed mode does so
  // too and is kept, so dimmed text stays dimmed. The mode is not put back afterwards.
  if (context_.text_mode != platform::kGrayishTextOr) SetTextMode(platform::kPatOr);
  const platform::Rect box = RectToPort(rect);
  platform::EraseRect(box);
  return box;
}

void SCLDraw::TextBox(const char* text, int32_t length, const SCLRect& rect,
                      platform::Justification justification) {
  SCLString bytes;
  bytes.Assign(text, length);
  // PrepareTextBox runs while the arguments are evaluated, so the box is erased before any text is
  // drawn. This overload wraps lines only when printing; the other one wraps in both cases.
  DrawInBox(SCLWString(bytes), PrepareTextBox(rect), IsPrinting(), justification);
}

void SCLDraw::TextBox(std::string_view text, const SCLRect& rect,
                      platform::Justification justification) {
  DrawThemeTextBox(Decode(text), rect, justification);
}

void SCLDraw::DrawThemeTextBox(std::u16string_view text, const SCLRect& rect,
                               platform::Justification justification) {
  DrawInBox(text, PrepareTextBox(rect), true, justification);
}

// Bytes after the first 255 add nothing: a text of 300 bytes is as wide as its first 255.
float SCLDraw::GetStringWidth(std::string_view text) const {
  return GetThemeTextWidth(Decode(text.substr(0, kMaxStringLength)));
}

float SCLDraw::GetThemeTextWidth(std::u16string_view text) const {
  // The platform measures in port pixels, and the division brings the width back to view units: 90
  // pixels at a scale of 1.5 are 60. A scale of 0 answers 0 instead of dividing.
  const float scale = GetTextScale();
  return scale == 0 ? 0 : static_cast<float>(platform::TextWidth(text)) / scale;
}

bool SCLDraw::TruncateText(int width, SCLString& text, bool middle) {
  SCLWString wide(text);
  // On false the caller's text is left as it was and is spared the conversion to UTF-16 and back.
  if (!TruncateThemeText(width, wide, middle)) return false;
  text = SCLString(wide);
  return true;
}

bool SCLDraw::TruncateThemeText(int width, SCLWString& text, bool middle) {
  // The platform shortens in place, so it works on a copy that replaces the text only on success.
  std::u16string shortened(text.View());
  const auto where = middle ? platform::Truncation::kMiddle : platform::Truncation::kEnd;
  if (!platform::TruncateThemeText(shortened, platform::ThemeFont::kCurrentPort, width, where)) {
    return false;
  }
  text = shortened;
  return true;
}
