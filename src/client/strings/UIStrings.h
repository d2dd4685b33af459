// The central table of texts: ui_strings::kButtonOK.GetText(). UIStrings.def lists them.
#pragma once

#include <cstdint>
#include <string>

#include "client/strings/LocalizedString.h"

namespace ui_strings {

#define UI_STRING(name, literal) extern const LocalizedString name;
#define UI_PLAIN_STRING UI_STRING
#include "client/strings/UIStrings.def"
#undef UI_PLAIN_STRING
#undef UI_STRING

}  // namespace ui_strings

// The width of the button that leads from the system's file dialog to ours. Translators choose it.
int32_t GetSystemButtonWidth();

// A size such as "1.50". A translated format is used only when it asks for at most two integers.
std::u16string FormatFileSizeNumber(int32_t whole, int32_t hundredths);
