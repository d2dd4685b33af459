#include "controls/cells/SCLTextFieldCell.h"

#include <algorithm>
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Theme.h"

SCL_DEFINE_CLASS(SCLTextFieldCell);

namespace {

using platform::TXNControlTag;

constexpr uint32_t kFirstVersionWithCommands = 1;
constexpr uint32_t kFirstVersionWithAuxFlag = 11;
constexpr uint32_t kFirstVersionWithChangeCommand = 18;

constexpr platform::TXNFrameOptions kTextOptions = platform::kTXNDontDrawSelectionWhenInactiveMask |
                                                   platform::kTXNSingleLineOnlyMask |
                                                   platform::kTXNMonostyledTextMask;
constexpr platform::TXNMargins kTextMargins = {.left = 1, .right = 1};
constexpr platform::RGBColor kDisabledTextColor = {0x8888, 0x8888, 0x8888};
constexpr float kFrameInset = 1;
constexpr float kTextInset = 3;
constexpr float kFocusRingOutset = 3;

platform::Rect InsetInWindow(const SCLControl& control, SCLRect bounds, float inset) {
  SCLInsetRect(bounds, inset, inset);
  return control.GetWindowCoord().RectToParentQDRect(bounds);
}

// Reads a number from left to right.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : rest_(text) { SkipAll(" \t\n\v\f\r"); }

  bool AtEnd() const { return rest_.empty(); }
  bool SkipSign() { return SkipOne("+-"); }
  bool SkipPoint() { return SkipOne("."); }
  bool SkipExponentLetter() { return SkipOne("eE"); }
  bool SkipDigits() { return SkipAll("0123456789"); }

 private:
  bool SkipOne(std::string_view choices) {
    if (AtEnd() || choices.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool SkipAll(std::string_view choices) {
    const size_t count = std::min(rest_.find_first_not_of(choices), rest_.size());
    rest_.remove_prefix(count);
    return count > 0;
  }

  std::string_view rest_;
};

}  // namespace

bool SCLTextFieldCell::IsIntegerString(std::string_view text) {
  NumberScanner number(text);
  number.SkipSign();
  number.SkipDigits();
  return !text.empty() && number.AtEnd();
}

bool SCLTextFieldCell::IsFloatString(std::string_view text) {
  if (text.empty()) return false;
  NumberScanner number(text);
  const bool has_sign = number.SkipSign();
  bool follows_digit = number.SkipDigits();
  if ((follows_digit || !has_sign) && number.SkipPoint()) follows_digit = number.SkipDigits();
  if (follows_digit && number.SkipExponentLetter()) {
    number.SkipSign();
    number.SkipDigits();
  }
  return number.AtEnd();
}

// Life

void SCLTextFieldCell::Init(SCLControl* control) {
  Inherited::Init(control);
  CreateTextObject();
}

void SCLTextFieldCell::InitWithText(const SCLWString& text, SCLControl* control) {
  Init(control);
  SetTitle(text);
}

void SCLTextFieldCell::InitWithText(const SCLString& text, SCLControl* control) {
  InitWithText(SCLWString(text), control);
}

void SCLTextFieldCell::Finalize() {
  ForgetUndo();
  text_object_.reset();
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLTextFieldCell::Clone() {
  PullText();
  std::unique_ptr<SCLTextFieldCell> copy = SCLCast<SCLTextFieldCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->commands_ = commands_;
  copy->editing_ = editing_;
  copy->aux_flag_ = aux_flag_;
  copy->password_echo_ = password_echo_;
  copy->CreateTextObject();
  copy->PushText();
  copy->reserved_value_ = reserved_value_;
  return copy;
}

void SCLTextFieldCell::Write(SCLObjStream& stream) {
  PullText();
  Inherited::Write(stream);
  stream.WriteBool(editing_);
  stream.WriteLong(reserved_value_);
  if (stream.GetVersion() >= kFirstVersionWithCommands) {
    for (size_t i = 0; i + 1 < kEventCount; ++i) stream.WriteULong(commands_[i]);
  }
  if (stream.GetVersion() >= kFirstVersionWithAuxFlag) stream.WriteBool(aux_flag_);
  if (stream.GetVersion() >= kFirstVersionWithChangeCommand) stream.WriteULong(commands_.back());
}

void SCLTextFieldCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  editing_ = stream.ReadBool();
  reserved_value_ = stream.ReadLong();
  if (stream.GetVersion() >= kFirstVersionWithCommands) {
    for (size_t i = 0; i + 1 < kEventCount; ++i) commands_[i] = stream.ReadULong();
  }
  if (stream.GetVersion() >= kFirstVersionWithAuxFlag) aux_flag_ = stream.ReadBool();
  if (stream.GetVersion() >= kFirstVersionWithChangeCommand) commands_.back() = stream.ReadULong();
}

// Not sooner, since the text takes its colours from the control.
void SCLTextFieldCell::AfterRead() {
  Inherited::AfterRead();
  CreateTextObject();
  PushText();
}

// The text object

void SCLTextFieldCell::CreateTextObject() {
  AdoptTextObject(platform::OwnedTXNObject(platform::TXNNewObject(kTextOptions)));
  UpdateTextStyle();
  if (GetControl()) SetTextBackColor(GetControl()->GetBackColor());
}

void SCLTextFieldCell::AdoptTextObject(platform::OwnedTXNObject object) {
  text_object_ = std::move(object);
  platform::TXNEchoMode(GetTXNObject(), password_echo_);
  platform::TXNSetChangeHandler(GetTXNObject(), [this] { UserTyped(); });
}

void SCLTextFieldCell::SetTXNObject(platform::OwnedTXNObject object) {
  PullText();
  AdoptTextObject(std::move(object));
  text_changed_ = text_object_ != nullptr;
  AttachTextObject();
}

void SCLTextFieldCell::AttachTextObject() {
  if (!text_object_) {
    CreateTextObject();
    PushText();
  }
  const SCLWindow* window = GetWindow();
  platform::TXNAttachObjectToWindow(GetTXNObject(), window ? window->GetCarbonWindow() : nullptr);
}

void SCLTextFieldCell::PushText() {
  reserved_value_ = 0;
  platform::TXNSetData(GetTXNObject(), Inherited::GetTitle());
  text_changed_ = false;
  SetSelection({});
}

void SCLTextFieldCell::PullText() {
  if (std::exchange(text_changed_, false))
    Inherited::SetTitle(platform::TXNGetData(GetTXNObject()));
}

// Text and numbers

void SCLTextFieldCell::SetTitle(const SCLWString& title) {
  if (title == GetTitle()) return;
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  SelectAll();
  if (!alive) return;
  Inherited::SetTitle(title);
  PushText();
}

SCLWString SCLTextFieldCell::GetTitle() {
  PullText();
  return Inherited::GetTitle();
}

void SCLTextFieldCell::SetFloatValue(float value) {
  Inherited::SetFloatValue(value);
  SetTitle(SCLFormat(u"%f", value));
}

float SCLTextFieldCell::GetFloatValue() {
  Inherited::SetFloatValue(GetTitle().ToFloat());
  return Inherited::GetFloatValue();
}

void SCLTextFieldCell::SetLongValue(int32_t value) {
  Inherited::SetLongValue(value);
  SetTitle(SCLWString(value));
}

int32_t SCLTextFieldCell::GetLongValue() {
  const int32_t value = GetTitle().ToLong();
  Inherited::SetLongValue(value);
  return value;
}

// Editing

platform::TXNRange SCLTextFieldCell::GetSelection() const {
  return platform::TXNGetSelection(GetTXNObject());
}

void SCLTextFieldCell::SetSelection(platform::TXNRange range) {
  // Confirming a composition sends a command, whose handler may delete the cell.
  const platform::TXNObject object = GetTXNObject();
  platform::TXNSetSelection(object, range);
  platform::TXNShowSelection(object);
}

void SCLTextFieldCell::SelectAll() {
  if (IsInlineInputPending()) SetSelection(platform::kTXNWholeText);
}

bool SCLTextFieldCell::IsInlineInputPending() const {
  return platform::TXNIsComposing(GetTXNObject());
}

void SCLTextFieldCell::SetPasswordEcho(bool echo) {
  password_echo_ = echo;
  platform::TXNEchoMode(GetTXNObject(), echo);
}

void SCLTextFieldCell::SetEventCommand(OSType command, SCLFieldEvent event) {
  if (const auto index = static_cast<size_t>(event); index < kEventCount)
    commands_[index] = command;
}

OSType SCLTextFieldCell::GetEventCommand(SCLFieldEvent event) const {
  const auto index = static_cast<size_t>(event);
  return index < kEventCount ? commands_[index] : 0;
}

// Appearance

void SCLTextFieldCell::SetEnabled(bool enabled) {
  Inherited::SetEnabled(enabled);
  SetTextColor(nullptr);
  if (!enabled) StopEditing();
}

void SCLTextFieldCell::SetFont(std::shared_ptr<SCLFont> font) {
  Inherited::SetFont(std::move(font));
  UpdateTextStyle();
}

void SCLTextFieldCell::SetTextBackColor(const platform::RGBColor& color) {
  platform::TXNSetBackground(GetTXNObject(), color);
}

void SCLTextFieldCell::SetTextColor(const platform::RGBColor* color) {
  platform::RGBColor shown = kDisabledTextColor;
  if (IsEnabled() && (color || GetControl())) shown = color ? *color : GetControl()->GetForeColor();
  platform::TXNSetTypeAttributes(GetTXNObject(), {.color = shown});
}

void SCLTextFieldCell::UpdateTextStyle() {
  shown_font_ = GetFont()->GetATSUStyle();
  platform::TXNSetTypeAttributes(GetTXNObject(), platform::TXNAttributesOf(shown_font_));
  SetTextColor(nullptr);
}

// Place and drawing

void SCLTextFieldCell::SetWindow(SCLWindow* /*window*/) {
  // It shows again when the control is next drawn.
  platform::TXNSetTXNObjectControls(GetTXNObject(), TXNControlTag::kVisibility, false);
  if (text_object_) AttachTextObject();
}

// The text object draws its caret and the user's changes on its own.
void SCLTextFieldCell::PlaceChanged(const SCLRect& bounds) {
  const SCLControl& control = *GetControl();
  platform::TXNSetClipRegion(GetTXNObject(), control.GetVisibleRegion());
  platform::TXNSetRectBounds(GetTXNObject(), InsetInWindow(control, bounds, kTextInset),
                             kTextMargins);
}

void SCLTextFieldCell::Draw(const SCLRect& bounds) {
  if (!GetControl()) return;
  AttachTextObject();
  // The font is a value that the control's owner may have changed in place.
  if (GetFont()->GetATSUStyle() != shown_font_) UpdateTextStyle();
  PlaceChanged(bounds);

  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetThemeBackground(SCLDraw::kNoTheme);
  draw.SetBackColor(GetControl()->GetBackColor());
  draw.EraseRect(bounds);
  platform::TXNSetTXNObjectControls(GetTXNObject(), TXNControlTag::kVisibility, true);
  platform::TXNDraw(GetTXNObject());
  DrawFrame(bounds);
}

void SCLTextFieldCell::DrawFrame(const SCLRect& bounds) {
  const platform::Rect frame = InsetInWindow(*GetControl(), bounds, kFrameInset);
  platform::DrawThemeEditTextFrame(frame, platform::ThemeStateFor(IsEnabled()));
  if (!ShowsFocusRing()) return;
  const platform::ClipScope clip;
  if (const SCLView* parent = GetControl()->GetParent()) {
    platform::SetClip(parent->GetVisibleRegion());
  }
  platform::DrawThemeFocusRect(frame, true);
}

bool SCLTextFieldCell::ShowsFocusRing() const {
  return editing_ && IsWindowHilited() && GetWindow()->GetTextInputFlag();
}

// At once, since the focus often moves as a menu opens, and no update comes while it is open.
void SCLTextFieldCell::EraseFocusRing() {
  SCLView* parent = GetControl()->GetParent();
  if (!parent) return;
  parent->RedrawRect(SCLInsetRectBy(GetControl()->GetFrame(), -kFocusRingOutset));
}
