// Numbers that stand for live objects where an address must not go: in Apple events and in drags.
#pragma once

#include <cstdint>

class SCLObject;

using SCLObjectToken = uint32_t;

// An object keeps its token for life, and no other object ever gets it. Null has the token 0.
SCLObjectToken SCLGetObjectToken(SCLObject* object);

// Null when the object has been deleted, or when no object ever had the token.
SCLObject* SCLResolveObjectToken(SCLObjectToken token);
