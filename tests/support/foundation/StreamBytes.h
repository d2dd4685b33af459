// Spells out stream data by hand, so that tests need not trust the writers.
//
//   const std::string data = Long(20) + NewObject("SCLList") + "0000" + Long(0);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/streams/SCLStream.h"

namespace test {

inline std::string Byte(uint32_t value) { return std::string(1, static_cast<char>(value)); }
inline std::string Short(uint32_t value) { return Byte(value >> 8) + Byte(value); }
inline std::string Long(uint32_t value) { return Short(value >> 16) + Short(value); }

// The entries of an object stream. A new object's record must follow.
inline std::string NewObject(std::string_view class_name) {
  return Long(0) + Short(class_name.size()) + std::string(class_name) + Byte(0);
}
inline std::string BackReference(uint32_t number) { return Long(1) + Long(number); }
inline std::string NullObject() { return Long(2); }

inline void Open(SCLStream& stream, std::string_view bytes) {
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// A new stream holding what `write` writes into it, at its start.
inline std::unique_ptr<SCLStream> StreamWrittenBy(const std::function<void(SCLStream&)>& write) {
  auto stream = std::make_unique<SCLStream>();
  stream->OpenNew();
  write(*stream);
  stream->Rewind();
  return stream;
}

}  // namespace test
