#include "platform/draw/TextRun.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/Owned.h"
#include "platform/draw/PictureRecorder.h"
#include "platform/draw/Rendering.h"

namespace platform::internal {
namespace {

constexpr float kMinTextSize = 0.5;
constexpr float kMaxTextSize = 2000;
constexpr float kMaxCoordinate = 1 << 20;
constexpr double kMaxStretch = 64;

using OwnedFontDescription = Owned<PangoFontDescription, pango_font_description_free>;

Pixel PixelOf(double red, double green, double blue) {
  const auto byte = [](double component) { return Truncate<uint8_t>(component * 255 + 0.5); };
  return MakePixel(byte(red), byte(green), byte(blue));
}

void TakeSourceColor(cairo_t* cairo, TextRun& run) {
  double red = 0, green = 0, blue = 0, alpha = 1;
  cairo_pattern_get_rgba(cairo_get_source(cairo), &red, &green, &blue, &alpha);
  run.color = PixelOf(red, green, blue);
  run.alpha = static_cast<float>(alpha);
}

void TakeItem(const PangoItem& item, const char* text, TextRun& run) {
  const bool is_ellipsis = item.analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS;
  run.text = is_ellipsis ? "…" : std::string(text + item.offset, item.length);

  const OwnedFontDescription font(pango_font_describe_with_absolute_size(item.analysis.font));
  run.size = static_cast<float>(pango_units_to_double(pango_font_description_get_size(font.get())));
  pango_font_description_unset_fields(font.get(), PANGO_FONT_MASK_SIZE);
  run.font = Owned<char, g_free>(pango_font_description_to_string(font.get())).get();

  for (const GSList* node = item.analysis.extra_attrs; node; node = node->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(node->data);
    if (attribute->klass->type == PANGO_ATTR_UNDERLINE) {
      run.is_underlined = reinterpret_cast<const PangoAttrInt*>(attribute)->value != 0;
    } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
      const PangoColor& color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
      run.color = ToPixel({color.red, color.green, color.blue});
    }
  }
}

bool IsUTF8(const std::string& text) {
  return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

bool MakesSense(const TextRun& run) {
  const auto is_near = [](float coordinate) { return std::abs(coordinate) <= kMaxCoordinate; };
  return IsUTF8(run.text) && IsUTF8(run.font) && run.size >= kMinTextSize &&
         run.size <= kMaxTextSize && is_near(run.x) && is_near(run.baseline) && run.width > 0 &&
         is_near(run.width) && run.alpha >= 0 && run.alpha <= 1;
}

Owned<PangoLayout, g_object_unref> NewLayout(cairo_t* cairo, const TextRun& run) {
  Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo));
  pango_context_set_round_glyph_positions(pango_layout_get_context(layout.get()), false);
  const OwnedFontDescription font(pango_font_description_from_string(run.font.c_str()));
  pango_font_description_set_absolute_size(font.get(), run.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_single_paragraph_mode(layout.get(), true);
  pango_layout_set_text(layout.get(), run.text.c_str(), -1);
  if (run.is_underlined) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout.get(), attributes.get());
  }
  return layout;
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(cairo_t* cairo, PangoLayout* layout, double x, double y) {
  cairo_matrix_t to_device;
  cairo_get_matrix(cairo, &to_device);
  std::vector<TextRun> runs;
  const Owned<PangoLayoutIter, pango_layout_iter_free> iterator(pango_layout_get_iter(layout));
  do {
    const PangoLayoutRun* glyphs = pango_layout_iter_get_run_readonly(iterator.get());
    if (!glyphs || !glyphs->item->analysis.font) continue;
    TextRun& run = runs.emplace_back();
    TakeSourceColor(cairo, run);
    TakeItem(*glyphs->item, pango_layout_get_text(layout), run);

    PangoRectangle box;
    pango_layout_iter_get_run_extents(iterator.get(), nullptr, &box);
    double left = x + pango_units_to_double(box.x);
    double baseline = y + pango_units_to_double(pango_layout_iter_get_baseline(iterator.get()));
    cairo_matrix_transform_point(&to_device, &left, &baseline);
    run.x = static_cast<float>(left);
    run.baseline = static_cast<float>(baseline);
    run.width = static_cast<float>(pango_units_to_double(box.width) * to_device.xx);
    run.size *= static_cast<float>(to_device.yy);
  } while (pango_layout_iter_next_run(iterator.get()));
  return runs;
}

void ShowTextRun(Port& port, const Region& area, const TextRun& run) {
  if (area.IsEmpty() || !MakesSense(run)) return;
  if (!port.recorders.empty()) return port.recorders.back()->AddText(area, run);

  const OwnedCairo cairo = NewDeviceContext(port, area);
  const auto layout = NewLayout(cairo.get(), run);
  int natural_width = 0;
  pango_layout_get_size(layout.get(), &natural_width, nullptr);
  if (natural_width <= 0) return;
  const double stretch = run.width / pango_units_to_double(natural_width);
  cairo_translate(cairo.get(), run.x, run.baseline);
  cairo_scale(cairo.get(), std::clamp(stretch, 1 / kMaxStretch, kMaxStretch), 1);
  SetSourcePixel(cairo.get(), run.color, run.alpha);
  cairo_move_to(cairo.get(), 0, 0);
  pango_cairo_show_layout_line(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
  port.surface.Changed(area);
}

}  // namespace platform::internal
