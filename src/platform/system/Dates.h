// Dates, counted in seconds from the start of 1904.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>

namespace platform {

// From the start of 1904 to that of 1970, where the system's clock starts.
inline constexpr int64_t kSecondsFrom1904To1970 = 2'082'844'800;

// A moment in universal time: 48 bits of seconds, and a fraction in 65,536ths of a second.
struct UTCDateTime {
  uint16_t high_seconds = 0;
  uint32_t low_seconds = 0;
  uint16_t fraction = 0;

  friend constexpr auto operator<=>(const UTCDateTime&, const UTCDateTime&) = default;
};

UTCDateTime GetUTCDateTime();

// The present local time.
uint32_t GetDateTime();

// Nothing when the result is out of range.
std::optional<uint32_t> ConvertUTCToLocalTime(const UTCDateTime& date);
std::optional<UTCDateTime> ConvertLocalTimeToUTC(uint32_t local_seconds);

// Moments before 1904 give its start.
UTCDateTime UTCDateTimeFromTimespec(const timespec& time);
timespec TimespecFromUTCDateTime(const UTCDateTime& date);

}  // namespace platform
