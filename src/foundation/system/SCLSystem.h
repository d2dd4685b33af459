// What the system is and offers, the theme switches, and the system log.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

// Asks the system about each feature that the class library knows of, and keeps the answers.
void SCLProbeSystemFeatures();
// The kept answer; nothing for a feature that is missing or has not been probed.
std::optional<int32_t> SCLGetSystemFeature(OSType selector);

// In binary-coded decimal, as the system answered the first time.
int32_t SCLGetSystemVersion();
// Empty when the system does not say.
SCLWString SCLGetSystemBuildVersion();

// Whether everything is drawn by the theme. Setting it redraws all windows.
void SCLSetPureTheme(bool pure);
bool SCLIsPureTheme();

// Switches themed drawing on or off altogether.
void SCLSetThemedDrawing(bool enabled);
// 0 without themed drawing, 1 with a theme that tells no version, and else 2.
int32_t SCLGetAppearanceLevel();

// Always four characters, the most significant byte first.
SCLString SCLOSTypeToString(OSType code);

// These write a debugging message to the system log, under the application's name.
bool SCLSysLogString(std::string_view text);
bool SCLSysLogWString(const SCLWString& text);

template <class... Arguments>
bool SCLSysLog(std::string_view format, const Arguments&... arguments) {
  return SCLSysLogString(SCLFormat(format, arguments...));
}
