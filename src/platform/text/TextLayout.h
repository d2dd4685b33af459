// For the platform layer only.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/Paragraph.h"

namespace platform::internal {

// The paragraphs of a text, one below the other. Each is shaped when it is first needed, and again
// only after it has changed. A paragraph ends with CR, LF or both.
class TextLayout {
 public:
  // The text must outlive the layout, which must be told of each change to it.
  TextLayout(const StyledText& text, bool single_line);

  bool is_single_line() const { return is_single_line_; }
  void SetSingleLine(bool single_line);
  const ParagraphFormat& format() const { return format_; }
  void SetFormat(const ParagraphFormat& format);
  void SetUnderlined(TXNRange range);

  // Answers where the paragraphs that it lays out anew start; those before them are as they were.
  TXNOffset TextReplaced(TXNRange old_range, TXNOffset new_length);
  void StyleChanged(TXNRange range);

  const Paragraph& FirstParagraph() { return Shaped(0); }
  // Exact for a text that ends above `y`. Paragraphs below it that are not shaped yet are guessed.
  int HeightKnownTo(int y);
  // The top of the paragraph that holds `offset`, or `limit` where that starts lower. Lays out no
  // paragraph below `limit`.
  int TopAbove(TXNOffset offset, int limit);

  CaretPlace CaretAt(TXNOffset offset);
  TXNOffset OffsetAt(TextPoint point);
  TXNRange WordAt(TextPoint point);
  TXNRange ParagraphAt(TextPoint point);  // with its line end
  TXNRange LineAt(TXNOffset offset);
  TXNOffset Step(TXNOffset offset, TextUnit unit, bool forward);

  // Draws what shows in `area` when the text's corner is at `origin`.
  void Draw(const Rect& area, TextPoint origin, TXNRange selection, const RGBColor& highlight);

 private:
  struct Entry {
    TXNRange range;  // without the line end
    int top = 0;     // valid in the first `placed_count_` entries
    std::unique_ptr<Paragraph> paragraph = {};
  };

  // Lays the whole text out afresh, unshaped.
  void SplitAll();
  void Unshape(Entry& entry);
  // The paragraphs of a range that starts with one. The last may be empty if it ends the text.
  std::vector<Entry> Split(TXNRange range, bool ends_text) const;

  size_t IndexAtOffset(TXNOffset offset) const;
  size_t IndexAtY(int y);
  TXNOffset EndOf(size_t index) const;
  const Paragraph& Shaped(size_t index);
  int TopOf(size_t index);
  int BottomOf(size_t index) { return TopOf(index) + Shaped(index).height(); }

  const StyledText& text_;
  bool is_single_line_;
  ParagraphFormat format_;
  TXNRange underlined_;
  std::vector<Entry> entries_;  // never empty
  size_t placed_count_ = 0;
  // The shaped paragraphs' heights together, and the number of the others, which are guessed.
  int shaped_height_ = 0;
  size_t unshaped_count_ = 0;
};

}  // namespace platform::internal
