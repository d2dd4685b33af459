#include "entry/CUIMultiStatusItem.h"

#include <algorithm>

#include "client/core/QClient.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "projects/CUIQErrors.h"

namespace {

namespace q = ostrel::q;

constexpr float kIconLeft = 16;
constexpr float kTextLeft = 48;
// Above and below a row's texts, so that the first keeps off the list's edge.
constexpr float kRowPadding = 3;
constexpr int16_t kFontSize = 12;
constexpr int kNoWrapping = 0;

SCLWString GetObjectName(const q::QConcrete& object) {
  if (const auto asset = q::CoreObjectCast<q::QAsset>(object)) {
    return asset.GetURL().GetFileName().GetUniString();
  }
  if (const auto project = q::CoreObjectCast<q::QProject>(object)) {
    return project.GetName().GetUniString();
  }
  if (const auto url = q::CoreObjectCast<q::QURL>(object)) return url.GetFileName().GetUniString();
  q::QString text = q::QString::New();
  return text.AssignBase(object) ? text.GetUniString() : u"";
}

SCLFont MakeFont(int16_t face) {
  SCLFont font;
  font.InitStandard(SCLFont::kLocalized, face, platform::kPatCopy);
  font.SetSize(kFontSize);
  return font;
}

float MeasureHeight(const SCLWString& text, const SCLFont& font, int wrap_width) {
  const auto size = platform::GetThemeTextDimensions(text, font.GetATSUStyle(), wrap_width);
  return static_cast<float>(size.height);
}

void DrawText(const SCLWString& text, const SCLFont& font, bool wrap, const SCLRect& rect) {
  platform::DrawThemeTextBox(text, font.GetATSUStyle(), platform::ThemeDrawState::kActive, wrap,
                             SCLDraw::GetCurrentOrPlain().RectToPort(rect),
                             platform::Justification::kFlushLeft);
}

}  // namespace

CUIMultiStatusItem::CUIMultiStatusItem(SCLIcon* icon, const q::QStatus& status)
    : icon_(icon),
      title_(GetObjectName(status.GetAttachedObject())),
      detail_(CUIQUtilities::GetStatusCodeText(status.GetStatusCode())),
      title_font_(MakeFont(platform::kFaceBold)),
      detail_font_(MakeFont(platform::kFacePlain)) {}

float CUIMultiStatusItem::LayoutForWidth(float top, float width) {
  const float text_width = std::max(width - kTextLeft, 0.0f);
  title_rect_ = {kTextLeft, top + kRowPadding, text_width,
                 MeasureHeight(title_, title_font_, kNoWrapping)};
  detail_rect_ = {kTextLeft, title_rect_.Bottom(), text_width,
                  MeasureHeight(detail_, detail_font_, Truncate(text_width))};
  frame_ = {0, top, width, title_rect_.height + detail_rect_.height + 2 * kRowPadding};
  return frame_.height;
}

void CUIMultiStatusItem::Draw() const {
  if (icon_) icon_->Draw({kIconLeft, title_rect_.y});
  SCLWString title = title_;
  title_font_.TruncateThemeText(Truncate(title_rect_.width), title, /*middle=*/false);
  DrawText(title, title_font_, /*wrap=*/false, title_rect_);
  DrawText(detail_, detail_font_, /*wrap=*/true, detail_rect_);
}
