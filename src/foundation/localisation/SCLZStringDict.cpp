#include "foundation/localisation/SCLZStringDict.h"

#include <memory>

#include "foundation/system/SCLByteOrder.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "platform/system/Global.h"
#include "platform/system/Unicode.h"

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kSwappedByteOrderMark = 0xFFFE;

// What follows `piece`, which must lie inside `text`.
std::u16string_view After(std::u16string_view piece, std::u16string_view text) {
  return text.substr(piece.data() + piece.size() - text.data());
}

// `literal` is what stands between the quotes.
void AddLiteral(std::u16string_view literal) {
  const std::u16string_view key = *ParseZStringKey(literal);
  if (key.empty()) return SCLDebugPrintf("ZString has empty key!\n");
  const std::u16string_view rest = After(key, literal);
  if (rest.empty()) return;
  const std::u16string_view value = ParseZStringValue(rest);
  if (value.empty()) SCLDebugPrintf("ZString has empty value\n");
  SCLZStringDict::GetGlobal().Add(key, value);
}

std::u16string_view AfterNextQuote(std::u16string_view text) {
  const size_t quote = text.find(u'"');
  return quote == text.npos ? std::u16string_view() : text.substr(quote + 1);
}

void AddLiterals(std::u16string_view text) {
  // The opening quote is optional at the very start.
  if (!text.starts_with(kZStringPrefix)) text = AfterNextQuote(text);
  while (!text.empty()) {
    if (text.starts_with(kZStringPrefix)) {
      // A literal ends at the same quote as its value does.
      const std::u16string_view literal = ParseZStringValue(text);
      AddLiteral(literal);
      text = After(literal, text);
    }
    text = AfterNextQuote(AfterNextQuote(text));
  }
}

}  // namespace

SCLZStringDict& SCLZStringDict::GetGlobal() {
  return platform::Global<SCLZStringDict, platform::kKeptWhileLoaded, struct GlobalDictionary>();
}

SCLWString& SCLZStringDict::GetNamespace() {
  return platform::Global<SCLWString, platform::kKeptWhileLoaded, struct DictionaryNamespace>();
}

void SCLZStringDict::Add(std::u16string_view key, std::u16string_view value) {
  const auto [entry, is_new] = values_.try_emplace(std::u16string(key), value);
  if (is_new) UnescapeZStringValue(entry->second);
}

bool SCLZStringDict::Find(std::u16string_view key, SCLWString& value) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return false;
  value = entry->second;
  return true;
}

bool LookupZString(std::u16string_view literal, SCLWString& text) {
  const std::u16string_view key = ParseZStringKey(literal).value_or(u"");
  if (key.empty()) return false;
  SCLZStringDict& dictionary = SCLZStringDict::GetGlobal();
  if (dictionary.Find(key, text)) return true;

  const std::u16string_view default_text = ParseZStringValue(After(key, literal));
  if (default_text.empty()) return false;
  dictionary.Add(key, default_text);
  return dictionary.Find(key, text);
}

bool LookupZString(std::string_view literal, SCLString& text) {
  SCLWString wide_text;
  if (!LookupZString(platform::MacRomanToUTF16(literal), wide_text)) return false;
  text = wide_text.ToSystemText();
  return true;
}

bool HasZStringTranslation(std::u16string_view literal) {
  const std::u16string_view key = ParseZStringKey(literal).value_or(u"");
  SCLWString text;
  return !key.empty() && SCLZStringDict::GetGlobal().Find(key, text);
}

bool HasZStringTranslation(std::string_view literal) {
  return HasZStringTranslation(platform::MacRomanToUTF16(literal));
}

void ParseZStringsBuffer(std::u16string_view buffer) {
  if (buffer.starts_with(kByteOrderMark)) return AddLiterals(buffer.substr(1));
  if (!buffer.starts_with(kSwappedByteOrderMark)) return;
  std::u16string text(buffer.substr(1));
  for (char16_t& unit : text) unit = SCLSwap16(unit);
  AddLiterals(text);
}

void LoadZStringsFile(const SCLFileSpec& file) {
  SCLFileAcc access;
  access.SetFileSpec(file);
  const void* address = nullptr;
  size_t size = 0;
  if (!access.MapFile(address, size)) return;
  const auto unmap = [size](const void* mapped) { SCLFileAcc::UnmapFile(mapped, size); };
  const std::unique_ptr<const void, decltype(unmap)> mapping(address, unmap);
  ParseZStringsBuffer({static_cast<const char16_t*>(address), size / sizeof(char16_t)});
}
