#pragma once

// Helpers for the files that call ICU.
//
// ICU is opened when it is first called, since most programs show their first windows without it
// and loading it would cost them milliseconds and megabytes at start. Call it through these macros:
// `ICU_COMMON(u_strToUpper)(...)` for the common library, `ICU_I18N(ucol_open)(...)` for the
// international one (collation, dates and numbers). A missing ICU is fatal, as it would be to
// the loader.

#include <unicode/utypes.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/Global.h"

namespace platform::internal {

enum class ICULibrary { kCommon, kInternational };

// The function of that name, whose ICU version suffix is part of `name`. Never null.
void* FindICUFunction(ICULibrary library, const char* name);

#define TESSARY_ICU_STRING(name) #name
#define TESSARY_ICU_NAME(name) TESSARY_ICU_STRING(name)
#define TESSARY_ICU_FUNCTION(library, function)                                        \
  ([] {                                                                                \
    struct Found {                                                                     \
      decltype(&function) pointer = reinterpret_cast<decltype(&function)>(             \
          ::platform::internal::FindICUFunction(library, TESSARY_ICU_NAME(function))); \
    };                                                                                 \
    return ::platform::Global<Found, kKeptForEver>().pointer;                          \
  }())
#define ICU_COMMON(function) \
  TESSARY_ICU_FUNCTION(::platform::internal::ICULibrary::kCommon, function)
#define ICU_I18N(function) \
  TESSARY_ICU_FUNCTION(::platform::internal::ICULibrary::kInternational, function)

// Owns an ICU object, which `Close` gives back: `ICUOwned<UCollator, CloseCollator>`.
template <class Type, auto Close>
struct ICUCloser {
  void operator()(Type* object) const { Close(object); }
};
template <class Type, auto Close>
using ICUOwned = std::unique_ptr<Type, ICUCloser<Type, Close>>;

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
