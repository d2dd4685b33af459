// How menus and their items store their texts: in the application's 8-bit encoding.
#pragma once

#include "foundation/text/SCLWString.h"

class SCLObjStream;

// The localisable literal for a title or an item's text.
SCLWString MakeMenuZString(const SCLWString& text);

void WriteMenuText(SCLObjStream& stream, const SCLWString& text);
SCLWString ReadMenuText(SCLObjStream& stream);
