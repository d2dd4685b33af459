// The generic objects, in which texts and paths cross the C interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {
struct FSRef;
struct FSSpec;
}  // namespace platform

namespace ostrel::ktl::gen {

// An error container, a string or a file specification. A string is also an error container, and a
// file specification is also a string: that of its full path.
struct GenObject;

// How a path is written. Both kinds are POSIX paths.
enum PathKind : int32_t {
  kPathKindUTF8 = 1,
  kPathKindPOSIX = 3,
};

// What the bytes of an 8-bit string mean.
enum ByteEncoding : int32_t {
  kByteEncodingLocal = 0,
  kByteEncodingUTF8 = 1,
};

// The error number of a file specification whose item does not exist.
inline constexpr int32_t kGenErrorNotFound = 1602;

// A failure as a number. Generic objects throw it once throwing is turned on for them.
class CError {
 public:
  explicit CError(int32_t number) : number_(number) {}

  int32_t GetErrNo() const { return number_; }

 private:
  int32_t number_;
};

}  // namespace ostrel::ktl::gen
