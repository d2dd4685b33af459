// Terminated texts in buffers of a fixed size, as the launch service hands them out. A function
// that fills a buffer answers false, and leaves it alone, when the text and its terminator do not
// fit.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

inline constexpr size_t kMaxUniLength = 1024;

// The units before the terminator or the end of the buffer, at most kMaxUniLength.
size_t UniStrLen(std::span<const char16_t> text);
bool UniStrCpy(std::span<char16_t> buffer, std::u16string_view text);
bool UniStrCat(std::span<char16_t> buffer, std::u16string_view text);
// True also when either is null.
bool UniStrDiffer(const char16_t* a, const char16_t* b);

bool UniToUTF8(std::u16string_view text, std::span<char> buffer);
// False also for input that a file name would not take as characters: malformed, overlong, encoded
// surrogates, or past U+10FFFF.
bool UTF8ToUni(std::string_view text, std::span<char16_t> buffer);
