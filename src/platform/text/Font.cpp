/*
 * Turns a family, size and face into Pango layouts, metrics and broken lines. Font::Get first
 * normalises the request, then answers the one Font kept for that result. Each Font draws on a
 * context shared by all fonts with the same smoothing. Shape and BreakLines both go through
 * Recall, which holds a short list ordered by last use, and BreakLines starts from the layout that
 * Shape answers. Line height figures and the ellipsis width are measured on first request and then
 * stored.
 */
#include "platform/text/Font.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/draw/Ports.h"
#include "platform/system/Global.h"
#include "platform/system/Unicode.h"
#include "platform/text/TextDrawing.h"

namespace platform {
namespace {

constexpr int16_t kLargestFontSize = 1000;
constexpr char16_t kZeroWidthSpace = 0x200B;

// A window's texts, and a few to spare.
constexpr size_t kKeptTexts = 16;

// Anything wider overflows Pango's units.
constexpr int kWidestWrap = INT16_MAX * 2;

TextSmoothing& Smoothing() { return Global<TextSmoothing, kKeptForEver, struct SmoothingTag>(); }

// Hinting is vertical only and advances keep their fractions, so text measures the same on the
// screen and on paper.
PangoContext* NewContext(bool smooth) {
  PangoContext* context = pango_font_map_create_context(internal::FontMap());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  // Fonts are loaded for the language that layouts use, so that a font and its layouts share
  // one font set, which is resolved only once.
  pango_context_set_language(context, pango_language_get_default());
  return context;
}

// The bool picks the slot, so there are at most two contexts. Fonts borrow the pointer, and ~Font
// does not release it.
PangoContext* SharedContext(bool smooth) {
  struct Contexts {
    PangoContext* by_smoothing[2] = {};
  };
  PangoContext*& context = Global<Contexts, kKeptForEver>().by_smoothing[smooth];
  if (!context) context = NewContext(smooth);
  return context;
}

// The list takes ownership of the attribute, so callers must not free it. Both positions count
// bytes of the layout's UTF-8 text, not UTF-16 units.
void Insert(PangoAttrList* attributes, PangoAttribute* attribute, size_t start, size_t end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(attributes, attribute);
}

int16_t ToPixels(double length) { return Truncate<int16_t>(std::round(length)); }

std::vector<std::u16string> LinesOf(PangoLayout* layout, bool trim) {
  const std::string_view text = pango_layout_get_text(layout);
  std::vector<std::u16string> lines;
  for (GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
    const auto* line = static_cast<PangoLayoutLine*>(node->data);
    // Pango gives a line's start and length in bytes, so the cut is made in UTF-8 and converted
    // afterwards.
    std::string_view bytes =
        text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length));
    while (trim && bytes.ends_with(' ')) bytes.remove_suffix(1);
    lines.push_back(UTF8ToUTF16(bytes));
  }
  return lines;
}

// Moves the entry that `matches` to the front, or else makes the least recently used one, or a new
// one while there is room, with `fill`. Answers the front.
template <class Entry>
Entry& Recall(std::vector<Entry>& entries, auto matches, auto fill) {
  auto found = std::find_if(entries.begin(), entries.end(), matches);
  if (found == entries.end()) {
    // Once 16 entries exist, the last one is refilled in place, which lets Shape use its old
    // layout again.
    if (entries.size() < kKeptTexts) entries.emplace_back();
    found = entries.end() - 1;
    fill(*found);
  }
  // With c found in a b c, the order becomes c a b: the others keep their order, so the last entry
  // is still the one unused for longest. The reference answered holds until the next call with the
  // same list.
  std::rotate(entries.begin(), found, found + 1);
  return entries.front();
}

}  // namespace

TextSmoothing GetAntiAliasedTextEnabled() { return Smoothing(); }
void SetAntiAliasedTextEnabled(const TextSmoothing& new_smoothing) { Smoothing() = new_smoothing; }

namespace internal {

int LayoutWidth(PangoLayout* layout) {
  int width = 0;
  pango_layout_get_size(layout, &width, nullptr);
  return PANGO_PIXELS_CEIL(width);
}

// Our own map, so that the settings of a host that also uses Pango stay apart from ours.
PangoFontMap* FontMap() {
  struct Map {
    PangoFontMap* map = pango_cairo_font_map_new();
  };
  return Global<Map, kKeptForEver>().map;
}

FontSpec CurrentPortFont() {
  const TextState state = GetTextState();
  return {.family = state.font, .size = state.size, .face = static_cast<uint8_t>(state.face)};
}

std::string ToLayoutText(std::u16string_view text) {
  // The copy is made only when there is a NUL to replace. The substitute is also a single UTF-16
  // unit, so the number of characters stays the same.
  if (text.find(u'\0') == std::u16string_view::npos) return UTF16ToUTF8(text);
  std::u16string cleaned(text);
  std::replace(cleaned.begin(), cleaned.end(), u'\0', kZeroWidthSpace);
  return UTF16ToUTF8(cleaned);
}

Font& Font::Get(const FontSpec& spec) {
  using Key = std::tuple<int16_t, int16_t, uint8_t, bool>;
  auto& fonts = Global<std::map<Key, std::unique_ptr<Font>>, kKeptForEver, struct Fonts>();

  // Families 0, 1 and 1024 end up under one key and share a Font, together with its kept layouts.
  const bool is_alias = spec.family == kSystemFont || spec.family == kApplicationFont;
  const int16_t family = is_alias ? kInterfaceFont : spec.family;
  // Sizes of 0 or less become 13, and 1200 becomes 1000. This happens before the lookup, so sizes
  // 0 and 13 also share a Font.
  const int16_t size = spec.size <= 0 ? kSystemFontSize : std::min(spec.size, kLargestFontSize);
  // Smoothing is part of the key. After a change of the setting, Get answers another Font, while
  // references handed out earlier stay valid and keep their look.
  const bool smooth = Smoothing().enabled && size >= Smoothing().minimum_size;
  std::unique_ptr<Font>& font = fonts[{family, size, spec.face, smooth}];
  if (!font) font.reset(new Font({family, size, spec.face}, smooth));
  return *font;
}

Font::Font(const FontSpec& spec, bool smooth)
    : face_(spec.face),
      context_(SharedContext(smooth)),
      description_(pango_font_description_new()) {
  pango_font_description_set_family(description_, PangoFamilyName(spec.family).c_str());
  // An absolute size is in device units, not points, so the font map's resolution does not scale
  // it.
  pango_font_description_set_absolute_size(description_, spec.size * PANGO_SCALE);
  // A family without a semibold weight takes its bold one.
  if (face_ & kFaceBold) pango_font_description_set_weight(description_, PANGO_WEIGHT_SEMIBOLD);
  // The description carries only family, size, weight and slant. Underline and letter spacing are
  // not part of a Pango description and come from AddFaceAttributes.
  if (face_ & kFaceItalic) pango_font_description_set_style(description_, PANGO_STYLE_ITALIC);
}

Font::~Font() { pango_font_description_free(description_); }

// Pango's own metrics shape a sample text in every fallback font, which is far slower than this.
const FontInfo& Font::info() {
  // The ascent is stored as at least 1, so 0 can stand for metrics that have not been measured
  // yet.
  if (info_.ascent > 0) return info_;
  const double size = pango_units_to_double(pango_font_description_get_size(description_));
  // These estimates remain when no font can be loaded. Size 13 then gives ascent 13, descent 3.25
  // rounded to 3, and leading 0.
  cairo_font_extents_t extents = {size, size / 4, size * 5 / 4, 0, 0};
  const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context_, description_));
  if (font) {
    if (auto* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get()))) {
      cairo_scaled_font_extents(scaled, &extents);
    }
  }
  info_.ascent = std::max<int16_t>(ToPixels(extents.ascent), 1);
  info_.descent = ToPixels(extents.descent);
  // A font may state a height smaller than its ascent and descent together; the leading is then 0
  // rather than negative.
  info_.leading = ToPixels(std::max(extents.height - extents.ascent - extents.descent, 0.0));
  return info_;
}

int Font::EllipsisWidth() {
  if (ellipsis_width_ == 0) {
    // A layout of its own keeps this measurement from pushing a text out of shaped_.
    const OwnedLayout layout = NewLayout();
    pango_layout_set_text(layout.get(), ToLayoutText(kEllipsis).c_str(), -1);
    ellipsis_width_ = LayoutWidth(layout.get());
  }
  return ellipsis_width_;
}

OwnedLayout Font::NewLayout() const {
  OwnedLayout layout(pango_layout_new(context_));
  pango_layout_set_font_description(layout.get(), description_);
  // This takes effect once a caller sets a width: lines break between words, and inside a word
  // that is too long for a line.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  PangoAttrList* attributes = pango_attr_list_new();
  // The open end lets the attributes cover whatever text is set later, since the layout is still
  // empty.
  AddFaceAttributes(attributes, 0, PANGO_ATTR_INDEX_TO_TEXT_END);
  // Without this, Pango may draw a hyphen where it breaks a word, which is not in the text.
  Insert(attributes, pango_attr_insert_hyphens_new(FALSE), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
  pango_layout_set_attributes(layout.get(), attributes);
  // The layout holds its own reference to the list, so ours is given up here.
  pango_attr_list_unref(attributes);
  return layout;
}

void Font::AddAttributes(PangoAttrList* attributes, size_t start, size_t end) const {
  Insert(attributes, pango_attr_font_desc_new(description_), start, end);
  AddFaceAttributes(attributes, start, end);
}

void Font::AddFaceAttributes(PangoAttrList* attributes, size_t start, size_t end) const {
  if (face_ & kFaceUnderline) {
    Insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
  }
  // Extend adds a pixel after each character and condense takes one away. With both bits set they
  // cancel, and no attribute is added.
  const int spacing = (face_ & kFaceExtend ? 1 : 0) - (face_ & kFaceCondense ? 1 : 0);
  if (spacing != 0) {
    Insert(attributes, pango_attr_letter_spacing_new(spacing * PANGO_SCALE), start, end);
  }
}

PangoLayout* Font::Shape(std::u16string_view text) {
  const auto matches = [&](const Shaped& shaped) { return shaped.text == text; };
  const auto shape = [&](Shaped& shaped) {
    if (!shaped.layout) shaped.layout = NewLayout();
    shaped.text = text;
    // Setting the text discards the old lines but keeps the font and attributes from NewLayout, so
    // a reused entry needs nothing else.
    pango_layout_set_text(shaped.layout.get(), ToLayoutText(text).c_str(), -1);
  };
  return Recall(shaped_, matches, shape).layout.get();
}

std::vector<std::u16string> Font::BreakLines(std::u16string_view text, int wrap_width) {
  // Negative widths count as 0, so they share a kept entry with it.
  wrap_width = std::max(wrap_width, 0);
  const auto matches = [&](const Broken& broken) {
    return broken.wrap_width == wrap_width && broken.text == text;
  };
  const auto break_lines = [&](Broken& broken) {
    broken.text = text;
    broken.wrap_width = wrap_width;
    // A text that fits is answered from this layout, and no second one is made. The pointer stays
    // good below because nothing there calls Shape again.
    PangoLayout* unwrapped = Shape(text);
    if (wrap_width == 0 || LayoutWidth(unwrapped) <= wrap_width) {
      broken.lines = LinesOf(unwrapped, false);
      return;
    }
    // The width goes on a separate layout, since the one from Shape is kept for callers that
    // expect it not to wrap.
    const OwnedLayout wrapped = NewLayout();
    // The limit is 65534 pixels, which is about 67 million Pango units and well inside an int.
    pango_layout_set_width(wrapped.get(), std::min(wrap_width, kWidestWrap) * PANGO_SCALE);
    pango_layout_set_text(wrapped.get(), pango_layout_get_text(unwrapped), -1);
    broken.lines = LinesOf(wrapped.get(), true);
  };
  return Recall(broken_, matches, break_lines).lines;
}

}  // namespace internal
}  // namespace platform
