/*
 * Converts between the system's clock, UTCDateTime and 32-bit local seconds. The conversions meet
 * in counts from 1970, where the C library's time zone rules supply the offset between local and
 * universal time.
 */
#include "platform/system/Dates.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int64_t kMaxSeconds = (int64_t{1} << 48) - 1;
constexpr int64_t kNanoseconds = 1'000'000'000;
constexpr int64_t kFractions = 65'536;

}  // namespace

UTCDateTime GetUTCDateTime() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return UTCDateTimeFromTimespec(now);
}

uint32_t GetDateTime() { return ConvertUTCToLocalTime(GetUTCDateTime()).value_or(UINT32_MAX); }

std::optional<uint32_t> ConvertUTCToLocalTime(const UTCDateTime& date) {
  const time_t time = TimespecFromUTCDateTime(date).tv_sec;
  tm local;
  // localtime_r need not read the TZ setting by itself.
  tzset();
  if (!localtime_r(&time, &local)) return std::nullopt;
  const int64_t seconds = time + local.tm_gmtoff + kSecondsFrom1904To1970;
  if (seconds < 0 || seconds > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(seconds);
}

std::optional<UTCDateTime> ConvertLocalTimeToUTC(uint32_t local_seconds) {
  const time_t wall_clock = local_seconds - kSecondsFrom1904To1970;
  tm local;
  gmtime_r(&wall_clock, &local);
  // The fields hold the wall clock as it stands, and -1 leaves it to mktime to work out whether
  // summer time applies then.
  local.tm_isdst = -1;
  const time_t time = mktime(&local);
  if (time < -kSecondsFrom1904To1970) return std::nullopt;
  return UTCDateTimeFromTimespec({time, 0});
}

UTCDateTime UTCDateTimeFromTimespec(const timespec& time) {
  if (time.tv_sec < -kSecondsFrom1904To1970) return {};
  // Limited before the sum, so that the addition cannot overflow.
  const int64_t seconds =
      std::min<int64_t>(time.tv_sec, kMaxSeconds - kSecondsFrom1904To1970) + kSecondsFrom1904To1970;
  return {static_cast<uint16_t>(seconds >> 32), static_cast<uint32_t>(seconds),
          static_cast<uint16_t>(time.tv_nsec * kFractions / kNanoseconds)};
}

// A fraction of 1 is 15,258.8 ns: as 15,259 it comes back as 1, while 15,258 would come back as 0.
timespec TimespecFromUTCDateTime(const UTCDateTime& date) {
  const int64_t seconds = int64_t{date.high_seconds} << 32 | date.low_seconds;
  // Rounded up, so that the way back, which rounds down, gives the same fraction.
  const int64_t nanoseconds = (date.fraction * kNanoseconds + kFractions - 1) / kFractions;
  return {seconds - kSecondsFrom1904To1970, nanoseconds};
}

}  // namespace platform
