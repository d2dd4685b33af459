// How the framework reads "$$$/key=value". The class library's own reader differs: it drops the
// escapes that it does not know.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key at the start of the text, after an optional quote, as it is written.
std::optional<std::u16string_view> ParseLocalizedKey(std::u16string_view text);

// The start of the text, up to a NUL or a quote that follows no backslash.
std::u16string_view FindLocalizedValue(std::u16string_view text);

// Expands "\n", "^Q", "#{eacute}" and their like. Unknown ones stay as they are.
std::u16string ExpandStringEscapes(std::u16string_view text);
