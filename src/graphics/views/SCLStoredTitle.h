// The titles of controls, boxes and tabs in object streams: localisable, and of 8 bits.
#pragma once

#include "foundation/text/SCLWString.h"

class SCLObjStream;

// `kind` becomes a part of the key under which the text is translated.
void SCLWriteTitle(SCLObjStream& stream, const SCLWString& text, const char* kind = "control");
// The text comes back translated.
SCLWString SCLReadTitle(SCLObjStream& stream);
