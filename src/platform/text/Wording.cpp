/*
 * Translates through one shared function pointer, which SetTextTranslator replaces, and answers a
 * copy of the English text while the pointer is null.
 */
#include "platform/text/Wording.h"

#include "platform/system/Global.h"

namespace platform {
namespace {

TextTranslator& InstalledTranslator() {
  return Global<TextTranslator, kKeptForEver, struct InstalledTranslatorTag>();
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { InstalledTranslator() = translator; }

std::u16string Localized(std::u16string_view english) {
  return InstalledTranslator() ? InstalledTranslator()(english) : std::u16string(english);
}

}  // namespace platform
