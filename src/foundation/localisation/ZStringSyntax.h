#pragma once

// A ZString literal is a text that can be translated: "$$$/key=default text", with or without
// double quotes around it. In the value, backslash and "^" pairs and "#{name}" stand for other
// characters. Keys are matched as they are written.

#include <optional>
#include <string_view>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

inline constexpr std::u16string_view kZStringPrefix = u"$$$/";

// The key, which may be empty, as a piece of `literal`; nothing when the text is no literal.
std::optional<std::u16string_view> ParseZStringKey(std::u16string_view literal);

// The value as a piece of `text`, which starts at the "=" or at the value. It ends before the
// first double quote that does not follow a backslash.
std::u16string_view ParseZStringValue(std::u16string_view text);

// Unknown names and unknown "^" pairs vanish; unknown backslash pairs stay.
void UnescapeZStringValue(SCLWString& value);

// The reverse, except that an ellipsis comes back as three full stops.
void EncodeZStringValue(SCLWString& text);

// While a namespace is set, the quoted literal that stands for `text` under the key
// namespace/key_part/text. Otherwise, and for an empty text or a quoted literal, the text itself.
SCLWString MakeZString(const SCLWString& key_part, const SCLWString& text);
SCLString MakeZString(const SCLString& key_part, const SCLString& text);
