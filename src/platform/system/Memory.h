// Handles: resizable blocks of bytes with a stable identity.
//
// The bytes move only when their own handle is resized, so there is nothing to lock. Every call
// takes null as a handle without bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// Sizes travel through streams and files as signed 32-bit numbers.
inline constexpr size_t kMaxHandleSize = INT32_MAX;

// A new handle of zeroed bytes; size 0 is allowed. Null when memory is short.
Handle NewHandle(size_t size);

// A new handle with a copy of the bytes. Null when memory is short.
Handle PtrToHand(const void* bytes, size_t size);
Handle HandToHand(Handle handle);

// The handle of a resource stays its file's: detach it first.
void DisposeHandle(Handle handle);

size_t GetHandleSize(Handle handle);

// Added bytes are zero. Repeated growth takes linear time. A failure leaves the handle as it was.
OSErr SetHandleSize(Handle handle, size_t size);

// The handle's bytes, until it is next resized.
std::span<uint8_t> GetHandleBytes(Handle handle);

struct HandleDeleter {
  void operator()(Handle handle) const { DisposeHandle(handle); }
};

// An owned handle.
using UniqueHandle = std::unique_ptr<char*, HandleDeleter>;

}  // namespace platform
