/*
 * Draws a Pango layout from cached alpha masks, one for each font, glyph and quarter-pixel phase.
 * ShowLayoutEvenly first checks the target, the antialiasing and each run, and hands the whole
 * layout to Pango if one of them does not suit. Otherwise it walks the runs, and ShowPlainRun
 * places each glyph by its rounded position and paints the source colour through the mask. The
 * masks are shared by every call and stay until the cache is full.
 */
#include "platform/draw/Glyphs.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "platform/draw/Owned.h"
#include "platform/draw/PortCanvas.h"
#include "platform/system/Global.h"

namespace platform::internal {
namespace {

constexpr int kPhases = 4;
// A full cache is emptied at one stroke, not entry by entry.
constexpr size_t kMostMasks = 8192;
// Above this size whole pixels are fine enough, and masks would be large.
constexpr int kLargestSize = 40 * PANGO_SCALE;

struct GlyphMask {
  Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font;  // keeps its address from reuse
  Owned<cairo_surface_t, cairo_surface_destroy> alpha;         // null for a glyph without ink
  int left = 0;                                                // from the glyph's origin
  int top = 0;
};

// Renders one glyph, shifted right by phase quarters of a pixel. A glyph without ink comes back
// with its font but no surface, so that it too is cached and not measured again.
GlyphMask RenderMask(cairo_scaled_font_t* font, PangoGlyph index, int phase) {
  GlyphMask mask;
  mask.font.reset(cairo_scaled_font_reference(font));
  cairo_glyph_t glyph = {index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font, &glyph, 1, &ink);
  if (ink.width <= 0 || ink.height <= 0) return mask;

  constexpr int kMargin = 2;  // for the phase, and for what hinting moves
  mask.left = Truncate(std::floor(ink.x_bearing)) - kMargin;
  mask.top = Truncate(std::floor(ink.y_bearing)) - kMargin;
  // Two margins go to the left and top, the rest covers the fractions cut off. With a bearing of
  // 0.6 and a width of 5.8, left is -2 and the mask is 11 wide, so it reaches column 9, while the
  // ink ends at 6.4, or 7.15 in the last phase.
  mask.alpha.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, Truncate(ink.width) + 3 * kMargin,
                                              Truncate(ink.height) + 3 * kMargin));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(mask.alpha.get()));
  // Phase 3 with left at -2 puts the origin at 2.75 in the mask.
  glyph.x = static_cast<double>(phase) / kPhases - mask.left;
  glyph.y = -mask.top;
  cairo_set_scaled_font(cairo.get(), font);
  // Filling the outline keeps the fraction, which showing the glyph could round away.
  cairo_glyph_path(cairo.get(), &glyph, 1);
  cairo_fill(cairo.get());
  return mask;
}

// The reference holds until a later call finds the cache full. Clearing comes before the
// insertion, or it would destroy the entry about to be returned.
const GlyphMask& MaskFor(cairo_scaled_font_t* font, PangoGlyph index, int phase) {
  auto& masks = Global<std::map<std::tuple<cairo_scaled_font_t*, PangoGlyph, int>, GlyphMask>,
                       kKeptForEver, struct Masks>();
  if (masks.size() >= kMostMasks) masks.clear();
  const auto [entry, is_new] = masks.try_emplace({font, index, phase});
  if (is_new) entry->second = RenderMask(font, index, phase);
  return entry->second;
}

std::span<const PangoGlyphInfo> GlyphsOf(const PangoLayoutRun& run) {
  return {run.glyphs->glyphs, static_cast<size_t>(run.glyphs->num_glyphs)};
}

// The masks are made for one unit to a pixel, so scaling, rotation and targets other than image
// surfaces are left to Pango.
bool DrawsPlainPixels(cairo_t* cairo) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  return cairo_surface_get_type(cairo_get_target(cairo)) == CAIRO_SURFACE_TYPE_IMAGE &&
         matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0;
}

bool IsSmooth(PangoLayout* layout) {
  const cairo_font_options_t* options =
      pango_cairo_context_get_font_options(pango_layout_get_context(layout));
  // A context without options of its own counts as smooth.
  return !options || cairo_font_options_get_antialias(options) != CAIRO_ANTIALIAS_NONE;
}

// Whether the run is nothing but outlines in one colour.
bool IsPlain(const PangoLayoutRun& run) {
  PangoFont* font = run.item->analysis.font;
  if (!font) return false;
  hb_font_t* shaper = pango_font_get_hb_font(font);
  int size = 0;
  hb_font_get_scale(shaper, nullptr, &size);
  if (size > kLargestSize) return false;
  hb_face_t* face = hb_font_get_face(shaper);
  // Such glyphs can bring their own colours, which an alpha mask cannot hold.
  if (hb_ot_color_has_png(face) || hb_ot_color_has_layers(face)) return false;
  for (const GSList* node = run.item->analysis.extra_attrs; node; node = node->next) {
    const PangoAttrType type = static_cast<const PangoAttribute*>(node->data)->klass->type;
    // Pango draws these as shapes beside the glyphs, and ShowPlainRun draws glyphs only.
    if (type == PANGO_ATTR_UNDERLINE || type == PANGO_ATTR_BACKGROUND) return false;
  }
  const auto glyphs = GlyphsOf(run);
  return std::none_of(glyphs.begin(), glyphs.end(), [](const PangoGlyphInfo& info) {
    // Pango draws a box for a character that the font lacks, so there is no outline to mask.
    // PANGO_GLYPH_EMPTY does not have this bit and passes.
    return info.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
  });
}

void UseRunColor(cairo_t* cairo, const PangoLayoutRun& run) {
  for (const GSList* node = run.item->analysis.extra_attrs; node; node = node->next) {
    const auto* attribute = static_cast<const PangoAttrColor*>(node->data);
    // Every attribute starts with the same header, so its type can be read through this cast. The
    // colour may be read only after this check.
    if (attribute->attr.klass->type != PANGO_ATTR_FOREGROUND) continue;
    SetSourceColor(cairo, {attribute->color.red, attribute->color.green, attribute->color.blue});
  }
}

void ShowPlainRun(cairo_t* cairo, const PangoLayoutRun& run, double x, double baseline) {
  auto* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
  if (!font) return;
  // Keeps this run's colour from reaching the next run.
  cairo_save(cairo);
  UseRunColor(cairo, run);
  for (const PangoGlyphInfo& info : GlyphsOf(run)) {
    // Position in quarter pixels: 10.3 gives 41 steps, which is column 10 and phase 1. Rounding
    // down keeps the phase from 0 to 3 left of zero as well: -0.3 gives -1 step, column -1 and
    // phase 3.
    const double steps = std::round((x + pango_units_to_double(info.geometry.x_offset)) * kPhases);
    const double column = std::floor(steps / kPhases);
    const double row = std::round(baseline + pango_units_to_double(info.geometry.y_offset));
    // The pen moves before empty glyphs are skipped, since those still take up width.
    x += pango_units_to_double(info.geometry.width);
    if (info.glyph == PANGO_GLYPH_EMPTY) continue;
    const GlyphMask& mask = MaskFor(font, info.glyph, Truncate(steps - column * kPhases));
    if (mask.alpha) cairo_mask_surface(cairo, mask.alpha.get(), column + mask.left, row + mask.top);
  }
  cairo_restore(cairo);
}

bool IsPlain(PangoLayout* layout) {
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      if (!IsPlain(*static_cast<PangoLayoutRun*>(run->data))) return false;
    }
  }
  return true;
}

}  // namespace

void ShowLayoutEvenly(cairo_t* cairo, PangoLayout* layout, double x, double y) {
  if (!DrawsPlainPixels(cairo) || !IsSmooth(layout) || !IsPlain(layout)) {
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
    // Drops the current point that the move above left behind.
    cairo_new_path(cairo);
    return;
  }
  const Owned<PangoLayoutIter, pango_layout_iter_free> iterator(pango_layout_get_iter(layout));
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator.get());
    // A null run marks the end of a line. Here continue goes on to the loop's condition, so the
    // iterator still advances.
    if (!run) continue;
    PangoRectangle box;
    pango_layout_iter_get_run_extents(iterator.get(), nullptr, &box);
    ShowPlainRun(cairo, *run, x + pango_units_to_double(box.x),
                 y + pango_units_to_double(pango_layout_iter_get_baseline(iterator.get())));
  } while (pango_layout_iter_next_run(iterator.get()));
}

}  // namespace platform::internal
