// Checking and repairing the names that users type for files and folders.
#pragma once

#include "client/gen/String.h"

// False when the name, apart from its trailing dots and spaces, holds a character that a file name
// may not: a control character or one of " * , / : ; < = > ? \ |.
bool IsValidItemName(const ostrel::ktl::gen::String<char16_t>& name);

// Puts a hyphen in place of each such character, and then drops the trailing dots and spaces too.
// A name that needs no repair is left exactly as it is. Answers whether the name changed.
bool MakeValidItemName(ostrel::ktl::gen::String<char16_t>& name);

// Tells the user, in a caution alert, which characters a name may not hold.
void ShowBadItemNameAlert();
