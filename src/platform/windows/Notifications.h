// The Notification Manager: how a program in the background asks for the user.
#pragma once

#include <string_view>

#include "platform/Errors.h"

namespace platform {

// Marks the program's windows and has the desktop show the text, if there is one and it can, until
// NMRemove. A program has one request; a new one takes the place of the old. Fails with
// kNoDisplayErr.
OSErr NMInstall(std::u16string_view text);
// Harmless when there is none.
void NMRemove();

}  // namespace platform
