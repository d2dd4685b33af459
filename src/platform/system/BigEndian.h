// Reading and writing big-endian blocks of bytes in sequence, for the platform's own file formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ByteOrder.h"

namespace platform::internal {

// Writes in sequence.
class BigEndianWriter {
 public:
  template <typename Integer>
  void Write(Integer value) {
    AppendBigEndian(bytes_, static_cast<uint64_t>(value), sizeof(Integer));
  }
  void WriteBytes(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  // A 32-bit length, then the bytes.
  void WriteBlock(std::span<const uint8_t> bytes) {
    Write(static_cast<uint32_t>(bytes.size()));
    WriteBytes(bytes);
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads in sequence. Once a read has passed the end, all give nothing and Failed is true.
class BigEndianReader {
 public:
  explicit BigEndianReader(std::span<const uint8_t> bytes, size_t offset = 0) : rest_(bytes) {
    Take(offset);
  }

  std::span<const uint8_t> Take(size_t count) {
    if (count > rest_.size()) failed_ = true;
    if (failed_) return {};
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <typename Integer>
  Integer Read(size_t width = sizeof(Integer)) {
    return static_cast<Integer>(ReadBigEndian(Take(width)));
  }

  // A 32-bit length, then the bytes.
  std::span<const uint8_t> TakeBlock() { return Take(Read<uint32_t>()); }

  bool Failed() const { return failed_; }
  bool HasMore() const { return !failed_ && !rest_.empty(); }

 private:
  std::span<const uint8_t> rest_;
  bool failed_ = false;
};

}  // namespace platform::internal
