/*
 * Makes and measures fonts, draws shadowed text and dotted lines, and loads icons, working on the
 * current draw object. The drawing functions change its pen, text mode and colours, and afterwards
 * set plain values rather than the earlier ones. SavePortState and RestorePortState keep a port's
 * own settings in a struct of the caller's. The drawing switch has a stack instead, so each push
 * needs its own pop.
 */
#include "controls/helpers/DrawingHelpers.h"

#include <vector>

#include "graphics/draw/SCLAlphaIcon.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Global.h"

namespace {

constexpr int16_t kSmallFontSize = 9;
constexpr float kShadowOffset = 1;

SCLFont SmallFont(int16_t family) {
  SCLFont font;
  font.Init(family, platform::kFacePlain, kSmallFontSize, platform::kSrcCopy);
  return font;
}

SCLTextMeasure MeasureLine(const SCLFont& font, float width) {
  return {{width, GetFontLineHeight(font)}, static_cast<float>(font.GetFontInfo().ascent)};
}

// Both string types share these steps, and only `draw_text` differs. `where.y` is the top of the
// text but MoveTo takes the baseline, so the ascent is added: a top of 20 and an ascent of 9 give
// a baseline of 29, and 30 for the shadow.
template <typename DrawText>
void DrawWithShadow(SCLPoint where, const SCLFont* font, const platform::RGBColor& color,
                    const platform::RGBColor& shadow, DrawText draw_text) {
  const SCLFont small_font = SmallFont(platform::kApplicationFont);
  if (!font) small_font.ApplyToDraw();
  const float baseline = where.y + (font ? *font : small_font).GetFontInfo().ascent;

  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  // This mode draws only the letters' own pixels, so the second pass leaves the shadow showing
  // around it.
  draw.SetTextMode(platform::kSrcOr);
  draw.SetForeColor(shadow);
  draw.MoveTo(where.x + kShadowOffset, baseline + kShadowOffset);
  draw_text(draw);
  draw.SetForeColor(color);
  // Drawing the shadow has moved the pen, so it is placed again.
  draw.MoveTo(where.x, baseline);
  draw_text(draw);
  draw.SetTextMode(platform::kSrcCopy);
}

std::vector<bool>& SavedDrawingSwitches() {
  return platform::Global<std::vector<bool>, platform::kKeptWhileLoaded, struct SavedGlobal>();
}

}  // namespace

// Fonts

std::unique_ptr<SCLFont> NewSystemFont() {
  return std::make_unique<SCLFont>(SmallFont(platform::kSystemFont));
}

std::unique_ptr<SCLFont> NewStandardFont(SCLFont::Kind kind) {
  auto font = std::make_unique<SCLFont>();
  font->InitStandard(kind, platform::kFacePlain, platform::kPatCopy);
  return font;
}

// This width goes with DrawThemeString, and that of the byte string version below with DrawString.
SCLTextMeasure MeasureText(const SCLFont& font, const SCLWString& text) {
  return MeasureLine(font, font.GetThemeTextWidth(text));
}

SCLTextMeasure MeasureText(const SCLFont& font, const SCLString& text) {
  return MeasureLine(font, font.GetTextWidth(text));
}

SCLSize GetTextExtent(const SCLFont& font, const SCLWString& text) {
  return MeasureText(font, text).size;
}

float GetFontLineHeight(const SCLFont& font) { return static_cast<float>(font.GetLineHeight()); }

// Drawing

void DrawShadowedText(const SCLWString& text, SCLPoint where, const SCLFont* font,
                      const platform::RGBColor& color, const platform::RGBColor& shadow) {
  DrawWithShadow(where, font, color, shadow, [&](SCLDraw& draw) { draw.DrawThemeString(text); });
}

void DrawShadowedText(const SCLString& text, SCLPoint where, const SCLFont* font,
                      const platform::RGBColor& color, const platform::RGBColor& shadow) {
  DrawWithShadow(where, font, color, shadow, [&](SCLDraw& draw) { draw.DrawString(text); });
}

void DrawPatternLine(float x1, float x2, float y, int16_t pen_mode, float pen_width,
                     const platform::RGBColor* color) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (color) draw.SetForeColor(*color);
  draw.SetPenSize(pen_width, pen_width);
  draw.SetPenPattern(SCLDraw::GetGrayPattern());
  draw.SetPenMode(pen_mode);
  draw.DrawLine({x1, y}, {x2, y});

  draw.SetPenMode(platform::kPatCopy);
  draw.SetPenPattern(SCLDraw::GetBlackPattern());
  draw.SetPenSize(1, 1);
  if (color) draw.SetForeColor(platform::kBlack);
}

void SavePortState(SCLPortState& state) {
  // Without a port the state keeps its old values, so restoring a fresh one later sets its
  // defaults, black on white.
  if (!platform::GetPort()) return;
  state = {platform::GetForeColor(), platform::GetBackColor(), platform::GetPenState(),
           platform::GetTextState().mode};
}

void RestorePortState(const SCLPortState& state) {
  if (!platform::GetPort()) return;
  platform::RGBForeColor(state.fore_color);
  platform::RGBBackColor(state.back_color);
  platform::SetPenState(state.pen);
  platform::TextMode(state.text_mode);
}

void PushDrawingEnabled(bool enabled) {
  // The answer of SetDrawingEnabled is stacked and handed back by the matching pop, so pushes can
  // nest.
  SavedDrawingSwitches().push_back(SCLView::SetDrawingEnabled(enabled));
}

void PopDrawingEnabled() {
  std::vector<bool>& saved = SavedDrawingSwitches();
  if (saved.empty()) return;
  SCLView::SetDrawingEnabled(saved.back());
  saved.pop_back();
}

// Icons

SCLIcon& GetCachedIcon(std::unique_ptr<SCLIcon>& slot, int16_t id) {
  if (!slot) slot = std::make_unique<SCLIcon>(id);
  return *slot;
}

std::unique_ptr<SCLAlphaIcon> NewAlphaIconPair(int16_t id) {
  auto icon = std::make_unique<SCLAlphaIcon>();
  icon->InitWithIDs(id, static_cast<int16_t>(id + 1));
  return icon;
}
