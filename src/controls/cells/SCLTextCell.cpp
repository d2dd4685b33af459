#include "controls/cells/SCLTextCell.h"

#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"

namespace {

constexpr uint32_t kFirstVersionWithAlignment = 1;
constexpr uint32_t kFirstVersionWithTruncation = 11;

// What a line of text leaves free of the cell's width.
constexpr float kSpareWidth = 2;

platform::Justification ToJustification(SCLAlignment alignment) {
  if (alignment == SCLAlignment::kRight) return platform::Justification::kFlushRight;
  if (alignment == SCLAlignment::kCenter) return platform::Justification::kCenter;
  return platform::Justification::kFlushLeft;
}

uint16_t ReadUShort(SCLStream& stream) { return static_cast<uint16_t>(stream.ReadShort()); }

}  // namespace

SCL_DEFINE_CLASS(SCLTextCell);

void SCLTextCell::InitWithText(const SCLWString& text, SCLControl* control) {
  Init(control);
  SetText(text);
}

void SCLTextCell::InitWithText(const SCLString& text, SCLControl* control) {
  Init(control);
  SetText(text);
}

std::unique_ptr<SCLObject> SCLTextCell::Clone() {
  std::unique_ptr<SCLTextCell> copy = SCLCast<SCLTextCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->truncation_ = truncation_;
  copy->alignment_ = alignment_;
  return copy;
}

void SCLTextCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  if (stream.GetVersion() >= kFirstVersionWithTruncation) {
    stream.WriteShort(static_cast<int16_t>(truncation_));
  } else {
    stream.WriteBool(Wraps());
  }
  if (stream.GetVersion() >= kFirstVersionWithAlignment) {
    stream.WriteShort(static_cast<int16_t>(alignment_));
  }
}

void SCLTextCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.GetVersion() >= kFirstVersionWithTruncation) {
    truncation_ = static_cast<SCLTruncation>(ReadUShort(stream));
  } else {
    SetWraps(stream.ReadBool());
  }
  if (stream.GetVersion() >= kFirstVersionWithAlignment) {
    alignment_ = static_cast<SCLAlignment>(ReadUShort(stream));
  }
}

SCLSize SCLTextCell::GetMinimumSize() {
  return {Inherited::GetMinimumSize().width, static_cast<float>(GetFont()->GetLineHeight())};
}

bool SCLTextCell::GetBestSize(SCLSize& size) {
  const SCLWString text = GetText();
  const float height = GetTextHeight();
  if (text.Find(u'\r') >= 0 || size.height >= 2 * height) return false;
  size = {GetFont()->GetThemeTextWidth(text) + kSpareWidth, height};
  return true;
}

SCLWString SCLTextCell::GetShownText(float width) {
  SCLWString text = GetText();
  if (truncation_ == SCLTruncation::kEnd || truncation_ == SCLTruncation::kMiddle) {
    SCLDraw::TruncateThemeText(Truncate(width - kSpareWidth), text,
                               truncation_ == SCLTruncation::kMiddle);
  }
  return text;
}

void SCLTextCell::Draw(const SCLRect& bounds) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const bool active = IsEnabled();
  GetFont()->ApplyToDraw();
  draw.SetTextMode(active ? platform::kPatOr : platform::kGrayishTextOr);

  const SCLWString text = GetShownText(bounds.width);
  const platform::Justification justification = ToJustification(alignment_);
  if (IsSelected()) {
    draw.SetThemeBackground(IsWindowHilited() ? platform::kThemeBrushPrimaryHighlight
                                              : platform::kThemeBrushSecondaryHighlight);
    draw.DrawThemeTextBox(text, bounds, justification);
    draw.SetThemeBackground(SCLDraw::kNoTheme);
  } else if (GetControl() && GetControl()->IsNoErase()) {
    platform::DrawThemeTextBox(text, platform::ThemeFont::kCurrentPort,
                               platform::ThemeDrawState::kActive, /*wrap=*/true,
                               draw.RectToPort(bounds), justification);
  } else {
    draw.DrawThemeTextBox(text, bounds, justification);
  }
  if (!active) draw.SetTextMode(platform::kPatCopy);
}

bool SCLTextCell::HandleControlMessage(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandFont: {
      const FontMessage outcome = HandleFontMessage(message);
      if (outcome == FontMessage::kChanged) GetControl()->Redraw();
      return outcome != FontMessage::kRefused;
    }
    case kCommandTakeFloatValue:
    case kCommandTakeLongValue:
      return !message.GetFlag() && TakeValue(message);
    default:
      return false;
  }
}

bool SCLTextCell::TakeValue(SCLControlMsg& message) {
  auto* sender = SCLCast<SCLControl>(message.GetSender());
  if (!sender) return false;
  if (message.GetWhat() == kCommandTakeFloatValue) {
    SetFloatValue(sender->GetFloatValue());
    SetText(SCLWString(GetFloatValue()));
  } else {
    const int32_t value = sender->GetLongValue();
    SetLongValue(value);
    SetText(SCLWString(value));
  }
  GetControl()->DrawNow();
  GetControl()->SendCommand();
  return true;
}
