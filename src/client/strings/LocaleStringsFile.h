// The file of translations, "tessaryui_<locale>.zstrings" in the core's dictionary folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/Errors.h"

inline constexpr char16_t kByteOrderMark = 0xFEFF;

struct LocaleStringsBuffer {
  // In the host's byte order, with the file's mark if it has one. Empty when nothing was read.
  std::u16string buffer;
  platform::OSErr error = platform::kNoErr;
};

// "en-US" and no locale at all give "en_us". Only a name of five characters is changed.
std::u16string NormalizeLocaleName(std::u16string_view locale);

LocaleStringsBuffer ReadLocaleStringsFile(std::u16string_view folder, std::u16string_view locale);

// Whether there is a session to ask for the folder and the locale.
bool HasLocaleSession();

// The file of the session's locale, or the English one when that is missing.
LocaleStringsBuffer LoadLocaleStringsFile();
