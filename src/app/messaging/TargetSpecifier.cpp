#include "app/messaging/TargetSpecifier.h"

#include <charconv>
#include <cmath>

#include "platform/system/Locales.h"
#include "platform/system/TextUtilities.h"

namespace {

std::string_view After(std::string_view text, char separator) {
  const size_t index = text.find(separator);
  return index == text.npos ? std::string_view() : text.substr(index + 1);
}

LarskTalkString FirstPart(std::string_view text) {
  const size_t dash = text.find('-');
  return LarskTalkString(text.substr(0, dash != text.npos ? dash : text.find('#')));
}

}  // namespace

LarskTalkString TargetNamePart(std::string_view specifier) { return FirstPart(specifier); }

LarskTalkString TargetVersionPart(std::string_view specifier) {
  return FirstPart(After(specifier, '-'));
}

LarskTalkString TargetLocalePart(std::string_view specifier) {
  const std::string_view rest = After(After(specifier, '-'), '-');
  return LarskTalkString(rest.substr(0, rest.find('#')));
}

LarskTalkString TargetInstancePart(std::string_view specifier) {
  return LarskTalkString(After(specifier, '#'));
}

std::optional<double> ReadVersionNumber(std::string_view version) {
  double number = 0;
  const auto result = std::from_chars(version.data(), version.data() + version.size(), number);
  if (result.ec != std::errc() || !std::isfinite(number)) return std::nullopt;
  return number;
}

LarskTalkString CurrentLocaleTag() {
  return platform::GetUserLocale(platform::LocaleCategory::kMessages);
}

LarskTalkString CurrentLocaleName() { return platform::LowercaseASCII(CurrentLocaleTag()); }
