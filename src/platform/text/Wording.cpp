#include "platform/text/Wording.h"

namespace platform {
namespace {

TextTranslator installed_translator = nullptr;

}  // namespace

void SetTextTranslator(TextTranslator translator) { installed_translator = translator; }

std::u16string Localized(std::u16string_view english) {
  return installed_translator ? installed_translator(english) : std::u16string(english);
}

}  // namespace platform
