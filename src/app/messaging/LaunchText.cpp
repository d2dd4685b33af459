#include "app/messaging/LaunchText.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/system/Unicode.h"

namespace {

template <typename Char>
bool CopyTerminated(std::basic_string_view<Char> text, std::span<Char> buffer) {
  if (text.size() >= buffer.size()) return false;
  *std::copy(text.begin(), text.end(), buffer.begin()) = 0;
  return true;
}

}  // namespace

size_t UniStrLen(std::span<const char16_t> text) {
  text = text.first(std::min(text.size(), kMaxUniLength));
  return std::find(text.begin(), text.end(), 0) - text.begin();
}

bool UniStrCpy(std::span<char16_t> buffer, std::u16string_view text) {
  return CopyTerminated(text, buffer);
}

bool UniStrCat(std::span<char16_t> buffer, std::u16string_view text) {
  return UniStrCpy(buffer.subspan(UniStrLen(buffer)), text);
}

bool UniStrDiffer(const char16_t* a, const char16_t* b) {
  return !a || !b || std::u16string_view(a) != b;
}

bool UniToUTF8(std::u16string_view text, std::span<char> buffer) {
  return CopyTerminated<char>(platform::UTF16ToUTF8(text), buffer);
}

bool UTF8ToUni(std::string_view text, std::span<char16_t> buffer) {
  const std::optional<std::u16string> result = platform::DecodeUTF8Characters(text);
  return result && UniStrCpy(buffer, *result);
}
