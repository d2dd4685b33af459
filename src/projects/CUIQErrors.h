// Turns statuses and error codes into texts and error windows.
//
// The windows need an open ResourceScope. Their title is the name of the client application, and
// may be empty. They are modal to the whole application, whichever window is their owner, and one
// whose module cannot be loaded is left out.
#pragma once

#include <cstdint>

#include "client/core/QStatus.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

namespace CUIQUtilities {

// Both are empty for a code that has no text.
SCLWString GetStatusCodeText(int32_t code);
SCLWString GetHTTPStatusText(int32_t code);

// The title of a window whose own is `pattern`: that with `title` for its "${1}", or the product's
// name when `title` is empty.
SCLWString MakeErrorWindowTitle(const SCLWString& pattern, const SCLWString& title);

void ShowErrorWindow(const SCLWString& title, const SCLWString& message, const SCLWString& detail,
                     platform::WindowRef owner);
// The code is the detail, unless it would tell the user nothing.
void ShowErrorWithCode(const SCLWString& title, const SCLWString& message, int32_t code,
                       platform::WindowRef owner);
// Adds the code's text to the message. `component` and `code` are a pair like the last error's;
// nothing is shown for one that means success or a cancel.
void ShowErrorForCode(const SCLWString& title, const SCLWString& message, int32_t component,
                      int32_t code, platform::WindowRef owner);
// Shows nothing for success. A single failure also becomes the last error.
void ShowStatusError(const SCLWString& title, const SCLWString& message,
                     const ostrel::q::QStatus& status, platform::WindowRef owner);
void ShowLastError(const SCLWString& title, const SCLWString& message, platform::WindowRef owner);

// Lists the statuses of the single items.
void ShowMultiStatusDialog(const SCLWString& title, const SCLWString& message,
                           const ostrel::q::QStatus& status, platform::WindowRef owner);
// The same with a sample of each status code, for proofreading their texts.
void ShowMultiStatusTest(const SCLWString& title, const SCLWString& message);

}  // namespace CUIQUtilities
