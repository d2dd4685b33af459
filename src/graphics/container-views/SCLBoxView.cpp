#include "graphics/container-views/SCLBoxView.h"

#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/container-views/SCLContainerSupport.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLStoredTitle.h"
#include "platform/draw/Theme.h"

namespace {

constexpr uint32_t kSinceFrameStyles = 7;

constexpr uint32_t kInitialFlags = 0x20;
constexpr float kEmptyTitleHeight = 2;
constexpr double kOuterShadowFactor = 0.8;
constexpr platform::RGBColor kPlainFrameColor = platform::MakeColor(0xAAAAAA);

bool IsMonochrome() { return SCLDraw::GetPortDepth(SCLDraw::GetCurrentPort()) == 1; }

SCLRect Shortened(const SCLRect& rect, float amount) {
  return {rect.x, rect.y, rect.width - amount, rect.height - amount};
}

// An upright line from a point, and then a level one.
void DrawCorner(SCLDraw& draw, const platform::RGBColor& color, SCLPoint from, float dy, float dx) {
  draw.SetForeColor(color);
  draw.MoveTo(from.x, from.y);
  draw.Line(0, dy);
  draw.Line(dx, 0);
}

void DrawEtchedFrame(SCLDraw& draw, const SCLRect& rect, const platform::RGBColor& back) {
  draw.SetForeColor(SCLShadeOf(back));
  draw.FrameRect(rect);
  if (IsMonochrome()) return;
  draw.SetForeColor(platform::kWhite);
  draw.FrameRect({rect.x + 1, rect.y + 1, rect.width, rect.height});
}

void DrawSunkenFrame(SCLDraw& draw, const SCLRect& rect, const SCLView& view) {
  const auto [x, y, w, h] = rect;
  DrawCorner(draw, SCLShadeOf(view.GetBackColor()), {x, y + h - 2}, 2 - h, w - 2);
  DrawCorner(draw, view.GetForeColor(), {x + 1, y + h - 3}, 4 - h, w - 4);
  DrawCorner(draw, platform::kWhite, {x + w - 1, y + 1}, h - 2, 2 - w);
  DrawCorner(draw, platform::kWhite, {x + w - 2, y + 2}, h - 4, 4 - w);
}

void DrawShadowedFrame(SCLDraw& draw, const SCLRect& rect, const platform::RGBColor& back) {
  const auto [x, y, w, h] = rect;
  draw.FrameRect(rect);
  DrawCorner(draw, SCLShadeOf(back), {x + w, y + 1}, h - 1, 1 - w);
  DrawCorner(draw, SCLShadeOf(back, kOuterShadowFactor), {x + w + 1, y + 2}, h - 1, 1 - w);
}

void DrawRaisedFrame(SCLDraw& draw, const SCLRect& rect, const SCLView& view) {
  const auto [x, y, w, h] = rect;
  draw.FrameRect(rect);
  if (!SCLLooksActive(view)) return;
  DrawCorner(draw, SCLShadeOf(view.GetBackColor()), {x + w - 2, y + 1}, h - 3, 3 - w);
  DrawCorner(draw, platform::kWhite, {x + 1, y + h - 2}, 3 - h, w - 3);
}

}  // namespace

SCL_DEFINE_CLASS(SCLBoxView);

void SCLBoxView::InitWithStyle(const SCLRect& frame, SCLBoxStyle style) {
  Inherited::InitWithFrame(frame);
  font_->InitStandard(SCLFont::kLocalized, platform::kFacePlain, platform::kPatCopy);
  title_ = u"Box";
  SetFlags(kInitialFlags);
  SetStyle(style);
}

void SCLBoxView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(font_.get());
  stream.WriteShort(static_cast<int16_t>(style_));
  if (stream.GetVersion() >= kSinceFrameStyles) {
    stream.WriteShort(static_cast<int16_t>(frame_style_));
  } else {
    stream.WriteBool(HasFrameStyle1());
  }
  SCLWriteTitle(stream, title_);
}

void SCLBoxView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (auto font = stream.ReadOwnedObject<SCLFont>()) font_ = std::move(font);
  SetStyle(static_cast<SCLBoxStyle>(stream.ReadShort()));
  if (stream.GetVersion() >= kSinceFrameStyles) {
    SetFrameStyle(static_cast<SCLBoxFrame>(stream.ReadShort()));
  } else {
    SetFrameStyleFlag(stream.ReadBool());
  }
  SetTitle(SCLReadTitle(stream));
  if (stream.GetVersion() < kSinceAcceptsMouse) SetAcceptsMouse(false);
}

void SCLBoxView::SetStyle(SCLBoxStyle style) {
  style_ = style;
  UpdateRedrawOnResize();
}

void SCLBoxView::SetTitle(const SCLWString& title) {
  title_ = title;
  UpdateRedrawOnResize();
}

void SCLBoxView::SetTitle(const char* title) { SetTitle(SCLWString(SCLString(title))); }

void SCLBoxView::SetFrameStyle(SCLBoxFrame frame_style) {
  frame_style_ = frame_style;
  UpdateRedrawOnResize();
}

void SCLBoxView::SetFrameStyleFlag(bool doubled) {
  SetFrameStyle(doubled ? SCLBoxFrame::kDouble : SCLBoxFrame::kPlain);
}

void SCLBoxView::UpdateRedrawOnResize() {
  SetRedrawWholeOnResize(style_ != SCLBoxStyle::kBox || HasFrameStyle1() || !title_.IsEmpty());
}

bool SCLBoxView::HandleCommand(SCLControlMsg& message) {
  return SCLHandleFontCommand(*this, *font_, message);
}

float SCLBoxView::GetTitleHeight() const {
  if (title_.IsEmpty()) return kEmptyTitleHeight;
  const platform::FontInfo info = font_->GetFontInfo();
  return static_cast<float>(info.ascent + info.descent);
}

void SCLBoxView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  const auto [width, height] = GetSize();
  const float centered_title = (height - GetTitleHeight()) / 2;
  switch (style_) {
    case SCLBoxStyle::kBox:
      DrawBox();
      return DrawTitle(0);
    case SCLBoxStyle::kHorizontalRule:
      DrawRule({0, height / 2}, {width, height / 2}, {0, 1});
      return DrawTitle(centered_title);
    case SCLBoxStyle::kVerticalRule:
      SCLDraw::GetCurrentOrPlain().SetForeColor(GetForeColor());
      return DrawRule({width / 2, 0}, {width / 2, height}, {1, 0});
    case SCLBoxStyle::kSeparator:
      SCLDraw::GetCurrentOrPlain().DrawSeparator({0, 0, width, height}, SCLLooksActive(*this));
      if (width > height) DrawTitle(centered_title);
      return;
    case SCLBoxStyle::kNone:
      return;
  }
}

void SCLBoxView::DrawBox() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (GetThemePenBrush() == kNoThemeValue) draw.SetForeColor(kPlainFrameColor);
  const SCLRect whole = {0, 0, GetSize().width, GetSize().height};
  const SCLRect through_title = SCLInsetRectBy(whole, GetTitleHeight() / 2);
  const SCLRect rect = title_.IsEmpty() ? whole : through_title;
  switch (frame_style_) {
    case SCLBoxFrame::kPlain:
      return draw.FrameRect(title_.IsEmpty() ? Shortened(whole, 2) : rect);
    case SCLBoxFrame::kDouble:
      draw.FrameRect(SCLInsetRectBy(through_title, -1));
      return draw.FrameRect(SCLInsetRectBy(through_title, 1));
    case SCLBoxFrame::kEtched:
      return DrawEtchedFrame(draw, Shortened(rect, 1), GetBackColor());
    case SCLBoxFrame::kSunken:
      return DrawSunkenFrame(draw, rect, *this);
    case SCLBoxFrame::kShadowed:
      return DrawShadowedFrame(draw, Shortened(rect, 2), GetBackColor());
    case SCLBoxFrame::kRaised:
      return DrawRaisedFrame(draw, rect, *this);
    case SCLBoxFrame::kPlacard:
    case SCLBoxFrame::kGroup:
    case SCLBoxFrame::kPrimaryGroup:
      return DrawThemeFrame(rect);
  }
}

// The theme may fill the frame, and must spare the children.
void SCLBoxView::DrawThemeFrame(const SCLRect& rect) {
  const platform::ScopedRgn own_part;
  ClipRegionForUpdate(&rect, own_part);
  const platform::ClipScope clip(own_part);
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const bool active = SCLLooksActive(*this);
  if (frame_style_ == SCLBoxFrame::kPlacard) {
    draw.DrawPlacard(rect, active);
  } else if (frame_style_ == SCLBoxFrame::kGroup) {
    draw.DrawGroupFrame(rect, active);
  } else {
    platform::DrawThemePrimaryGroup(LocalToWindow(rect), platform::ThemeStateFor(active));
  }
}

// `across` is one pixel at right angles to the rule.
void SCLBoxView::DrawRule(SCLPoint from, SCLPoint to, SCLPoint across) {
  if (frame_style_ > SCLBoxFrame::kRaised) return;
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (frame_style_ == SCLBoxFrame::kDouble) {
    draw.DrawLine(from - across, to - across);
    draw.DrawLine(from + across, to + across);
  } else if (frame_style_ == SCLBoxFrame::kEtched && !IsMonochrome()) {
    draw.SetForeColor(SCLShadeOf(GetBackColor()));
    draw.DrawLine(from, to);
    draw.SetForeColor(platform::kWhite);
    draw.DrawLine(from + across, to + across);
  } else {
    draw.DrawLine(from, to);
  }
}

void SCLBoxView::DrawTitle(float top) {
  if (title_.IsEmpty()) return;
  PrepareDrawing();
  font_->ApplyToDraw();
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (GetThemeTextColor() == kNoThemeValue) draw.SetForeColor(GetForeColor());
  draw.SetTextMode(SCLLooksActive(*this) ? platform::kPatOr : platform::kGrayishTextOr);

  const std::u16string text = u" " + std::u16string(std::u16string_view(title_)) + u" ";
  const float height = GetTitleHeight();
  const auto width = static_cast<float>(Truncate(draw.GetThemeTextWidth(text)));
  draw.DrawThemeTextBox(text, {height, top, width, height}, platform::Justification::kFlushLeft);
}
