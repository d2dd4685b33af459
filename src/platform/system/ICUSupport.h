#pragma once

// Helpers for the files that call ICU.

#include <unicode/utypes.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform::internal {

inline int32_t ICULength(const auto& text) { return static_cast<int32_t>(text.size()); }

// Calls `fill(buffer, capacity, &status)`, which answers the length that it needs, and once more if
// `expected_length` was too small. Nothing when it fails.
template <class Char>
std::optional<std::basic_string<Char>> FillICUString(size_t expected_length, auto fill) {
  std::basic_string<Char> result(expected_length, Char{});
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = fill(result.data(), ICULength(result), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    result.resize(length);
    status = U_ZERO_ERROR;
    length = fill(result.data(), length, &status);
  }
  if (U_FAILURE(status)) return std::nullopt;
  result.resize(length);
  return result;
}

}  // namespace platform::internal
