// Streams and resources are big-endian, whatever the host is.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

constexpr bool SCLStreamNeedsSwap() { return std::endian::native != std::endian::big; }

constexpr uint16_t SCLSwap16(uint16_t value) { return __builtin_bswap16(value); }
constexpr uint32_t SCLSwap32(uint32_t value) { return __builtin_bswap32(value); }

// The address need not be aligned.
void SCLSwap16InPlace(void* value);
void SCLSwap32InPlace(void* value);

// Turns one element between the stream's byte order and the host's. The size may come from a
// stream, so a swap function must leave alone an element that is too small for it.
using SCLSwapFunction = void (*)(void* element, size_t size);

// Swap functions, named after the values that their element starts with.
void SCLSwapShort(void* element, size_t size);
void SCLSwapLong(void* element, size_t size);
void SCLSwapTwoLongs(void* element, size_t size);
void SCLSwapTwoLongsAndShort(void* element, size_t size);

// Hands each whole element of the bytes to the function. Does nothing without a function.
void SCLSwapElements(std::span<std::byte> bytes, size_t element_size, SCLSwapFunction swap);
