#include "foundation/object/SCLUserMessage.h"

#include <algorithm>
#include <array>

#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"

namespace {

constexpr char16_t kPlaceholderMark = u'%';
// The type letter, and the character that sets the name off from it.
constexpr size_t kPlaceholderPrefixLength = 2;

std::vector<std::byte> CopyBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  return {bytes, bytes + size};
}

template <typename String>
size_t ByteSize(const String& text) {
  return text.View().size() * sizeof(typename String::Char);
}

template <typename String>
bool DecodeText(const std::vector<std::byte>* bytes, String& text) {
  if (!bytes) return false;
  std::basic_string<typename String::Char> units(bytes->size() / sizeof(typename String::Char), 0);
  const auto room = std::as_writable_bytes(std::span(units));
  std::copy_n(bytes->begin(), room.size(), room.begin());
  text = units;
  return true;
}

template <size_t kCount>
SCLWString FormatFloats(const SCLUserMessage& message, std::string_view name) {
  SCLWString text;
  const auto values = message.GetValue<std::array<float, kCount>>(name);
  if (!values) return text;
  for (const float value : *values) {
    if (text.IsNotEmpty()) text += u',';
    text.AppendNumber(Truncate(value));
  }
  return text;
}

SCLWString FormatParam(const SCLUserMessage& message, char16_t type, std::u16string_view name) {
  const std::string key(name.begin(), name.end());
  switch (type) {
    case u'D': {
      const auto number = message.GetValue<int32_t>(key);
      return number ? SCLWString(*number) : SCLWString();
    }
    case u'P':
    case u'B':
      return FormatFloats<2>(message, key);
    case u'R':
      return FormatFloats<4>(message, key);
    case u'S': {
      SCLString text;
      message.GetParam(key, text);
      return SCLWString(text);
    }
    default:
      return {};
  }
}

// Removes the first `count` units from `text`, or as many as there are, and answers them.
std::u16string_view Take(std::u16string_view& text, size_t count) {
  const std::u16string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

// Removes the text up to and including the next mark, and answers it without the mark.
std::u16string_view TakeThroughMark(std::u16string_view& text) {
  const std::u16string_view taken = Take(text, text.find(kPlaceholderMark));
  Take(text, 1);
  return taken;
}

}  // namespace

SCL_DEFINE_CLASS(SCLUserMessage);

std::unique_ptr<SCLUserMessage> SCLUserMessage::Create(OSType command, const SCLWString& text,
                                                       intptr_t text_value) {
  auto message = std::make_unique<SCLUserMessage>();
  message->Set(command, text, text_value);
  return message;
}

void SCLUserMessage::Set(OSType command, const SCLWString& text, intptr_t text_value) {
  SCLMessage::Set(nullptr, kMessageClassUser, command);
  params_.clear();
  SetText(text, text_value);
  state_ = State::kDo;
}

bool SCLUserMessage::Post(std::unique_ptr<SCLUserMessage>& action, SCLMessageHandler* receiver) {
  return SCLAppServices::Get().PerformUserMessage(action,
                                                  receiver ? receiver : action->GetReceiver());
}

void SCLUserMessage::SetText(const SCLWString& text, intptr_t value) {
  text_ = text;
  text_value_ = value;
}

SCLWString SCLUserMessage::FormatText() const {
  const SCLWString pattern = LocalizeZString(text_);
  SCLWString result;
  for (std::u16string_view rest = pattern; !rest.empty();) {
    result.Append(TakeThroughMark(rest));
    if (rest.starts_with(kPlaceholderMark)) {
      result.Append(Take(rest, 1));
    } else if (!rest.empty()) {
      const char16_t type = Take(rest, kPlaceholderPrefixLength).front();
      result += FormatParam(*this, type, TakeThroughMark(rest));
    }
  }
  return result;
}

const SCLUserMessage::Param* SCLUserMessage::FindParam(std::string_view name) const {
  const auto found = params_.find(name);
  return found != params_.end() ? &found->second : nullptr;
}

const SCLUserMessage::Bytes* SCLUserMessage::FindValue(std::string_view name) const {
  return std::get_if<Bytes>(FindParam(name));
}

const SCLUserMessage::Bytes* SCLUserMessage::FindElement(std::string_view name,
                                                         int32_t index) const {
  const auto* array = std::get_if<Array>(FindParam(name));
  return array && index >= 0 && index < std::ssize(*array) ? &(*array)[index] : nullptr;
}

bool SCLUserMessage::CopyOut(const Bytes* bytes, std::span<std::byte> buffer) {
  if (!bytes || bytes->size() > buffer.size()) return false;
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return true;
}

void SCLUserMessage::RemoveParam(std::string_view name) { params_.erase(std::string(name)); }

void SCLUserMessage::SetParam(std::string_view name, size_t size, const void* data) {
  params_[std::string(name)] = CopyBytes(data, size);
}

void SCLUserMessage::SetParam(std::string_view name, const SCLString& text) {
  SetParam(name, ByteSize(text), text.GetCString());
}

void SCLUserMessage::SetParam(std::string_view name, const SCLWString& text) {
  SetParam(name, ByteSize(text), text.GetCString());
}

bool SCLUserMessage::GetParam(std::string_view name, std::span<std::byte> buffer) const {
  return CopyOut(FindValue(name), buffer);
}

bool SCLUserMessage::GetParam(std::string_view name, SCLString& text) const {
  return DecodeText(FindValue(name), text);
}

bool SCLUserMessage::GetParam(std::string_view name, SCLWString& text) const {
  return DecodeText(FindValue(name), text);
}

int32_t SCLUserMessage::GetParamSize(std::string_view name) const {
  if (const Bytes* value = FindValue(name)) return static_cast<int32_t>(value->size());
  return HasParam(name) ? 0 : -1;
}

void SCLUserMessage::SetArrayParam(std::string_view name, int32_t index, size_t size,
                                   const void* data) {
  Param& param = params_[std::string(name)];
  if (!std::holds_alternative<Array>(param)) param = Array();
  auto& array = std::get<Array>(param);
  if (index >= 0 && index < std::ssize(array)) {
    array[index] = CopyBytes(data, size);
  } else {
    array.insert(index < 0 ? array.begin() : array.end(), CopyBytes(data, size));
  }
}

void SCLUserMessage::SetArrayParam(std::string_view name, int32_t index, const SCLString& text) {
  SetArrayParam(name, index, ByteSize(text), text.GetCString());
}

void SCLUserMessage::SetArrayParam(std::string_view name, int32_t index, const SCLWString& text) {
  SetArrayParam(name, index, ByteSize(text), text.GetCString());
}

bool SCLUserMessage::GetArrayParam(std::string_view name, int32_t index,
                                   std::span<std::byte> buffer) const {
  return CopyOut(FindElement(name, index), buffer);
}

bool SCLUserMessage::GetArrayParam(std::string_view name, int32_t index, SCLString& text) const {
  return DecodeText(FindElement(name, index), text);
}

bool SCLUserMessage::GetArrayParam(std::string_view name, int32_t index, SCLWString& text) const {
  return DecodeText(FindElement(name, index), text);
}

int32_t SCLUserMessage::GetArrayParamSize(std::string_view name, int32_t index) const {
  const Bytes* element = FindElement(name, index);
  return element ? static_cast<int32_t>(element->size()) : -1;
}

int32_t SCLUserMessage::GetArrayCount(std::string_view name) const {
  const auto* array = std::get_if<Array>(FindParam(name));
  return array ? static_cast<int32_t>(array->size()) : 0;
}

void SCLUserMessage::RemoveArrayParam(std::string_view name, int32_t index) {
  if (!FindElement(name, index)) return;
  auto& array = std::get<Array>(params_.find(name)->second);
  array.erase(array.begin() + index);
}
