// The properties that scripts can read and set on a control.
#include "controls/cells/SCLCell.h"
#include "foundation/system/SCLASMessage.h"
#include "graphics/basic-controls/SCLControl.h"

namespace {

// To scripts, the title is the control's "string value" and the text is its "title".
constexpr OSType kPropertyStringValue = FourCC("strv");
constexpr OSType kPropertyTitle = FourCC("titl");
constexpr OSType kPropertyValue = FourCC("valu");
constexpr OSType kPropertyLongValue = FourCC("lval");
constexpr OSType kPropertyMinimum = FourCC("mini");
constexpr OSType kPropertyMaximum = FourCC("maxi");
constexpr OSType kPropertyEnabled = FourCC("enab");
constexpr OSType kPropertySelected = FourCC("sele");

// Reads the event's data parameter as the given type. An empty result makes the setters below
// leave their property alone.
template <typename Value>
std::optional<Value> GetData(const SCLASMessage& message, platform::DescType type) {
  return message.GetParamValue<Value>(platform::kKeyAEData, type);
}

std::optional<bool> GetFlagData(const SCLASMessage& message) {
  // The flag is read as a byte and compared with 0, so any other value counts as true. A bool
  // holding something other than 0 or 1 would not be valid in C++.
  const auto byte = GetData<uint8_t>(message, platform::kTypeBoolean);
  return byte ? std::optional(*byte != 0) : std::nullopt;
}

std::optional<float> GetLimitData(const SCLASMessage& message) {
  const auto limit = GetData<double>(message, platform::kTypeFloat64);
  // Limits travel as doubles but SetRange takes floats, so a limit of 0.1 is set as about
  // 0.100000001.
  return limit ? std::optional(static_cast<float>(*limit)) : std::nullopt;
}

std::optional<SCLString> GetTextData(const SCLASMessage& message) {
  // A missing parameter is told apart from an empty text: the first changes nothing, while the
  // second sets the title or text to empty.
  if (!message.HasParam(platform::kKeyAEData)) return std::nullopt;
  return message.GetTextParam(platform::kKeyAEData);
}

}  // namespace

bool SCLControl::GetScriptProperty(OSType property, SCLASMessage& message) {
  switch (property) {
    case kPropertyStringValue:
      // GetStringValue is virtual and gives the title by default, so a kind of control that
      // overrides it decides what scripts read here. Setting the property still goes to
      // SetTitleString.
      return message.PutReplyText(GetStringValue());
    case kPropertyTitle:
      return message.PutReplyText(GetTextString());
    case kPropertyValue:
      return message.PutReplyValue(platform::kTypeFloat32, GetFloatValue());
    case kPropertyLongValue:
      return message.PutReplyValue(platform::kTypeSInt32, GetLongValue());
    case kPropertyMinimum:
      // The explicit double makes the value as wide as kTypeFloat64 says, whatever number type the
      // cell's getter has.
      return message.PutReplyValue<double>(platform::kTypeFloat64, cell_->GetMinimum());
    case kPropertyMaximum:
      return message.PutReplyValue<double>(platform::kTypeFloat64, cell_->GetMaximum());
    case kPropertyEnabled:
      // The bool is sent as one byte, the form in which GetFlagData reads it back.
      return message.PutReplyValue<uint8_t>(platform::kTypeBoolean, IsEnabled());
    case kPropertySelected:
      return message.PutReplyValue<uint8_t>(platform::kTypeBoolean, IsSelected());
    default:
      return false;
  }
}

// True means that the property is known, not that it was changed: an event without usable data is
// still answered with true. An unknown property gives false and no redraw.
bool SCLControl::SetScriptProperty(OSType property, SCLASMessage& message) {
  // The setters are virtual and may set off code that deletes the control.
  const SCLWeakRef<SCLControl> alive(this);
  switch (property) {
    case kPropertyStringValue:
      if (const auto text = GetTextData(message)) SetTitleString(*text);
      break;
    case kPropertyTitle:
      if (const auto text = GetTextData(message)) SetTextString(*text);
      break;
    case kPropertyValue:
      if (const auto value = GetData<float>(message, platform::kTypeFloat32)) SetFloatValue(*value);
      break;
    case kPropertyLongValue:
      if (const auto value = GetData<int32_t>(message, platform::kTypeSInt32)) SetLongValue(*value);
      break;
    case kPropertyMinimum:
      // SetRange takes both ends, so the end that is not being set is read back from the cell.
      // With a range of 0 to 1, a new maximum of 10 gives SetRange(0, 10).
      if (const auto limit = GetLimitData(message)) SetRange(*limit, cell_->GetMaximum());
      break;
    case kPropertyMaximum:
      if (const auto limit = GetLimitData(message)) SetRange(cell_->GetMinimum(), *limit);
      break;
    case kPropertyEnabled:
      if (const auto flag = GetFlagData(message)) SetEnabled(*flag);
      break;
    case kPropertySelected:
      if (const auto flag = GetFlagData(message)) SetSelected(*flag);
      break;
    default:
      return false;
  }
  // SetRange and SetSelected do not redraw by themselves, so one redraw here serves every
  // property.
  if (alive) Redraw();
  return true;
}
