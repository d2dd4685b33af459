#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLByteOrder.h"
#include "foundation/system/SCLGeometry.h"
#include "platform/Errors.h"

class SCLFileAcc;

// A block of bytes in a handle, with a position at which values are read and written, big-endian.
//
// Reading never passes the end. A value that is cut off reads as zero, leaves the position at the
// end and marks the stream as damaged, so a reader may check once when it is done. A write for
// which there is no memory writes nothing and leaves the same mark.
class SCLStream : public SCLObject {
  SCL_CLASS(SCLStream, SCLObject);

 public:
  // The version that the class library opens its streams with. The stream only keeps the number.
  static constexpr uint32_t kDefaultVersion = 2;

  SCLStream() = default;

  void Finalize() override;

  // Opening takes the place of Init, and lets go of what the stream held before. A missing resource
  // gives a stream of size 0 without a handle, and a file that cannot be read an empty stream.
  void OpenNew(uint32_t version = kDefaultVersion);
  void OpenWithBytes(const void* bytes, int32_t count, uint32_t version = kDefaultVersion);
  platform::OSErr OpenWithFile(SCLFileAcc& file, uint32_t version = kDefaultVersion);
  void OpenWithResource(OSType type, int16_t id, uint32_t version = kDefaultVersion);
  void OpenWithNamedResource(OSType type, std::string_view name,
                             uint32_t version = kDefaultVersion);

  // Looks only in the current resource file. The index counts from 1.
  void OpenWithIndResource(OSType type, int16_t index, uint32_t version = kDefaultVersion);

  // Works in the caller's handle, which stays the caller's.
  virtual void OpenWithHandle(platform::Handle handle, uint32_t version = kDefaultVersion);

  uint32_t GetOpenVersion() const { return open_version_; }

  // These store exactly GetSize bytes. The resource goes into the current resource file and
  // replaces one of the same type and id. The file is created if it does not exist.
  platform::OSErr WriteToResource(OSType type, int16_t id) const;
  platform::OSErr WriteToRefNum(int32_t ref_num) const;
  platform::OSErr WriteToFile(SCLFileAcc& file, OSType creator, OSType type) const;

  // The handle stays the stream's, and may be larger than GetSize. Addresses are null without a
  // handle, and last until the stream grows.
  platform::Handle GetHandle() const { return handle_; }
  char* GetData() const { return handle_ ? *handle_ : nullptr; }
  char* GetCurrentPtr() const { return handle_ ? *handle_ + position_ : nullptr; }
  std::string_view GetBytes() const { return {GetData(), static_cast<size_t>(size_)}; }

  // The bytes of a handle never move by themselves, so locking only answers their address and
  // needs no undoing.
  char* LockData() const { return GetData(); }

  int32_t GetSize() const { return size_; }
  int32_t GetPosition() const { return position_; }
  int32_t GetRemaining() const { return size_ - position_; }
  bool IsAtEnd() const { return position_ >= size_; }

  // New bytes are zero. The position is kept within the size.
  void SetSize(int32_t size);

  // The position is clamped to 0..size.
  void SetPosition(int32_t position);
  virtual void Rewind() { SetPosition(0); }

  // Passes over bytes as if they had been read.
  void Skip(int32_t count) { Take(count); }

  // A reader that finds nonsense marks the stream too. Opening clears the mark.
  bool IsDamaged() const { return damaged_; }
  void MarkDamaged() { damaged_ = true; }

  // Marks the stream and goes to its end, for when there is no telling where the next value starts.
  void Abandon();

  // Raw bytes; `swap`, when given, turns each element to or from the stream's byte order. Reading
  // copies no more than remains, and answers how much that was.
  void WriteBytes(const void* source, int32_t count, size_t element_size, SCLSwapFunction swap);
  int32_t ReadBytes(void* destination, int32_t count, size_t element_size, SCLSwapFunction swap);
  void WriteData(const void* source, int32_t count) { WriteBytes(source, count, 1, nullptr); }
  int32_t ReadData(void* destination, int32_t count) {
    return ReadBytes(destination, count, 1, nullptr);
  }

  void WriteLong(int32_t value);
  void WriteULong(uint32_t value);  // also for four-character codes
  void WriteShort(int16_t value);
  void WriteByte(uint8_t value);
  void WriteBool(bool value);
  void WriteFloat(float value);
  void WritePoint(SCLPoint point);
  void WriteSize(SCLSize size);
  void WriteRect(const SCLRect& rect);
  void WriteQDRect(const platform::Rect& rect);
  void WriteRGBColor(const platform::RGBColor& color);

  // Mind that the arguments of one call are evaluated in no fixed order; in braces they are.
  int32_t ReadLong();
  uint32_t ReadULong();
  int16_t ReadShort();
  uint8_t ReadByte();
  bool ReadBool();
  float ReadFloat();
  SCLPoint ReadPoint();
  SCLSize ReadSize();
  SCLRect ReadRect();
  platform::Rect ReadQDRect();
  platform::RGBColor ReadRGBColor();

  // Reads a 32-bit count of elements that follow, each of at least `element_size` bytes, and limits
  // it to what the rest of the stream can hold. A negative count gives 0.
  int32_t ReadCount(int32_t element_size = 1);

  // A length that counts the NUL, the characters, and the NUL. Both readers pass the whole field;
  // the second cuts the text to fit the buffer, and always terminates it.
  void WriteCString(std::string_view text);
  std::string ReadCString();
  void ReadCString(std::span<char> buffer);

  // Only the characters.
  void WriteString(const SCLString& text);

  // A byte count and the bytes; null counts as empty. The handle that is read is the caller's.
  void WriteHandle(platform::Handle handle, size_t element_size = 1,
                   SCLSwapFunction swap = nullptr);
  [[nodiscard]] platform::Handle ReadHandle(size_t element_size = 1,
                                            SCLSwapFunction swap = nullptr);

  // The string classes add operators of their own: a count and the characters, without a NUL.
  SCLStream& operator<<(int32_t value);
  SCLStream& operator<<(uint32_t value);
  SCLStream& operator<<(SCLPoint point);
  SCLStream& operator<<(SCLSize size);
  SCLStream& operator>>(int32_t& value);
  SCLStream& operator>>(uint32_t& value);
  SCLStream& operator>>(SCLPoint& point);
  SCLStream& operator>>(SCLSize& size);

 protected:
  enum class Source { kNew, kBytes, kFile, kHandle, kResource, kIndexedResource };
  enum class Ownership { kOwned, kBorrowed };

  // What every way of opening ends in.
  void Open(Source source, platform::Handle handle, Ownership ownership, uint32_t version);

  // Runs before the stream lets go of its data, and after it has got new data.
  virtual void WillClose() {}
  virtual void DidOpen(Source /*source*/) {}

  // Makes the handle fit a stream of that size, and answers whether it could.
  virtual bool FitHandle(int32_t size);

  // Passes over the next bytes and answers them. When fewer remain, the answer is empty.
  std::string_view Take(int32_t count);

 private:
  void Close();
  bool Resize(int64_t size);

  platform::Handle handle_ = nullptr;
  Ownership ownership_ = Ownership::kOwned;
  uint32_t open_version_ = 0;
  int32_t position_ = 0;
  int32_t size_ = 0;
  bool damaged_ = false;
};

inline uint8_t SCLStreamGetByte(SCLStream& stream) { return stream.ReadByte(); }
inline int16_t SCLStreamGetShort(SCLStream& stream) { return stream.ReadShort(); }
inline int32_t SCLStreamGetLong(SCLStream& stream) { return stream.ReadLong(); }
inline uint32_t SCLStreamGetULong(SCLStream& stream) { return stream.ReadULong(); }
inline platform::Rect SCLStreamGetQDRect(SCLStream& stream) { return stream.ReadQDRect(); }
inline void SCLStreamPutBool(SCLStream& stream, bool value) { stream.WriteBool(value); }
inline void SCLStreamPutByte(SCLStream& stream, uint8_t value) { stream.WriteByte(value); }
inline void SCLStreamPutShort(SCLStream& stream, int16_t value) { stream.WriteShort(value); }
inline void SCLStreamPutLong(SCLStream& stream, int32_t value) { stream.WriteLong(value); }
inline void SCLStreamPutQDRect(SCLStream& stream, const platform::Rect& rect) {
  stream.WriteQDRect(rect);
}

// Embeds one stream in another: its size, then all its bytes, whatever its position.
void SCLStreamPutStream(const SCLStream& source, SCLStream& destination);

// Reads an embedded stream into a buffered stream, which is left at its start.
void SCLStreamGetStream(std::unique_ptr<SCLStream>& destination, SCLStream& source);

// The bytes of an embedded stream, or nothing where the stream holds fewer than its size says.
std::optional<std::string> SCLStreamGetStreamBytes(SCLStream& source);

// Leaves an empty buffered stream in the pointer, using the present one if that is buffered.
void SCLResetBufferedStream(std::unique_ptr<SCLStream>& stream);
