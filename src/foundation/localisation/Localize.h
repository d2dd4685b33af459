#pragma once

// How a text such as "$$$/Open Document=Open Document" becomes what the user sees: through the
// ZString dictionary first, then through the string tables.

#include <span>
#include <string_view>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

// The text itself when nothing translates it.
SCLWString LocalizeZString(const SCLWString& text);
SCLString LocalizeZString(const SCLString& text);

// False, with `out` unchanged, when the dictionary has no answer and there is no table to ask.
bool LocalizeFromTables(const SCLWString& text, SCLWString& out);
bool LocalizeFromTables(const SCLString& text, SCLString& out);

// Translates through the current SCLStringTable; the text itself when there is none.
SCLString SCLTranslateString(const SCLString& text);
// The same, cut to fit the buffer and terminated.
void SCLTranslateString(const char* text, std::span<char> buffer);
