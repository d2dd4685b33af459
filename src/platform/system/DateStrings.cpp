/*
 * Turns a count of local seconds since 1904 into a date text, opening an ICU formatter for each
 * call and answering an empty string when that fails.
 */
#include "platform/system/DateStrings.h"

#include <unicode/udat.h>

#include "platform/system/Dates.h"
#include "platform/system/ICUSupport.h"
#include "platform/system/Locales.h"

namespace platform {
namespace {

constexpr size_t kUsualLength = 64;

void CloseFormat(UDateFormat* format) { ICU_I18N(udat_close)(format); }

}  // namespace

std::u16string DateString(uint32_t local_seconds, DateForm form) {
  // The time is local already, so it is formatted in a zone without an offset.
  UErrorCode status = U_ZERO_ERROR;
  const internal::ICUOwned<UDateFormat, CloseFormat> format(ICU_I18N(udat_open)(
      UDAT_NONE, form == DateForm::kLong ? UDAT_FULL : UDAT_SHORT,
      GetUserLocale(LocaleCategory::kDates).c_str(), u"UTC", -1, nullptr, 0, &status));
  if (U_FAILURE(status)) return {};

  // The constant is signed and 64 bits wide, so a time before 1970 becomes negative instead of
  // wrapping: 0 gives -2,082,844,800,000, the start of 1904.
  const UDate milliseconds =
      static_cast<UDate>(local_seconds - kSecondsFrom1904To1970) * U_MILLIS_PER_SECOND;
  const auto write = [&](char16_t* out, int32_t room, UErrorCode* result) {
    return ICU_I18N(udat_format)(format.get(), milliseconds, out, room, nullptr, result);
  };
  return internal::FillICUString<char16_t>(kUsualLength, write).value_or(u"");
}

}  // namespace platform
