// For the platform layer only.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/PortCanvas.h"
#include "platform/text/Font.h"
#include "platform/text/StyledText.h"

namespace platform::internal {

// Pixels from the top left corner of a text, which may be far larger than the coordinate plane.
struct TextPoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(const TextPoint&, const TextPoint&) = default;
};

struct CaretPlace {
  int x = 0;
  int top = 0;
  int bottom = 0;
};

enum class TextUnit { kCharacter, kWord };

struct ParagraphFormat {
  int wrap_width = 0;  // 0 for none
  bool shows_bullets = false;

  friend constexpr bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

// One paragraph, shaped and broken into lines. Offsets and points are its own, from 0.
class Paragraph {
 public:
  // `range` is without the line end. `underlined` is in the offsets of the whole text.
  Paragraph(const StyledText& text, TXNRange range, const ParagraphFormat& format,
            TXNRange underlined);

  // How many paragraphs this process has shaped, so that a test can see what an edit costs.
  static int64_t ShapedCount();

  int Width() const { return LayoutWidth(layout_.get()); }
  int height() const { return height_; }
  int Baseline() const;

  CaretPlace CaretAt(TXNOffset offset) const;
  // The caret position nearest to the point.
  TXNOffset OffsetAt(TextPoint point) const;
  // The word, or the stretch between two words, that lies under the point.
  TXNRange WordAt(TextPoint point) const;
  // A wrapped line ends before its last character, as the offset after that is on the next line.
  TXNRange LineAt(TXNOffset offset) const;

  // The next place for the caret, as far as the paragraph's ends.
  TXNOffset Step(TXNOffset offset, TextUnit unit, bool forward) const;

  // Fills the selected part with the canvas's colour. Where the selection goes on past the end of a
  // line, so does the fill, as far as `right`.
  void FillSelection(PortCanvas& canvas, TextPoint origin, TXNRange selection, int right) const;
  void Draw(PortCanvas& canvas, TextPoint origin) const;

 private:
  // Where a code point starts in the text, and in Pango's copy.
  struct Place {
    TXNOffset offset = 0;
    int byte = 0;
  };

  std::string IndexText(std::u16string_view text, bool shows_bullets);
  void SetStyles(const StyledText& text, TXNRange range, TXNRange underlined);

  size_t IndexOfOffset(TXNOffset offset) const;
  size_t IndexOfByte(int byte) const;
  int ByteOf(TXNOffset offset) const { return places_[IndexOfOffset(offset)].byte; }
  std::span<const PangoLogAttr> Breaks() const;

  std::vector<Place> places_;  // with one more for the end
  OwnedLayout layout_;
  int height_ = 0;
};

}  // namespace platform::internal
