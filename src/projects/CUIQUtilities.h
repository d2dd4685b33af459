// The helpers of the framework's dialogs. This header brings in all of them, and itself declares
// those for times and texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "client/gen/FileSpecPlus.h"
#include "foundation/text/SCLWString.h"
#include "projects/CUIQAssets.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQSettings.h"
#include "projects/CUIQShortcuts.h"
#include "projects/CUIQWindows.h"

namespace CUIQUtilities {

// A reading of the event loop's clock.
using AbsoluteTime = std::chrono::nanoseconds;

AbsoluteTime GetUpTime();
inline void SetToUpTime(AbsoluteTime& time) { time = GetUpTime(); }
inline void ClearAbsoluteTime(AbsoluteTime& time) { time = {}; }
inline void CopyAbsoluteTime(AbsoluteTime from, AbsoluteTime& to) { to = from; }
inline void AddToAbsoluteTime(AbsoluteTime& time, std::chrono::milliseconds span) { time += span; }
inline bool IsLaterTime(AbsoluteTime a, AbsoluteTime b) { return a > b; }
// Whether more than `duration` has passed since `start`.
bool HasTimeElapsed(AbsoluteTime start, std::chrono::milliseconds duration);

SCLWString MakeSCLWString(const ostrel::ktl::gen::String<char16_t>& text);
// The number in that part of the text, or 0. With kToEndOfText it is that of the whole text,
// whatever the start.
int32_t ParseInt(const SCLWString& text, int32_t start, int32_t count);
// Plain digits, without grouping.
SCLWString FormatUInt64(uint64_t value);
// Negative, zero or positive, by bytes with ASCII letters in lower case.
int32_t CompareNoCase(std::string_view a, std::string_view b);
// What follows the last delimiter; empty when there is none.
SCLWString GetLeafName(const ostrel::ktl::gen::FileSpecPlus<char16_t>& path);

}  // namespace CUIQUtilities
