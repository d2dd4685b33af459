#include "foundation/system/SCLByteOrder.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace {

constexpr size_t kShort = sizeof(int16_t);
constexpr size_t kLong = sizeof(int32_t);

void SwapFields(void* element, size_t size, std::initializer_list<size_t> field_sizes) {
  if (size < std::reduce(field_sizes.begin(), field_sizes.end())) return;
  auto* field = static_cast<std::byte*>(element);
  for (const size_t field_size : field_sizes) {
    std::reverse(field, field + field_size);
    field += field_size;
  }
}

}  // namespace

void SCLSwap16InPlace(void* value) { SCLSwapShort(value, kShort); }

void SCLSwap32InPlace(void* value) { SCLSwapLong(value, kLong); }

void SCLSwapShort(void* element, size_t size) { SwapFields(element, size, {kShort}); }

void SCLSwapLong(void* element, size_t size) { SwapFields(element, size, {kLong}); }

void SCLSwapTwoLongs(void* element, size_t size) { SwapFields(element, size, {kLong, kLong}); }

void SCLSwapTwoLongsAndShort(void* element, size_t size) {
  SwapFields(element, size, {kLong, kLong, kShort});
}

void SCLSwapElements(std::span<std::byte> bytes, size_t element_size, SCLSwapFunction swap) {
  if (!swap || element_size == 0) return;
  for (; bytes.size() >= element_size; bytes = bytes.subspan(element_size)) {
    swap(bytes.data(), element_size);
  }
}
