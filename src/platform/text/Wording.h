// The toolbox's own words, such as those of its file dialog and its standard alerts, in the
// language of the program that it runs in. The program installs a translator; without one, or
// where that has no answer, the English words stand.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Answers the translation of an English text, or the text itself.
using TextTranslator = std::u16string (*)(std::u16string_view english);

// Null goes back to English.
void SetTextTranslator(TextTranslator translator);
std::u16string Localized(std::u16string_view english);

}  // namespace platform
