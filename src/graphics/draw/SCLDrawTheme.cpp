// SCLDraw's theme colours, dialog furniture and pattern backdrop.

#include <cmath>
#include <memory>

#include "app/application/SCLBundleResources.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/system/Global.h"

namespace {

constexpr int16_t kBackdropPatternID = 20000;
constexpr platform::RGBColor kBevelGray = platform::MakeColor(0x888888);
constexpr platform::RGBColor kActiveRuleColor = platform::MakeColor(0x8A8A8A);
constexpr platform::RGBColor kInactiveRuleColor = platform::MakeColor(0xC9C9C9);

bool& BackdropIsOn() {
  return platform::Global<bool, platform::kKeptForEver, struct BackdropIsOnTag>();
}
SCLDraw::ThemeColors& CurrentThemeColors() {
  return platform::Global<SCLDraw::ThemeColors, platform::kKeptForEver,
                          struct CurrentThemeColorsTag>();
}

bool IsThemed() { return SCLGetAppearanceLevel() >= 1 && SCLIsPureTheme(); }
// At level 1 placards and panels already follow the theme, while group frames and separators keep
// their bevelled look.
bool HasFlatRules() { return SCLGetAppearanceLevel() >= 2 && SCLIsPureTheme(); }

// The pattern is loaded on first use and then kept. A failed load leaves the pointer null, so the
// next call tries again.
const platform::PixPat* GetBackdropPattern() {
  using Pattern = std::unique_ptr<platform::PixPat, void (*)(platform::PixPatHandle)>;
  // The deleter travels with the pointer, so the pattern is released through DisposePixPat and not
  // by delete.
  Pattern& pattern = platform::Global<Pattern, platform::kKeptWhileLoaded, struct Backdrop>(
      [] { return Pattern(nullptr, &platform::DisposePixPat); });
  if (!pattern) {
    // This scope must stay open across GetPixPat, which searches the resource files that are
    // current.
    const SCLLibraryResourcesScope library;
    pattern.reset(platform::GetPixPat(kBackdropPatternID));
  }
  return pattern.get();
}

// Cuts the distance to full intensity to 60 percent: 0x8000 is 32767 short, which becomes 19660,
// so the result is 0xB333. Components above 0xD000 go straight to full.
uint16_t Lighten(uint16_t component) {
  constexpr uint16_t kFull = 0xFFFF;
  constexpr uint16_t kNearlyFull = 0xD000;
  if (component > kNearlyFull) return kFull;
  return static_cast<uint16_t>(kFull - Truncate((kFull - component) * 0.6));
}

// Keeps 70 percent of the component: 0x8000 becomes 22937.
uint16_t Darken(uint16_t component) { return Truncate<uint16_t>(component * 0.7); }

// Gives a draw object a fore colour for a scope. The port's own may be a theme's, so both are kept.
class ForeColorScope {
 public:
  ForeColorScope(SCLDraw& draw, const platform::RGBColor& color)
      : draw_(draw), remembered_(draw.GetForeColor()) {
    draw.SetForeColor(color);
  }
  // The port's colour goes back last, since setting the draw object's colour can change the port's
  // as well.
  ~ForeColorScope() {
    draw_.SetForeColor(remembered_);
    platform::RGBForeColor(of_port_);
  }
  ForeColorScope(const ForeColorScope&) = delete;
  ForeColorScope& operator=(const ForeColorScope&) = delete;

 private:
  SCLDraw& draw_;
  const platform::RGBColor remembered_;
  // Initialised before the constructor's body sets the new colour, so it holds what the port had
  // before.
  const platform::RGBColor of_port_ = platform::GetForeColor();
};

// The inner block ends the colour scope before the erase, so the inside is cleared with the
// caller's colours and background. A rectangle of 100 by 20 keeps a frame one unit wide and has 98
// by 18 erased. `rect` is a copy, so the caller's stays as it is.
void FrameAndErase(SCLDraw& draw, SCLRect rect, const platform::RGBColor& color) {
  {
    const ForeColorScope scope(draw, color);
    draw.FrameRect(rect);
  }
  SCLInsetRect(rect, 1, 1);
  draw.EraseRect(rect);
}

// White runs up the left side and along the top, grey along the bottom and up the right side,
// which makes the box look raised. For a box of 10 by 10 at 0,0 white goes from 0,8 through 0,0 to
// 8,0, and grey from 1,9 through 9,9 to 9,1, so the two do not overlap.
void DrawBevel(SCLDraw& draw, const SCLRect& rect) {
  const ForeColorScope scope(draw, platform::kWhite);
  draw.DrawLine({rect.x, rect.Bottom() - 2}, rect.Origin());
  draw.LineTo(rect.Right() - 2, rect.y);
  // The scope still brings back the colour from before it began, whatever is set in between.
  draw.SetForeColor(kBevelGray);
  draw.DrawLine({rect.x + 1, rect.Bottom() - 1}, {rect.Right() - 1, rect.Bottom() - 1});
  draw.LineTo(rect.Right() - 1, rect.y + 1);
}

// A line along the middle of the rectangle's longer side, or `shift` below or right of that.
void DrawRule(SCLDraw& draw, const SCLRect& rect, float shift, const platform::RGBColor& color) {
  const ForeColorScope scope(draw, color);
  if (rect.width > rect.height) {
    const float y = rect.y + std::trunc(rect.height / 2) + shift;
    draw.DrawLine({rect.x, y}, {rect.Right() - 1, y});
  } else {
    const float x = rect.x + std::trunc(rect.width / 2) + shift;
    draw.DrawLine({x, rect.y}, {x, rect.Bottom() - 1});
  }
}

}  // namespace

// Windows already on the screen were painted with the old setting, so they must all be drawn again
// after the switch.
void SCLDraw::TogglePatternBackdrop() {
  BackdropIsOn() = !BackdropIsOn();
  SCLAppServices::Get().RedrawAllWindows();
}

bool SCLDraw::IsPatternBackdropOn() { return BackdropIsOn(); }

// Answers true only when the pattern was really set. Callers take that as a sign to leave the
// theme's own brush or look out. When the pattern cannot be loaded, they go on as if the backdrop
// were off.
bool SCLDraw::ApplyPatternBackdrop(bool as_pen) {
  const platform::PixPat* pattern = BackdropIsOn() ? GetBackdropPattern() : nullptr;
  if (!pattern) return false;
  if (as_pen) {
    platform::PenPixPat(pattern);
  } else {
    platform::BackPixPat(pattern);
  }
  return true;
}

void SCLDraw::UpdateThemeColors() {
  // The reset comes first, so without a theme no colours of an earlier one are left behind.
  CurrentThemeColors() = {};
  if (!IsThemed()) return;
  const platform::RGBColor base =
      platform::GetThemeBrushAsColor(platform::kThemeBrushDialogBackgroundActive);
  CurrentThemeColors() = {.shadow = {Darken(base.red), Darken(base.green), Darken(base.blue)},
                          .light = {Lighten(base.red), Lighten(base.green), Lighten(base.blue)},
                          .base = base};
}

// These are the colours of the last UpdateThemeColors call. The reference is to the shared record,
// so later updates show through it.
const SCLDraw::ThemeColors& SCLDraw::GetThemeColors() { return CurrentThemeColors(); }

void SCLDraw::SetThemePen(platform::ThemeBrush brush) {
  // The order of the tests matters: without a theme the backdrop is not applied to the pen at all.
  if (!IsThemed() || ApplyPatternBackdrop(true)) return;
  if (brush != kNoTheme) return platform::SetThemePen(brush);
  // kNoTheme goes back to the pattern that the context remembers, but to plain black and not to
  // the remembered fore colour.
  SetPenPattern(context_.pen_pattern);
  SetForeColor(platform::kBlack);
}

void SCLDraw::SetThemeBackground(platform::ThemeBrush brush) {
  if (!IsThemed() || ApplyPatternBackdrop(false)) return;
  if (brush != kNoTheme) return platform::SetThemeBackground(brush);
  // As for the pen, the remembered pattern returns, here with plain white.
  SetBackPattern(context_.back_pattern);
  SetBackColor(platform::kWhite);
}

void SCLDraw::SetThemeTextColor(platform::ThemeTextColor color) {
  // There is no text colour to undo separately, so the pen's reset does the work.
  if (color == kNoTheme) return SetThemePen(kNoTheme);
  if (IsThemed() && !ApplyPatternBackdrop(true)) platform::SetThemeTextColor(color);
}

void SCLDraw::DrawPlacard(const SCLRect& rect, bool active) {
  // Set before either look is drawn, because the erase inside the frame fills with the current
  // background. With the backdrop on, the bevelled look is used even under a theme.
  const bool has_backdrop = ApplyPatternBackdrop(false);
  if (IsThemed() && !has_backdrop) return FrameAndErase(*this, rect, CurrentThemeColors().shadow);

  SetPenPattern(platform::kBlackPattern);
  FrameAndErase(*this, rect, platform::kBlack);
  if (active) DrawBevel(*this, rect);
}

void SCLDraw::DrawPanel(const SCLRect& rect, bool active) {
  const bool has_backdrop = ApplyPatternBackdrop(false);
  if (IsThemed() && !has_backdrop) {
    // FrameAndErase fills the inside with this brush, so it has to be set first. It is still the
    // port's background after the call.
    platform::SetThemeBackground(active ? platform::kThemeBrushUtilityWindowBackgroundActive
                                        : platform::kThemeBrushUtilityWindowBackgroundInactive);
    return FrameAndErase(*this, rect, CurrentThemeColors().shadow);
  }
  // Without the theme a panel has no frame of its own, and an inactive one is just the erased
  // area.
  EraseRect(rect);
  if (active) DrawBevel(*this, rect);
}

void SCLDraw::DrawGroupFrame(const SCLRect& rect, bool active) {
  if (HasFlatRules()) {
    return FrameAndErase(*this, rect, active ? kActiveRuleColor : kInactiveRuleColor);
  }
  EraseRect(rect);
  const ForeColorScope scope(*this, platform::kWhite);
  // White is drawn first, one unit down and to the right, and grey goes over it where they cross,
  // which gives a grooved line. For 100 by 50 both frames are 99 by 49 and together reach exactly
  // the edges of `rect`. An inactive group has the grey frame alone.
  if (active) FrameRect({rect.x + 1, rect.y + 1, rect.width - 1, rect.height - 1});
  SetForeColor(kBevelGray);
  FrameRect({rect.x, rect.y, rect.width - 1, rect.height - 1});
}

void SCLDraw::DrawSeparator(const SCLRect& rect, bool active) {
  EraseRect(rect);
  if (HasFlatRules()) {
    return DrawRule(*this, rect, 0, active ? kActiveRuleColor : kInactiveRuleColor);
  }
  DrawRule(*this, rect, 0, kBevelGray);
  // The white line right beside the grey one makes a groove. An inactive separator stays a single
  // grey line.
  if (active) DrawRule(*this, rect, 1, platform::kWhite);
}
