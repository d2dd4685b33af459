/*
 * Keeps one current cursor for the whole program and sends each change to the display if one is
 * open. Without a display the cursor is only stored, and GetDisplay hands it over on opening one.
 * Setting an equal cursor does nothing.
 */
#include "platform/windows/Cursors.h"

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

struct Pointer {
  Cursor cursor;
};

}  // namespace

void SetCursor(const Cursor& cursor) {
  Cursor& current = Global<Pointer, kKeptForEver>().cursor;
  if (cursor == current) return;
  current = cursor;
  if (display::Display* display = GetDisplayIfOpen()) {
    display->SetCursor(current);
    display->Flush();
  }
}

void InitCursor() { SetCursor(Cursor{}); }

OSErr QDSetNamedPixMapCursor(std::string_view name) {
  const Cursor* cursor = FindNamedPixMapCursor(name);
  if (!cursor) return kParamErr;
  SetCursor(*cursor);
  return kNoErr;
}

const Cursor& GetCurrentCursor() { return Global<Pointer, kKeptForEver>().cursor; }

}  // namespace platform
