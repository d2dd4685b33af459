// The encodings of the values that a stream holds.
#include <algorithm>
#include <bit>

#include "foundation/streams/SCLStream.h"
#include "foundation/text/SCLString.h"
#include "platform/ByteOrder.h"
#include "platform/system/Memory.h"

// Turns typed values into the bytes of a stream and back. Numbers go out big-endian through
// WriteData and come back through Take, and points, sizes, rectangles and colours are sequences of
// such numbers. The bytes do not tell a value's type, so a reader must make the matching calls in
// the order of the writes. Strings, handles and nested streams put a byte count in front, except
// in WriteString.
void SCLStream::WriteLong(int32_t value) { WriteULong(static_cast<uint32_t>(value)); }

int32_t SCLStream::ReadLong() { return static_cast<int32_t>(ReadULong()); }

void SCLStream::WriteULong(uint32_t value) {
  const auto stored = platform::BigEndianBytes(value);
  WriteData(stored.data(), stored.size());
}

uint32_t SCLStream::ReadULong() {
  return static_cast<uint32_t>(platform::ReadBigEndian(Take(sizeof(uint32_t))));
}

void SCLStream::WriteShort(int16_t value) {
  const auto stored = platform::BigEndianBytes(value);
  WriteData(stored.data(), stored.size());
}

int16_t SCLStream::ReadShort() {
  return static_cast<int16_t>(platform::ReadBigEndian(Take(sizeof(int16_t))));
}

void SCLStream::WriteByte(uint8_t value) { WriteData(&value, sizeof(value)); }

uint8_t SCLStream::ReadByte() { return static_cast<uint8_t>(platform::ReadBigEndian(Take(1))); }

void SCLStream::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

bool SCLStream::ReadBool() { return ReadByte() != 0; }

// Stores the bit pattern rather than a converted number, so the exact value survives: 1.0f is
// 0x3F800000 and goes out as 3F 80 00 00.
void SCLStream::WriteFloat(float value) { WriteULong(std::bit_cast<uint32_t>(value)); }

float SCLStream::ReadFloat() { return std::bit_cast<float>(ReadULong()); }

void SCLStream::WritePoint(SCLPoint point) {
  WriteFloat(point.x);
  WriteFloat(point.y);
}

// Braced initialisers run from left to right, so x is read before y, as WritePoint stored them.
// Plain function arguments would have no such fixed order.
SCLPoint SCLStream::ReadPoint() { return {.x = ReadFloat(), .y = ReadFloat()}; }

void SCLStream::WriteSize(SCLSize size) {
  WriteFloat(size.width);
  WriteFloat(size.height);
}

SCLSize SCLStream::ReadSize() { return {.width = ReadFloat(), .height = ReadFloat()}; }

void SCLStream::WriteRect(const SCLRect& rect) {
  WritePoint(rect.Origin());
  WriteSize(rect.Size());
}

SCLRect SCLStream::ReadRect() {
  return {.x = ReadFloat(), .y = ReadFloat(), .width = ReadFloat(), .height = ReadFloat()};
}

void SCLStream::WriteQDRect(const platform::Rect& rect) {
  for (const int16_t edge : {rect.top, rect.left, rect.bottom, rect.right}) WriteShort(edge);
}

platform::Rect SCLStream::ReadQDRect() {
  return {.top = ReadShort(), .left = ReadShort(), .bottom = ReadShort(), .right = ReadShort()};
}

void SCLStream::WriteRGBColor(const platform::RGBColor& color) {
  for (const uint16_t component : {color.red, color.green, color.blue}) {
    // The cast keeps the 16 bits: 0xFFFF passes as -1, is stored as FF FF, and ReadRGBColor casts
    // it back to 0xFFFF.
    WriteShort(static_cast<int16_t>(component));
  }
}

platform::RGBColor SCLStream::ReadRGBColor() {
  const auto component = [this] { return static_cast<uint16_t>(ReadShort()); };
  return {.red = component(), .green = component(), .blue = component()};
}

int32_t SCLStream::ReadCount(int32_t element_size) {
  const int32_t stored = ReadLong();
  // The limit is the number of whole elements that can still follow; a size below 1 counts as 1,
  // to avoid dividing by zero. With 10 bytes left and elements of 4, a stored 5 becomes 2, and a
  // stored -1 becomes 0. Both mark the stream as damaged.
  const int32_t count = std::clamp(stored, 0, GetRemaining() / std::max(element_size, 1));
  if (count != stored) MarkDamaged();
  return count;
}

void SCLStream::WriteCString(std::string_view text) {
  // Without a null in the text, find answers npos and min picks the full size. The stored count
  // includes the terminator: "abc" goes out as 4, then a, b, c and 0.
  const auto length = static_cast<int32_t>(std::min(text.find('\0'), text.size()));
  WriteLong(length + 1);
  WriteData(text.data(), length);
  WriteByte(0);
}

std::string SCLStream::ReadCString() {
  const std::string_view field = Take(ReadCount());
  return std::string(field.substr(0, field.find('\0')));
}

void SCLStream::ReadCString(std::span<char> buffer) {
  const std::string text = ReadCString();
  // An empty buffer still consumes the field. One char is kept for the terminator, so a buffer of
  // 4 gets "abc" from "abcdef".
  if (!buffer.empty()) buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

// Adds neither count nor terminator, so the reader must know the length some other way.
void SCLStream::WriteString(const SCLString& text) {
  WriteData(text.GetCString(), text.GetLength());
}

void SCLStream::WriteHandle(platform::Handle handle, size_t element_size, SCLSwapFunction swap) {
  const std::span<const uint8_t> bytes = platform::GetHandleBytes(handle);
  const auto count = static_cast<int32_t>(bytes.size());
  WriteLong(count);
  WriteBytes(bytes.data(), count, element_size, swap);
}

platform::Handle SCLStream::ReadHandle(size_t element_size, SCLSwapFunction swap) {
  const int32_t count = ReadCount();
  const platform::Handle handle = platform::NewHandle(count);
  if (handle) {
    ReadBytes(*handle, count, element_size, swap);
  } else {
    // The bytes of the handle have not been read here, so the position no longer fits what follows
    // in the stream.
    Abandon();
  }
  return handle;
}

SCLStream& SCLStream::operator<<(int32_t value) {
  WriteLong(value);
  return *this;
}

SCLStream& SCLStream::operator<<(uint32_t value) {
  WriteULong(value);
  return *this;
}

SCLStream& SCLStream::operator<<(SCLPoint value) {
  WritePoint(value);
  return *this;
}

SCLStream& SCLStream::operator<<(SCLSize value) {
  WriteSize(value);
  return *this;
}

SCLStream& SCLStream::operator>>(int32_t& value) {
  value = ReadLong();
  return *this;
}

SCLStream& SCLStream::operator>>(uint32_t& value) {
  value = ReadULong();
  return *this;
}

SCLStream& SCLStream::operator>>(SCLPoint& value) {
  value = ReadPoint();
  return *this;
}

SCLStream& SCLStream::operator>>(SCLSize& value) {
  value = ReadSize();
  return *this;
}

void SCLStreamPutStream(const SCLStream& source, SCLStream& destination) {
  destination.WriteLong(source.GetSize());
  destination.WriteData(source.GetData(), source.GetSize());
}

void SCLStreamGetStream(std::unique_ptr<SCLStream>& destination, SCLStream& source) {
  const int32_t count = source.ReadCount();
  SCLResetBufferedStream(destination);
  // GetCurrentPtr does not move the source, so the Skip below has to step over the copied bytes.
  destination->WriteData(source.GetCurrentPtr(), count);
  destination->Rewind();
  source.Skip(count);
}

std::optional<std::string> SCLStreamGetStreamBytes(SCLStream& source) {
  if (source.GetRemaining() < 4) return std::nullopt;
  const int32_t length = source.ReadLong();
  // Unlike ReadCount, refuses a bad length instead of clamping it: 10 with 6 bytes left gives
  // nullopt, with the count already consumed. A length of 0 gives an empty string, not nullopt.
  if (length < 0 || length > source.GetRemaining()) return std::nullopt;
  std::string bytes(static_cast<size_t>(length), '\0');
  source.ReadData(bytes.data(), length);
  return bytes;
}
