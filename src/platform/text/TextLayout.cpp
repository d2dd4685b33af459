/*
 * Splits a styled text at its line ends into paragraphs, finds the one under an offset or a point,
 * and passes the question on in that paragraph's own coordinates. Paragraphs are shaped when their
 * height or contents are needed. Tops are known only for the first `placed_count_` entries:
 * searches by height extend that stretch downward, and a change cuts it back to the first
 * paragraph it touches. The sum of shaped heights and the count of unshaped entries move together,
 * so the total height can be estimated without shaping everything.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <utility>

namespace platform::internal {
namespace {

TXNRange Shifted(TXNRange range, TXNOffset distance) {
  return {range.start + distance, range.end + distance};
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, bool single_line)
    : text_(text), is_single_line_(single_line) {
  SplitAll();
}

void TextLayout::SetSingleLine(bool single_line) {
  is_single_line_ = single_line;
  SplitAll();
}

void TextLayout::SplitAll() {
  entries_ = Split({0, text_.size()}, true);
  placed_count_ = 0;
  shaped_height_ = 0;
  unshaped_count_ = entries_.size();
}

// The height has to leave the sum before the paragraph goes. The tops of later entries are not
// corrected here, so callers lower `placed_count_` themselves.
void TextLayout::Unshape(Entry& entry) {
  if (!entry.paragraph) return;
  shaped_height_ -= entry.paragraph->height();
  ++unshaped_count_;
  entry.paragraph.reset();
}

void TextLayout::SetFormat(const ParagraphFormat& format) {
  if (std::exchange(format_, format) != format) StyleChanged({0, text_.size()});
}

void TextLayout::SetUnderlined(TXNRange range) {
  if (!underlined_.IsEmpty()) StyleChanged(underlined_);
  underlined_ = range;
  if (!underlined_.IsEmpty()) StyleChanged(underlined_);
}

TXNOffset TextLayout::TextReplaced(TXNRange old_range, TXNOffset new_length) {
  // A line feed that comes to follow a carriage return joins the paragraph before it.
  const bool starts_with_feed = old_range.start < text_.size() && text_[old_range.start] == u'\n';
  // The text already holds the new characters here, while the entries still have the old offsets
  // that both searches need. With a line feed at offset 0 the first search looks for -1, which
  // still gives entry 0.
  const size_t first = IndexAtOffset(old_range.start - (starts_with_feed ? 1 : 0));
  const size_t after = IndexAtOffset(old_range.end) + 1;
  for (size_t i = after; i < entries_.size(); ++i) {
    entries_[i].range = Shifted(entries_[i].range, new_length - old_range.Length());
  }

  const TXNOffset start = entries_[first].range.start;
  // A line feed inserted at 1 in "ab\ncd" has shifted the second entry from {3, 5} to {4, 6}, and
  // 0 to 4 is split into {0, 1} and {2, 3}.
  std::vector<Entry> fresh = Split({start, EndOf(after - 1)}, after == entries_.size());
  for (size_t i = first; i < after; ++i) Unshape(entries_[i]);
  // The replaced entries all count as unshaped by now. The difference may wrap below zero, but the
  // unsigned sum still comes out right: three paragraphs merged into one take two off.
  unshaped_count_ += fresh.size() - (after - first);
  const auto place = entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(first),
                                    entries_.begin() + static_cast<ptrdiff_t>(after));
  entries_.insert(place, std::move_iterator(fresh.begin()), std::move_iterator(fresh.end()));
  placed_count_ = std::min(placed_count_, first);
  return start;
}

void TextLayout::StyleChanged(TXNRange range) {
  const size_t first = IndexAtOffset(range.start);
  const size_t last = IndexAtOffset(range.end);
  for (size_t i = first; i <= last; ++i) Unshape(entries_[i]);
  placed_count_ = std::min(placed_count_, first);
}

// The paragraphs down to `y` are shaped on the way.
int TextLayout::HeightKnownTo(int y) {
  IndexAtY(y);
  // Two shaped paragraphs of height 20 and 98 others at a guess of 15 make 40 + 1470 = 1510.
  const int guess = Font::Get(text_.StyleAt(text_.size()).font).info().LineHeight();
  return shaped_height_ + static_cast<int>(unshaped_count_) * guess;
}

int TextLayout::TopAbove(TXNOffset offset, int limit) {
  const size_t index = IndexAtOffset(offset);
  return index > IndexAtY(limit) ? limit : TopOf(index);
}

CaretPlace TextLayout::CaretAt(TXNOffset offset) {
  const size_t index = IndexAtOffset(offset);
  const CaretPlace caret = Shaped(index).CaretAt(offset - entries_[index].range.start);
  const int top = TopOf(index);
  return {caret.x, top + caret.top, top + caret.bottom};
}

TXNOffset TextLayout::OffsetAt(TextPoint point) {
  const size_t index = IndexAtY(point.y);
  return entries_[index].range.start + Shaped(index).OffsetAt({point.x, point.y - TopOf(index)});
}

TXNRange TextLayout::WordAt(TextPoint point) {
  const size_t index = IndexAtY(point.y);
  return Shifted(Shaped(index).WordAt({point.x, point.y - TopOf(index)}),
                 entries_[index].range.start);
}

TXNRange TextLayout::ParagraphAt(TextPoint point) {
  const size_t index = IndexAtY(point.y);
  return {entries_[index].range.start, EndOf(index)};
}

TXNRange TextLayout::LineAt(TXNOffset offset) {
  const size_t index = IndexAtOffset(offset);
  const TXNOffset start = entries_[index].range.start;
  return Shifted(Shaped(index).LineAt(offset - start), start);
}

TXNOffset TextLayout::Step(TXNOffset offset, TextUnit unit, bool forward) {
  const size_t index = IndexAtOffset(offset);
  const TXNRange range = entries_[index].range;
  // A line end is crossed in one step, even CR and LF together: in "a\r\nb" forward from 1 gives
  // 3, and backward from 3 gives 1.
  if (forward && offset >= range.end) return EndOf(index);
  if (!forward && offset == range.start) return index == 0 ? 0 : entries_[index - 1].range.end;
  return range.start + Shaped(index).Step(offset - range.start, unit, forward);
}

void TextLayout::Draw(const Rect& area, TextPoint origin, TXNRange selection,
                      const RGBColor& highlight) {
  PortCanvas canvas(area);
  if (canvas.IsEmpty()) return;
  const size_t last = IndexAtY(area.bottom - 1 - origin.y);
  for (size_t i = IndexAtY(area.top - origin.y); i <= last; ++i) {
    const TextPoint corner = {origin.x, origin.y + TopOf(i)};
    const TXNOffset start = entries_[i].range.start;
    if (!selection.IsEmpty() && selection.start < EndOf(i) && selection.end > start) {
      SetSourceColor(canvas.cairo(), highlight);
      Shaped(i).FillSelection(canvas, corner, Shifted(selection, -start), format_.wrap_width);
    }
    Shaped(i).Draw(canvas, corner);
  }
}

// "a\r\nb\n" up to the end of the text gives {0, 1}, {3, 4} and the empty {5, 5}. On a single line
// nothing is split off, and the whole text becomes one entry.
std::vector<TextLayout::Entry> TextLayout::Split(TXNRange range, bool ends_text) const {
  std::vector<Entry> entries;
  TXNOffset start = range.start;
  for (TXNOffset i = start; i < range.end && !is_single_line_; ++i) {
    if (text_[i] != u'\r' && text_[i] != u'\n') continue;
    entries.push_back({.range = {start, i}});
    if (text_[i] == u'\r' && i + 1 < range.end && text_[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (ends_text) entries.push_back({.range = {start, range.end}});
  return entries;
}

// The first entry is left out of the search, so that an offset before the other starts, even a
// negative one, falls to it.
size_t TextLayout::IndexAtOffset(TXNOffset offset) const {
  const auto next = std::ranges::upper_bound(entries_.begin() + 1, entries_.end(), offset, {},
                                             [](const Entry& entry) { return entry.range.start; });
  return static_cast<size_t>(next - entries_.begin()) - 1;
}

size_t TextLayout::IndexAtY(int y) {
  // Walks on from the last placed entry, shaping down to `y`, then searches the tops. With two
  // paragraphs of height 20, a `y` of 20 or more gives the second and a negative one the first.
  size_t last = std::max<size_t>(placed_count_, 1) - 1;
  while (BottomOf(last) <= y && last + 1 < entries_.size()) ++last;
  const auto placed_end = entries_.begin() + static_cast<ptrdiff_t>(last + 1);
  const auto next = std::ranges::upper_bound(entries_.begin() + 1, placed_end, y, {}, &Entry::top);
  return static_cast<size_t>(next - entries_.begin()) - 1;
}

TXNOffset TextLayout::EndOf(size_t index) const {
  return index + 1 < entries_.size() ? entries_[index + 1].range.start : text_.size();
}

const Paragraph& TextLayout::Shaped(size_t index) {
  Entry& entry = entries_[index];
  if (!entry.paragraph) {
    entry.paragraph = std::make_unique<Paragraph>(text_, entry.range, format_, underlined_);
    shaped_height_ += entry.paragraph->height();
    --unshaped_count_;
  }
  return *entry.paragraph;
}

int TextLayout::TopOf(size_t index) {
  // Each top needs the height of the entry above it, so asking for a low paragraph shapes those
  // before it. For entry 0 `above` wraps round and is not used.
  for (; placed_count_ <= index; ++placed_count_) {
    const size_t above = placed_count_ - 1;
    entries_[placed_count_].top =
        placed_count_ == 0 ? 0 : entries_[above].top + Shaped(above).height();
  }
  return entries_[index].top;
}

}  // namespace platform::internal
