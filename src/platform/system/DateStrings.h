// Dates as the user's locale writes them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class DateForm {
  kShort,  // 12/26/26
  kLong,   // Saturday, December 26, 2026
};

// `local_seconds` is local time, as GetDateTime answers it.
std::u16string DateString(uint32_t local_seconds, DateForm form);

}  // namespace platform
