// Big-endian numbers and counted blocks, for the stored forms of images. For the platform layer
// only.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::internal {

class ByteEncoder {
 public:
  template <std::integral Integer>
  void Put(Integer value) {
    for (int shift = 8 * sizeof(Integer) - 8; shift >= 0; shift -= 8) {
      bytes_.push_back(static_cast<uint8_t>(value >> shift));
    }
  }
  void PutBytes(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  void PutBlock(std::span<const uint8_t> bytes) {
    Put(static_cast<uint32_t>(bytes.size()));
    PutBytes(bytes);
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reading past the end gives zeros and empty blocks, and makes ok() false for good.
class ByteDecoder {
 public:
  explicit ByteDecoder(std::span<const uint8_t> bytes) : rest_(bytes) {}

  template <std::integral Integer>
  Integer Get() {
    uint64_t value = 0;
    for (const uint8_t byte : GetBytes(sizeof(Integer))) value = value << 8 | byte;
    return static_cast<Integer>(value);
  }
  std::span<const uint8_t> GetBytes(size_t count) {
    ok_ = ok_ && count <= rest_.size();
    if (!ok_) return {};
    const std::span<const uint8_t> bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
  }
  std::span<const uint8_t> GetBlock() { return GetBytes(Get<uint32_t>()); }

  bool ok() const { return ok_; }
  bool HasMore() const { return ok_ && !rest_.empty(); }

 private:
  std::span<const uint8_t> rest_;
  bool ok_ = true;
};

}  // namespace platform::internal
