#pragma once

// Conversion between UTF-16 and the 8-bit and multi-byte encodings. Safe on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The encodings below 0x100 have the number of their script.
using TextEncoding = uint32_t;

inline constexpr TextEncoding kTextEncodingMacRoman = 0;
inline constexpr TextEncoding kTextEncodingMacJapanese = 1;
inline constexpr TextEncoding kTextEncodingMacChineseTrad = 2;
inline constexpr TextEncoding kTextEncodingMacKorean = 3;
inline constexpr TextEncoding kTextEncodingMacGreek = 6;
inline constexpr TextEncoding kTextEncodingMacCyrillic = 7;
inline constexpr TextEncoding kTextEncodingMacChineseSimp = 25;
inline constexpr TextEncoding kTextEncodingMacCentralEurRoman = 29;
inline constexpr TextEncoding kTextEncodingMacTurkish = 35;
inline constexpr TextEncoding kTextEncodingISOLatin1 = 0x0201;
inline constexpr TextEncoding kTextEncodingWindowsLatin1 = 0x0500;
inline constexpr TextEncoding kTextEncodingASCII = 0x0600;
inline constexpr TextEncoding kTextEncodingUTF8 = 0x08000100;

// The encoding of 8-bit strings that name no other.
constexpr TextEncoding GetApplicationTextEncoding() { return kTextEncodingMacRoman; }

// Both use fallbacks for what does not convert, and answer nothing only for an unknown encoding.
std::optional<std::u16string> ConvertFromTextToUnicode(TextEncoding encoding,
                                                       std::string_view text);
std::optional<std::string> ConvertFromUnicodeToText(TextEncoding encoding,
                                                    std::u16string_view text);

}  // namespace platform
