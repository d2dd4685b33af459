/*
 * Turns the event loop's clock into AbsoluteTime and the core's UTF-16 texts into the framework's
 * strings, and reads, formats and compares such texts.
 */
#include "projects/CUIQUtilities.h"

#include "client/strings/LocalizedString.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/windows/Timers.h"

namespace CUIQUtilities {

AbsoluteTime GetUpTime() {
  // The clock counts seconds as a double, so the cast cuts off what is finer than a nanosecond:
  // 1.5 becomes 1,500,000,000.
  const std::chrono::duration<double> seconds(platform::GetCurrentEventTime());
  return std::chrono::duration_cast<AbsoluteTime>(seconds);
}

bool HasTimeElapsed(AbsoluteTime start, std::chrono::milliseconds duration) {
  return IsLaterTime(GetUpTime(), start + duration);
}

SCLWString MakeSCLWString(const ostrel::ktl::gen::String<char16_t>& text) { return text.View(); }

int32_t ParseInt(const SCLWString& text, int32_t start, int32_t count) {
  return (count == kToEndOfText ? text : text.Mid(start, count)).ToLong();
}

SCLWString FormatUInt64(uint64_t value) { return ToDecimalString(value); }

int32_t CompareNoCase(std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b); }

SCLWString GetLeafName(const ostrel::ktl::gen::FileSpecPlus<char16_t>& path) {
  const SCLWString name = MakeSCLWString(path.GetFullName());
  const int32_t delimiter = name.Find(path.GetDelimiter(), kFindBackward);
  // The leaf starts one past the delimiter: with the last one at index 3, the text from index 4
  // on.
  return delimiter == kTextNotFound ? SCLWString() : name.Mid(delimiter + 1);
}

}  // namespace CUIQUtilities
