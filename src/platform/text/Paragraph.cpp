/*
 * Lays out one paragraph of styled text and answers questions about carets, words, lines and
 * selections in it. The constructor first builds places_, a table that pairs each character's
 * UTF-16 offset with its byte in the text given to Pango, and everything after that relies on it.
 * Queries turn an offset into a byte or a table index, ask Pango, and translate the result back.
 * Offsets in queries count from the start of the paragraph, while the constructor's ranges count
 * in the whole text.
 */
#include "platform/text/Paragraph.h"

#include <algorithm>
#include <atomic>

#include "platform/system/Global.h"
#include "platform/system/Unicode.h"

namespace platform::internal {
namespace {

constexpr char32_t kBullet = 0x2022;

std::atomic<int64_t>& Shapings() {
  return Global<std::atomic<int64_t>, kKeptForEver, struct ShapingsTag>();
}

// Pango's units overflow beyond this.
constexpr int kFarthestPixel = INT32_MAX / PANGO_SCALE;

int ToPangoUnits(int pixels) {
  // The limit is 2097151 pixels, or 2147482624 units, which still fits an int.
  return std::clamp(pixels, -kFarthestPixel, kFarthestPixel) * PANGO_SCALE;
}

// Line ends are met only in a text that is kept on a single line.
char32_t ShownAs(char32_t character) {
  if (character == u'\0' || character == u'\r' || character == u'\n') return u' ';
  return IsSurrogate(character) ? kReplacementCharacter : character;
}

}  // namespace

Paragraph::Paragraph(const StyledText& text, TXNRange range, const ParagraphFormat& format,
                     TXNRange underlined)
    : layout_(Font::Get(text.StyleAt(range.start).font).NewLayout()) {
  // This fills places_, so it must run before SetStyles, which turns offsets into bytes through
  // it.
  const std::string shown = IndexText(text.View(range), format.shows_bullets);
  pango_layout_set_single_paragraph_mode(layout_.get(), true);
  // A width of 0 or less leaves the layout without one, and the paragraph stays on a single line.
  if (format.wrap_width > 0) pango_layout_set_width(layout_.get(), ToPangoUnits(format.wrap_width));
  pango_layout_set_text(layout_.get(), shown.c_str(), -1);
  SetStyles(text, range, underlined);
  pango_layout_get_size(layout_.get(), nullptr, &height_);
  // Even an empty or tiny paragraph is at least a pixel high.
  height_ = std::max(PANGO_PIXELS(height_), 1);
  ++Shapings();
}

int64_t Paragraph::ShapedCount() { return Shapings(); }

std::string Paragraph::IndexText(std::u16string_view text, bool shows_bullets) {
  std::string shown;
  for (size_t index = 0;;) {
    // The entry is added before the test for the end, so the table has one place more than there
    // are characters, and is never empty. For "aé😀" the offsets are 0, 1, 2, 4 and the bytes 0, 1,
    // 3, 7.
    places_.push_back({static_cast<TXNOffset>(index), static_cast<int>(shown.size())});
    if (index == text.size()) return shown;
    const char32_t character = NextCodePoint(text, index);
    // GLib writes up to 6 bytes and no terminator, so the count it returns sets the length.
    char bytes[6];
    // With bullets shown, every character takes three bytes whatever it was, and places_ records
    // those positions.
    const int count = g_unichar_to_utf8(shows_bullets ? kBullet : ShownAs(character), bytes);
    shown.append(bytes, static_cast<size_t>(count));
  }
}

void Paragraph::SetStyles(const StyledText& text, TXNRange range, TXNRange underlined) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const auto byte_of = [&](TXNOffset offset) {
    return static_cast<guint>(ByteOf(offset - range.start));
  };
  const auto add = [&](PangoAttribute* attribute, TXNRange part) {
    attribute->start_index = byte_of(part.start);
    attribute->end_index = byte_of(part.end);
    pango_attr_list_insert(attributes.get(), attribute);
  };

  // The list built here replaces the one from NewLayout, so hyphens must be turned off again.
  add(pango_attr_insert_hyphens_new(false), range);
  for (int32_t i = 0, count = text.CountRuns(range); i < count; ++i) {
    const TXNRunInfo run = text.RunAt(i, range);
    // The layout's own font is that of the first character, so each run brings its full font
    // along.
    Font::Get(run.font).AddAttributes(attributes.get(), byte_of(run.range.start),
                                      byte_of(run.range.end));
    add(pango_attr_foreground_new(run.color.red, run.color.green, run.color.blue), run.range);
  }
  // A range that covers no bytes of the paragraph adds no underline.
  if (byte_of(underlined.start) < byte_of(underlined.end)) {
    add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), underlined);
  }
  pango_layout_set_attributes(layout_.get(), attributes.get());
}

int Paragraph::Baseline() const { return PANGO_PIXELS(pango_layout_get_baseline(layout_.get())); }

CaretPlace Paragraph::CaretAt(TXNOffset offset) const {
  PangoRectangle caret;
  pango_layout_get_cursor_pos(layout_.get(), ByteOf(offset), &caret, nullptr);
  return {PANGO_PIXELS(caret.x), PANGO_PIXELS(caret.y), PANGO_PIXELS(caret.y + caret.height)};
}

TXNOffset Paragraph::OffsetAt(TextPoint point) const {
  int byte = 0;
  int characters_passed = 0;
  pango_layout_xy_to_index(layout_.get(), ToPangoUnits(point.x), ToPangoUnits(point.y), &byte,
                           &characters_passed);
  // Pango names the character under the point, and how many characters to pass if the point is
  // nearer its far edge. A cluster of several characters is passed as a whole.
  const size_t index = IndexOfByte(byte) + static_cast<size_t>(characters_passed);
  return places_[std::min(index, places_.size() - 1)].offset;
}

TXNRange Paragraph::WordAt(TextPoint point) const {
  int byte = 0;
  // No far edge is asked for here: the word wanted is the one under the point, even when the point
  // is nearer to the next character.
  pango_layout_xy_to_index(layout_.get(), ToPangoUnits(point.x), ToPangoUnits(point.y), &byte,
                           nullptr);
  const std::span<const PangoLogAttr> breaks = Breaks();
  const auto is_edge = [&](size_t i) {
    // Starts and ends of words both count, so a point on the gap in "ab  cd" selects the two
    // spaces, {2, 4}, and one on b selects {0, 2}.
    return breaks[i].is_cursor_position && (breaks[i].is_word_start || breaks[i].is_word_end);
  };
  const size_t last = places_.size() - 1;
  size_t start = IndexOfByte(byte);
  size_t end = std::min(start + 1, last);
  while (start > 0 && !is_edge(start)) --start;
  while (end < last && !is_edge(end)) ++end;
  return {places_[start].offset, places_[end].offset};
}

TXNRange Paragraph::LineAt(TXNOffset offset) const {
  int number = 0;
  pango_layout_index_to_line_x(layout_.get(), ByteOf(offset), false, &number, nullptr);
  const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), number);
  const TXNOffset start = places_[IndexOfByte(line->start_index)].offset;
  const TXNOffset end = places_[IndexOfByte(line->start_index + line->length)].offset;
  // The offset where a line wraps is also the start of the next line. Stepping back one caret
  // position keeps the end on this line; the last line has no successor and keeps its full end.
  return {start, end == places_.back().offset ? end : Step(end, TextUnit::kCharacter, false)};
}

TXNOffset Paragraph::Step(TXNOffset offset, TextUnit unit, bool forward) const {
  const std::span<const PangoLogAttr> breaks = Breaks();
  const size_t limit = forward ? places_.size() - 1 : 0;
  size_t index = IndexOfOffset(offset);
  while (index != limit) {
    // The index moves before it is tested, so a step never stops where it began. In "ab cd", word
    // steps go forward from 0 to 2 to 5, and back from 5 to 3. At the limit the offset comes back
    // unchanged.
    const PangoLogAttr& here = breaks[forward ? ++index : --index];
    const bool is_word_edge = forward ? here.is_word_end : here.is_word_start;
    if (here.is_cursor_position && (unit == TextUnit::kCharacter || is_word_edge)) break;
  }
  return places_[index].offset;
}

void Paragraph::FillSelection(PortCanvas& canvas, TextPoint origin, TXNRange selection,
                              int right) const {
  const auto fill = [&](int from, int to, int top, int bottom) {
    cairo_rectangle(canvas.cairo(), origin.x + from, origin.y + top, to - from, bottom - top);
    cairo_fill(canvas.cairo());
  };
  const Owned<PangoLayoutIter, pango_layout_iter_free> lines(pango_layout_get_iter(layout_.get()));
  do {
    int top = 0, bottom = 0, count = 0;
    pango_layout_iter_get_line_yrange(lines.get(), &top, &bottom);
    int* edges = nullptr;
    pango_layout_line_get_x_ranges(pango_layout_iter_get_line_readonly(lines.get()),
                                   ByteOf(selection.start), ByteOf(selection.end), &edges, &count);
    const Owned<int, g_free> owned_edges(edges);
    // The edges come in pairs of left and right. Text of mixed direction can give several pairs on
    // one line.
    for (int i = 0; i < count; ++i) {
      fill(PANGO_PIXELS(edges[2 * i]), PANGO_PIXELS(edges[2 * i + 1]), PANGO_PIXELS(top),
           PANGO_PIXELS(bottom));
    }
  } while (pango_layout_iter_next_line(lines.get()));

  // A selection that goes beyond the paragraph includes its line end, which is shown by filling
  // from the last caret to `right`.
  if (selection.end <= places_.back().offset) return;
  const CaretPlace end = CaretAt(places_.back().offset);
  fill(end.x, right, end.top, end.bottom);
}

// With the first baseline on a whole pixel.
void Paragraph::Draw(PortCanvas& canvas, TextPoint origin) const {
  const double exact_baseline = pango_units_to_double(pango_layout_get_baseline(layout_.get()));
  // With an exact baseline of 12.4, Baseline() is 12 and the layout moves up by 0.4, so the
  // baseline falls on origin.y + 12.
  canvas.ShowLayout(layout_.get(), origin.x, origin.y + Baseline() - exact_baseline);
}

size_t Paragraph::IndexOfOffset(TXNOffset offset) const {
  // An offset inside a surrogate pair goes to the next character: with offsets 0, 1, 2, 4, asking
  // for 3 finds 4. Anything past the end gives the last place.
  const auto place = std::ranges::lower_bound(places_, offset, {}, &Place::offset);
  return std::min(static_cast<size_t>(place - places_.begin()), places_.size() - 1);
}

size_t Paragraph::IndexOfByte(int byte) const {
  // Bytes grow along with offsets in places_, so the same search works on either field.
  const auto place = std::ranges::lower_bound(places_, byte, {}, &Place::byte);
  return std::min(static_cast<size_t>(place - places_.begin()), places_.size() - 1);
}

std::span<const PangoLogAttr> Paragraph::Breaks() const {
  int count = 0;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
  // There is one entry for each character and one for the end, so an index into places_ is also an
  // index here. The span points into the layout and lasts only while that is unchanged.
  return {breaks, static_cast<size_t>(count)};
}

}  // namespace platform::internal
