#include "app/messaging/LaunchText.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

#include "platform/system/Unicode.h"

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr size_t kMaxSequenceLength = 6;
// By the length of a sequence: anything less has a shorter form.
constexpr char32_t kFirstCodePoint[kMaxSequenceLength + 1] = {0,       0,        0x80,     0x800,
                                                              0x10000, 0x200000, 0x4000000};

template <typename Char>
bool CopyTerminated(std::basic_string_view<Char> text, std::span<Char> buffer) {
  if (text.size() >= buffer.size()) return false;
  *std::copy(text.begin(), text.end(), buffer.begin()) = 0;
  return true;
}

// Removes the first character from a text that is not empty.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t leading_ones = std::countl_one(lead);
  const size_t length = std::clamp<size_t>(leading_ones, 1, kMaxSequenceLength);
  if (leading_ones == 1 || length > text.size()) return std::nullopt;

  char32_t code_point = lead & (0x7F >> std::min(leading_ones, length));
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code_point = code_point << 6 | (byte & 0x3F);
  }
  if (code_point < kFirstCodePoint[length]) return std::nullopt;
  text.remove_prefix(length);
  return code_point > kLastCodePoint ? platform::kReplacementCharacter : code_point;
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
  std::u16string result;
  while (!text.empty()) {
    const std::optional<char32_t> code_point = TakeCodePoint(text);
    if (!code_point) return false;
    platform::AppendCodePoint(result, *code_point);
  }
  return UniStrCpy(buffer, result);
}
