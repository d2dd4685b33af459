// The drawing passes, invalidation and the drawing focus.
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/views/SCLView.h"
#include "graphics/views/SCLViewSavedState.h"
#include "platform/system/Global.h"
#include "platform/system/SystemLog.h"
#include "platform/windows/Windows.h"

namespace {

// Up to these, the theme's values come in pairs: an odd one for the active state, and the next for
// the inactive.
constexpr int16_t kLastPairedBrush = 8;
constexpr int16_t kLastPairedTextColor = 10;

constexpr int16_t kDebugFont = 3;
constexpr float kDebugFontSize = 9;

bool& DrawingEnabled() {
  return platform::Global<bool, platform::kKeptForEver, struct DrawingEnabledTag>(
      [] { return bool(true); });
}

struct ThemeValues {
  int16_t pen = SCLView::kNoThemeValue;
  int16_t background = SCLView::kNoThemeValue;
  int16_t text = SCLView::kNoThemeValue;
};

// Values outside 1 to last_paired pass unchanged, so kNoThemeValue survives for ApplyTheme to
// skip. Of a pair, 3 stays 3 while active and becomes (3 & ~1) + 2 = 4 while inactive.
int16_t ForState(int16_t value, int16_t last_paired, bool active) {
  if (value <= 0 || value > last_paired) return value;
  return static_cast<int16_t>(active ? value | 1 : (value & ~1) + 2);
}

void ApplyTheme(SCLDraw& draw, const ThemeValues& values) {
  if (values.pen != SCLView::kNoThemeValue) draw.SetThemePen(values.pen);
  if (values.background != SCLView::kNoThemeValue) draw.SetThemeBackground(values.background);
  if (values.text != SCLView::kNoThemeValue) draw.SetThemeTextColor(values.text);
}

// The box around a rectangle whose corners have gone through a mapping.
template <typename Mapping>
SCLRect MapBox(const SCLRect& rect, Mapping map) {
  // Both diagonals are needed once the mapping rotates. Turned by 45 degrees about the origin, a
  // rectangle of 20 by 10 has one diagonal spanning x from 0 to 7.1 and the other from -7.1 to
  // 14.1; only the union holds all four corners.
  return SCLUnionRect(SCLRectFromPoints(map({rect.x, rect.y}), map({rect.Right(), rect.Bottom()})),
                      SCLRectFromPoints(map({rect.Right(), rect.y}), map({rect.x, rect.Bottom()})));
}

// Runs a drawing pass over an area of the view's window, so that the screen shows only its result.
template <typename Pass>
void DrawNow(const SCLView& view, const platform::Region* area, Pass pass) {
  // Held weakly, because the pass runs the views' drawing code, after which the window may be
  // gone.
  const SCLWeakRef<SCLWindow> window = view.GetWindow();
  if (!window || !DrawingEnabled() || platform::EmptyRgn(area)) return;
  const bool printing = SCLDraw::IsPrinting();
  if (!printing && !window->IsVisible()) return;

  // Worked out before the pass, since the area may be the view's own visible region, which need
  // not outlive the drawing.
  const bool spoils_grow_box = !printing && platform::RectInRgn(window->GetGrowBoxRect(), area);
  const platform::ScreenUpdateScope at_once;
  const platform::PortScope port(window->GetPort());
  pass();
  // The grow box shares the window's area with the views, so it is painted again over them, still
  // inside the same screen update.
  if (spoils_grow_box && window) window->DrawGrowBox();
}

}  // namespace

// Answering the old value lets scopes nest: an inner one saves false and puts false back, and only
// the outer one restores true.
bool SCLView::SetDrawingEnabled(bool enabled) { return std::exchange(DrawingEnabled(), enabled); }

bool SCLView::IsDrawingEnabled() { return DrawingEnabled(); }

void SCLView::Draw(const SCLRect& area) {
  PrepareDrawing();
  if (!IsNoErase()) EraseBackground(area);
}

// Plain colours and patterns are set first and theme values last, so that a theme value replaces
// them where there is one. The colours are read from the fields, so overriding GetBackColor alone
// changes nothing here.
void SCLView::PrepareDrawing() {
  const bool active = IsEnabled();
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetBackColor(back_color_);
  draw.SetForeColor(fore_color_);
  draw.SetPenPattern(SCLDraw::GetBlackPattern());
  draw.SetBackPattern(SCLDraw::GetWhitePattern());
  ApplyTheme(draw, {.pen = ForState(theme_pen_brush_, kLastPairedBrush, active),
                    .background = ForState(theme_background_brush_, kLastPairedBrush, active),
                    .text = ForState(theme_text_color_, kLastPairedTextColor, active)});
}

void SCLView::EraseBackground(const SCLRect& area) {
  const platform::ScopedRgn region;
  ClipRegionForUpdate(&area, region);
  platform::EraseRgn(region);
}

void SCLView::ClipRegionForUpdate(const SCLRect* area, platform::RgnHandle region) {
  if (area) {
    window_coord_->RectToParentRegion(*area, region);
    platform::SectRgn(region, visible_region_, region);
  } else {
    platform::CopyRgn(visible_region_, region);
  }
  // Only direct children are looked at: the area behind an opaque view inside a transparent child
  // stays in the region.
  for (const SCLView* child : subviews_) {
    if (!child->transparent_) platform::DiffRgn(region, child->visible_region_, region);
  }
}

void SCLView::Redraw() {
  DrawNow(*this, visible_region_, [this] { DrawTree(); });
}

void SCLView::RedrawRect(const SCLRect& area) {
  const platform::ScopedRgn region;
  window_coord_->RectToParentRegion(area, region);
  RedrawRegion(region);
}

void SCLView::RedrawRegion(const platform::Region* region) {
  DrawNow(*this, region, [this, region] { DrawTreeInRegion(region); });
}

// A marked view redraws its whole subtree, so the marks below it need no visit. The mark stays
// set.
void SCLView::RedrawMarkedViews() {
  if (redraw_mark_) return Redraw();
  for (SCLView* child : subviews_) child->RedrawMarkedViews();
}

void SCLView::DrawTree() {
  const SavedState::Pass pass(*this, visible_region_);
  Draw({0, 0, size_.width, size_.height});
  for (SCLView* child : subviews_) child->DrawTree();
}

void SCLView::DrawTreeInRect(const SCLRect& area) {
  const SavedState::Pass pass(*this, visible_region_);
  Draw(area);
  for (SCLView* child : subviews_) {
    // Goes from this view's content to the window, and from there into the child's content.
    // Without scaling or scrolling, (30, 40) becomes (20, 30) for a child whose frame starts at
    // (10, 10).
    child->DrawTreeInRect(MapBox(area, [this, child](SCLPoint point) {
      return child->window_coord_->ParentToLocal(window_coord_->LocalToParent(point));
    }));
  }
}

void SCLView::DrawTreeInRegion(const platform::Region* region) {
  const platform::ScopedRgn clip;
  platform::SectRgn(region, visible_region_, clip);
  // This ends the descent too, so it relies on no child being visible where its parent is not.
  if (platform::EmptyRgn(clip)) return;

  const SavedState::Pass pass(*this, clip);
  Draw(MapBox(QDRectToSCLRect(platform::GetRegionBounds(clip)),
              [this](SCLPoint point) { return window_coord_->ParentToLocal(point); }));
  for (SCLView* child : subviews_) child->DrawTreeInRegion(region);
}

void SCLView::DrawDebugInfo() {
  SCLDraw* const previous = SCLDraw::GetCurrent();
  const auto draw = SCLNew<SCLDraw>(window_coord_.get());
  SCLDraw::SetCurrent(draw.get());
  draw->SetTextMode(platform::kSrcOr);
  draw->SetTextFont(kDebugFont);
  draw->SetTextFace(platform::kFaceBold);
  draw->SetTextSize(kDebugFontSize);

  draw->TextBox(SCLFormat("%s (%s)", SCLOSTypeToString(GetID()), GetClassName()),
                SCLInsetRectBy(GetBounds(), 1), platform::Justification::kFlushLeft);
  draw->FrameRect(GetBounds());
  // Put back before `draw` is destroyed at the end of the function, or the current draw object
  // would dangle.
  SCLDraw::SetCurrent(previous);
}

void SCLView::InvalidateRect(const SCLRect& area) {
  const SCLPoint origin = window_coord_->LocalToParent(area.Origin());
  const SCLRect in_window = {origin.x, origin.y, area.width, area.height};
  InvalidateRegion(platform::ScopedRgn(in_window.ToQDRect()));
}

void SCLView::InvalidateAll() { InvalidateRect(GetBounds()); }

// While drawing is disabled the request is dropped, not kept for later, so changes made then need
// an invalidation afterwards.
void SCLView::InvalidateRegion(const platform::Region* region) {
  const platform::WindowRef window = window_ ? window_->GetWindowRef() : nullptr;
  if (window && DrawingEnabled()) platform::InvalWindowRgn(window, platform::ScopedRgn(region));
}

void SCLView::LockFocus() {
  if (!window_) {
    platform::DebugStr(SCLFormat("LockFocus on NIL Window, view of class %s", GetClassName()));
    return;
  }
  saved_states_.push_back(std::make_unique<SavedState>(*this, window_->GetPort(), visible_region_));
  ApplyTheme(*draw_, {theme_pen_brush_, theme_background_brush_, theme_text_color_});
}

// Must match a lock that was really taken: the newest state goes, whichever lock or pass it
// belongs to.
void SCLView::UnlockFocus() {
  if (!saved_states_.empty()) saved_states_.pop_back();
}

void SCLView::FlushWindow() { FlushRegion(visible_region_); }

void SCLView::FlushRect(const platform::Rect& rect) { FlushRegion(platform::ScopedRgn(rect)); }

// The port knows what has been drawn in it, and sends just that.
void SCLView::FlushRegion(const platform::Region* region) {
  if (window_ && !platform::EmptyRgn(region)) platform::QDFlushPortBuffer(window_->GetPort());
}

// Without a window the reference stays null, so the destructor does not undo a lock that was never
// taken.
SCLFocusScope::SCLFocusScope(SCLView& view) : view_(view.GetWindow() ? &view : nullptr) {
  if (view_) view_->LockFocus();
}

SCLFocusScope::~SCLFocusScope() {
  if (view_) view_->UnlockFocus();
}
