#include <vector>

#include "platform/system/Unicode.h"
#include "platform/text/Font.h"
#include "platform/text/TextDrawing.h"

namespace platform {
namespace {

// A place where the text may be cut, and the width of all before it in Pango units.
struct CutPoint {
  size_t offset = 0;
  int64_t width = 0;
};

// The advance of each character of the layout, in the order of the text.
std::vector<int> CharacterWidths(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  std::vector<int> widths(static_cast<size_t>(pango_layout_get_character_count(layout)));
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
      const glong first = g_utf8_pointer_to_offset(text, text + glyphs->item->offset);
      pango_glyph_item_get_logical_widths(glyphs, text, widths.data() + first);
    }
  }
  return widths;
}

// From the start of the text to its end, both included.
std::vector<CutPoint> FindCutPoints(std::u16string_view text, PangoLayout* layout) {
  const std::vector<int> widths = CharacterWidths(layout);
  int attribute_count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &attribute_count);

  std::vector<CutPoint> points(1);
  CutPoint next;
  for (size_t i = 0; i < widths.size(); ++i) {
    NextCodePoint(text, next.offset);
    next.width += widths[i];
    if (attributes[i + 1].is_cursor_position || i + 1 == widths.size()) points.push_back(next);
  }
  return points;
}

// Takes characters out of a text, one at a time, at its end or from its middle outward.
class Gap {
 public:
  Gap(std::u16string_view text, std::vector<CutPoint> points, Truncation where)
      : text_(text), points_(std::move(points)), end_(points_.size() - 1) {
    if (where == Truncation::kMiddle) {
      end_ = 0;
      while (points_[end_].width * 2 < points_.back().width) ++end_;
    }
    start_ = end_;
  }

  // False when nothing is left to take.
  bool Widen() {
    const bool has_tail = end_ + 1 < points_.size();
    if (has_tail && (start_ == 0 || TailWidth() >= points_[start_].width)) {
      ++end_;
    } else if (start_ > 0) {
      --start_;
    } else {
      return false;
    }
    return true;
  }

  int64_t RemainingWidth() const { return points_[start_].width + TailWidth(); }

  // What is left, with an ellipsis in the gap and no spaces around that.
  std::u16string Result() const {
    std::u16string_view head = text_.substr(0, points_[start_].offset);
    std::u16string_view tail = text_.substr(points_[end_].offset);
    while (head.ends_with(u' ')) head.remove_suffix(1);
    while (tail.starts_with(u' ')) tail.remove_prefix(1);
    return std::u16string(head).append(internal::kEllipsis).append(tail);
  }

 private:
  int64_t TailWidth() const { return points_.back().width - points_[end_].width; }

  std::u16string_view text_;
  std::vector<CutPoint> points_;
  size_t end_;
  size_t start_;
};

std::u16string Shorten(std::u16string_view text, const FontSpec& spec, int width,
                       Truncation where) {
  internal::Font& font = internal::Font::Get(spec);
  Gap gap(text, FindCutPoints(text, font.Shape(text)), where);
  const int64_t room = (int64_t{width} - font.EllipsisWidth()) * PANGO_SCALE;
  while (gap.Widen()) {
    if (gap.RemainingWidth() > room) continue;
    // Kerning and joined letters can make the parts wider than they were in the whole.
    std::u16string result = gap.Result();
    if (TextWidth(result, spec) <= width) return result;
  }
  return {};
}

}  // namespace

bool TruncateThemeText(std::u16string& text, const FontSpec& font, int width, Truncation where) {
  if (text.empty() || TextWidth(text, font) <= width) return false;
  text = Shorten(text, font, width, where);
  return true;
}

bool TruncateThemeText(std::u16string& text, ThemeFont font, int width, Truncation where) {
  return TruncateThemeText(text, GetThemeFont(font), width, where);
}

}  // namespace platform
