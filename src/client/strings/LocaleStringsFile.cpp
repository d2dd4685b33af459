#include "client/strings/LocaleStringsFile.h"

#include <cstring>
#include <vector>

#include "client/core/QClient.h"
#include "foundation/system/SCLByteOrder.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/Forks.h"

using namespace ostrel::q;

namespace {

constexpr std::u16string_view kDefaultLocale = u"en_us";
constexpr char16_t kSwappedByteOrderMark = 0xFFFE;

std::u16string TextOf(const QString& string) {
  const char16_t* text = string ? string.GetUniString() : nullptr;
  return text ? text : u"";
}

}  // namespace

std::u16string NormalizeLocaleName(std::u16string_view locale) {
  std::u16string name(locale.empty() ? kDefaultLocale : locale);
  if (name.size() != kDefaultLocale.size()) return name;
  for (char16_t& unit : name) unit = unit == u'-' ? u'_' : SCLUniToLower(unit);
  return name;
}

LocaleStringsBuffer ReadLocaleStringsFile(std::u16string_view folder, std::u16string_view locale) {
  if (folder.empty()) return {};
  std::u16string path(folder);
  if (!path.ends_with(u'/')) path += u'/';
  path += u"tessaryui_" + NormalizeLocaleName(locale) + u".zstrings";

  std::vector<uint8_t> bytes;
  if (const auto error = platform::ReadWholeFile(platform::PathFromText(path), bytes)) {
    return {.error = error};
  }
  std::u16string text(bytes.size() / sizeof(char16_t), 0);
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  if (text.starts_with(kSwappedByteOrderMark)) {
    for (char16_t& unit : text) unit = SCLSwap16(unit);
  }
  return {.buffer = std::move(text)};
}

bool HasLocaleSession() { return IsQLibConstructed() && GlobalSession(); }

LocaleStringsBuffer LoadLocaleStringsFile() {
  if (!HasLocaleSession()) return {};
  const QFileSpec dictionary = GlobalSession().GetDictionaryPath();
  if (!dictionary) return {};
  const std::u16string folder = TextOf(dictionary.GetFilePath(false));
  LocaleStringsBuffer file = ReadLocaleStringsFile(folder, TextOf(GlobalSession().GetLocale()));
  return file.error == platform::kFileNotFoundErr ? ReadLocaleStringsFile(folder, {}) : file;
}
