#pragma once

#include "app/windows/SCLAlertWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLFailure.h"
#include "graphics/draw/SCLCursor.h"

// Does the work under the watch cursor, and answers whether it ended without an SCLFail. A system
// error that nobody has reported yet is shown after the localised text.
template <typename Work>
bool TryOrTellUser(const char* failure_text, const Work& work) {
  SCLFailureScope failure;
  try {
    const WatchCursorScope busy;
    work();
    return true;
  } catch (platform::OSErr code) {
    if (failure.kind == SCLErrorKind::kSystem && !failure.reported) {
      SCLAlertWindow::OSErrorAlert(LocalizeZString(SCLString(failure_text)), code);
    }
    return false;
  }
}
