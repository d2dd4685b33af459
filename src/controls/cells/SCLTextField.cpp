#include "controls/cells/SCLTextField.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLStringUtilities.h"

SCL_DEFINE_CLASS(SCLTextField);

namespace {

constexpr uint32_t kFirstVersionWithOptionFlag = 8;

struct DoubleByteScript {
  platform::TextEncoding encoding;
  std::string_view unfolded;  // The characters whose full-width forms stay.
};

constexpr DoubleByteScript kDoubleByteScripts[] = {
    {platform::kTextEncodingMacJapanese, "\"'-~"},
    {platform::kTextEncodingMacChineseTrad, "\"'[]^`~"},
    {platform::kTextEncodingMacKorean, "~"},
    {platform::kTextEncodingMacChineseSimp, "~"},
};

// What Japanese keyboards type for these three: the closing quotation marks and the minus sign.
constexpr std::pair<std::string_view, char> kJapanesePunctuation[] = {
    {"\x81\x66", '\''}, {"\x81\x68", '"'}, {"\x81\x7C", '-'}};

bool IsLeadByte(const DoubleByteScript& script, char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (script.encoding != platform::kTextEncodingMacJapanese) return value >= 0xA1 && value <= 0xFE;
  return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

std::optional<char> FoldToASCII(const DoubleByteScript& script, std::string_view character) {
  if (script.encoding == platform::kTextEncodingMacJapanese) {
    for (const auto& [code, ascii] : kJapanesePunctuation) {
      if (code == character) return ascii;
    }
  }
  SCLWString text;
  text.AssignText(script.encoding, character);
  const char16_t decoded = text.GetCharAt(0);
  const char16_t folded = FoldFullWidth(text).GetCharAt(0);
  const auto ascii = static_cast<char>(folded);
  if (folded == decoded || script.unfolded.find(ascii) != std::string_view::npos) {
    return std::nullopt;
  }
  return ascii;
}

}  // namespace

void SCLTextField::InitWithFrame(const SCLRect& frame) { InitWithText(frame, SCLWString()); }

void SCLTextField::InitWithText(const SCLRect& frame, const SCLWString& text) {
  Inherited::InitWithFrame(frame);
  GetCell()->SetTitle(text);
  SetFlag(kFlagOption, true);
}

void SCLTextField::InitWithText(const SCLRect& frame, const SCLString& text) {
  InitWithText(frame, SCLWString(text));
}

void SCLTextField::InitWithText(const SCLRect& frame, const char* text) {
  InitWithText(frame, SCLString(text));
}

void SCLTextField::InitWithNumber(const SCLRect& frame, float number) {
  InitWithText(frame, SCLFormat(u"%f", number));
}

void SCLTextField::InitWithNumber(const SCLRect& frame, int32_t number) {
  InitWithText(frame, SCLWString(number));
}

void SCLTextField::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.GetVersion() < kFirstVersionWithOptionFlag) SetFlag(kFlagOption, true);
}

std::unique_ptr<SCLCell> SCLTextField::CreateCell() { return SCLNew<SCLTextFieldCell>(this); }

std::unique_ptr<SCLCell> SCLTextField::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLTextFieldCell>();
}

SCLTextFieldCell& SCLTextField::GetFieldCell() const {
  return static_cast<SCLTextFieldCell&>(*GetCell());
}

// Text and numbers. The cell draws its own changes.

void SCLTextField::SetTitle(const SCLWString& title) { GetCell()->SetTitle(title); }
void SCLTextField::SetTitleString(const SCLString& title) { GetCell()->SetTitle(title); }
void SCLTextField::SetFloatValue(float value) { GetCell()->SetFloatValue(value); }
void SCLTextField::SetLongValue(int32_t value) { GetCell()->SetLongValue(value); }

float SCLTextField::GetFloatValue() {
  const float value = GetNarrowText().ToFloat();
  ShowAsRead(SCLFormat("%f", value));
  return value;
}

int32_t SCLTextField::GetLongValue() {
  const int32_t value = GetNarrowText().ToLong();
  ShowAsRead(SCLString(value));
  return value;
}

void SCLTextField::ShowAsRead(const SCLString& number) {
  const bool is_shown = GetWindow() && GetWindow()->IsVisible();
  if (is_shown && !IsEmpty() && !GetFieldCell().IsInlineInputPending()) SetTitleString(number);
}

bool SCLTextField::IsEmpty() { return GetTitle().IsEmpty(); }
bool SCLTextField::IsFloatText() { return SCLTextFieldCell::IsFloatString(GetNarrowText()); }
bool SCLTextField::IsIntegerText() { return SCLTextFieldCell::IsIntegerString(GetNarrowText()); }

SCLString SCLTextField::GetNarrowText() {
  SCLWString text = GetTitle();
  return SCLString(FoldFullWidth(text));
}

SCLString SCLTextField::TransliterateInput(int16_t script, const SCLString& input) {
  const auto* table = std::ranges::find(
      kDoubleByteScripts, static_cast<platform::TextEncoding>(script), &DoubleByteScript::encoding);
  if (table == std::end(kDoubleByteScripts)) return input;
  std::string output;
  for (std::string_view rest = input; !rest.empty();) {
    const std::string_view character = rest.substr(0, IsLeadByte(*table, rest.front()) ? 2 : 1);
    rest.remove_prefix(character.size());
    if (const auto ascii = character.size() == 2 ? FoldToASCII(*table, character) : std::nullopt) {
      output += *ascii;
    } else {
      output += character;
    }
  }
  return output;
}

// Editing

void SCLTextField::SetSelection(platform::TXNRange range) { GetFieldCell().SetSelection(range); }
platform::TXNRange SCLTextField::GetSelection() const { return GetFieldCell().GetSelection(); }
void SCLTextField::SelectAll() { GetFieldCell().SelectAll(); }
void SCLTextField::SetPasswordEcho(bool echo) { GetFieldCell().SetPasswordEcho(echo); }
platform::TXNObject SCLTextField::GetTXNObject() const { return GetFieldCell().GetTXNObject(); }
bool SCLTextField::GetAuxFlag() const { return GetFieldCell().GetAuxFlag(); }
void SCLTextField::SetAuxFlag(bool flag) { GetFieldCell().SetAuxFlag(flag); }

void SCLTextField::SetEventCommand(OSType command, SCLFieldEvent event) {
  GetFieldCell().SetEventCommand(command, event);
}

void SCLTextField::SetBackColor(const platform::RGBColor& color) {
  Inherited::SetBackColor(color);
  if (GetCell()) GetFieldCell().SetTextBackColor(color);
}

void SCLTextField::SetForeColor(const platform::RGBColor& color) {
  Inherited::SetForeColor(color);
  if (GetCell()) GetFieldCell().SetTextColor(&color);
}
