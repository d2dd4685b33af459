// How a tab view looks.
#include <cmath>

#include "foundation/system/SCLSystem.h"
#include "graphics/container-views/SCLContainerSupport.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLTabPictures.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"

namespace {

constexpr platform::RGBColor kLineColor = platform::MakeColor(0x888888);
// With this inset the tabs look like a bar of buttons.
constexpr SCLPoint kFlushPageInset = {0, 1};

}  // namespace

void SCLRiderView::Draw(const SCLRect& area) {
  font_->ApplyToDraw();
  DrawStripBackground();
  DrawPageArea();

  const auto draw_if_needed = [&](const Tab* tab, bool selected) {
    if (!tab || row_height_ == 0) return;
    const SCLRect& rect = tab->rect;
    if (SCLRectsIntersect({rect.x, rect.y + 1, rect.width, rect.height}, area)) {
      DrawTab(*tab, selected);
    }
  };
  // From the back, since each row reaches into the one before it.
  for (int32_t position = GetRowCount() - 1; position >= 0; --position) {
    for (TabPlace place = {0, position}; const Tab* tab = GetTabAt(place); ++place.index) {
      if (!IsSelected(place)) draw_if_needed(tab, false);
    }
  }
  draw_if_needed(GetFrontRowTab(selected_), true);
}

void SCLRiderView::RedrawTabs() {
  RedrawRect({0, 0, GetSize().width, GetRowsHeight() + kTabOverhang + 1});
}

void SCLRiderView::DrawStripBackground() {
  PrepareDrawing();
  const float width = GetSize().width;
  const float height = GetRowsHeight() + kTabOverhang;
  const float tabs_end = GetRowAt(0).empty() ? 0 : GetRowAt(0).back().rect.Right();
  SCLDraw::GetCurrentOrPlain().EraseRect({0, 0, width, GetSize().height});
  if (page_inset_ == kFlushPageInset) {
    platform::DrawThemeButton(LocalToWindow({tabs_end, 0, width - tabs_end, GetRowsHeight() + 1}),
                              platform::ThemeButtonKind::kSmallBevel,
                              {.state = platform::ThemeStateFor(SCLLooksActive(*this))});
    return;
  }
  SCLTabPictures& pictures = SCLTabPictures::Get(/*selected=*/false);
  pictures.middle.DrawInRect({0, 1, width, height}, platform::kTransformNone);
  pictures.left.DrawInRect({tabs_end, 1, 1, height}, platform::kTransformNone);
}

void SCLRiderView::DrawPageArea() {
  PrepareDrawing();
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const auto [width, height] = GetSize();
  const float top = GetRowsHeight() + kTabOverhang + 1;
  const bool themed =
      GetThemeBackgroundBrush() != kNoThemeValue && SCLGetAppearanceLevel() > 0 && SCLIsPureTheme();
  draw.SetBackColor(tab_color_);
  draw.SetForeColor(second_color_);
  draw.SetBackPattern(themed ? SCLDraw::GetWhitePattern() : SCLDraw::GetGrayPattern());
  draw.EraseRect({0, top, width - GetRowsIndent(), height - top});

  draw.SetForeColor(kLineColor);
  draw.DrawLine({0, 0}, {width, 0});
  draw.DrawLine({0, top}, {width, top});
  PrepareDrawing();
}

void SCLRiderView::DrawTab(const Tab& tab, bool selected) {
  const bool active = SCLLooksActive(*this);
  const auto [x, y, width, height] = tab.rect;
  SCLTabPictures::Get(selected && active).Draw({x, y + 1, width, height});

  float icon_room = 0;
  if (tab.icon) {
    const float margins = std::trunc(height) - tab.icon->GetHeight();
    tab.icon->Draw({x + (margins + 1) / 2, y + (margins + 1) / 2},
                   active ? platform::kTransformNone : platform::kTransformDisabled);
    if (compact_) return;
    icon_room = std::trunc(margins + tab.icon->GetWidth());
  }

  PrepareDrawing();
  font_->ApplyToDraw();
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const platform::FontInfo info = font_->GetFontInfo();
  const float spare = std::trunc(width - icon_room) - std::trunc(draw.GetThemeTextWidth(tab.title));
  draw.SetTextMode(active ? platform::kPatOr : platform::kGrayishTextOr);
  draw.MoveTo(x + icon_room + std::trunc(spare / 2),
              y + (height - static_cast<float>(info.LineHeight())) / 2 + info.ascent);
  draw.DrawThemeString(tab.title);
  draw.SetTextMode(platform::kPatOr);
}

void SCLRiderView::InvertTab(int32_t index, int32_t position) {
  const Tab* tab = GetTabAt({index, position});
  if (!tab || !GetWindow()) return;
  const SCLFocusScope focus(*this);
  GetDraw().InvertRect({tab->rect.x, tab->rect.y, tab->rect.width, tab->rect.height + 1});
}
