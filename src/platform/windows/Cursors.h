// Showing a cursor. A change is seen at once, without a wait for events.
#pragma once

#include <string_view>

#include "platform/Errors.h"
#include "platform/draw/CursorImages.h"

namespace platform {

void SetCursor(const Cursor& cursor);
// Shows the arrow.
void InitCursor();
// Fails with kParamErr when no cursor has that name.
OSErr QDSetNamedPixMapCursor(std::string_view name);

const Cursor& GetCurrentCursor();

}  // namespace platform
