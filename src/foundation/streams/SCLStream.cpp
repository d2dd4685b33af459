// Opening, storing, and moving bytes. The typed values are in SCLStreamValues.cpp.
#include "foundation/streams/SCLStream.h"

#include <algorithm>
#include <utility>

#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLMemory.h"
#include "platform/system/Forks.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"

using platform::Handle;
using platform::kNoErr;
using platform::OSErr;

namespace {

constexpr std::string_view kResourceName = "SCLStreamData";

// Once detached, the handle no longer belongs to the resource file, so the stream can own and
// dispose of it. Null passes through.
Handle Detached(Handle resource) {
  if (resource) platform::DetachResource(resource);
  return resource;
}

std::span<const uint8_t> AsBytes(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The count is in bytes, not in elements.
void ConvertByteOrder(void* bytes, size_t count, size_t element_size, SCLSwapFunction swap) {
  if (!SCLStreamNeedsSwap()) return;
  SCLSwapElements({static_cast<std::byte*>(bytes), count}, element_size, swap);
}

OSErr ReadOpenDataFork(SCLFileAcc& file, Handle handle) {
  int64_t size = 0;
  if (const OSErr error = file.GetSize(size)) return error;
  auto count = static_cast<size_t>(size);
  if (const OSErr error = platform::SetHandleSize(handle, count)) return error;
  return count > 0 ? file.Read(*handle, count) : kNoErr;
}

// Once open, the file is closed whether or not the read worked.
OSErr ReadDataFork(SCLFileAcc& file, Handle handle) {
  if (const OSErr error = file.OpenWithMode(SCLFileAcc::kModeRead)) return error;
  const OSErr error = ReadOpenDataFork(file, handle);
  file.Close();
  return error;
}

}  // namespace

SCL_DEFINE_CLASS(SCLStream);

void SCLStream::Finalize() {
  Close();
  Inherited::Finalize();
}

void SCLStream::OpenNew(uint32_t version) {
  Open(Source::kNew, platform::NewHandle(0), Ownership::kOwned, version);
}

void SCLStream::OpenWithBytes(const void* bytes, int32_t count, uint32_t version) {
  Open(Source::kBytes, platform::PtrToHand(bytes, std::max(count, 0)), Ownership::kOwned, version);
}

OSErr SCLStream::OpenWithFile(SCLFileAcc& file, uint32_t version) {
  const Handle handle = platform::NewHandle(0);
  const OSErr error = ReadDataFork(file, handle);
  // A failed read may leave the handle already sized, so it is emptied before Open takes its size
  // from it. The stream is opened even then, and the error goes to the caller.
  if (error != kNoErr) platform::SetHandleSize(handle, 0);
  Open(Source::kFile, handle, Ownership::kOwned, version);
  return error;
}

void SCLStream::OpenWithHandle(Handle handle, uint32_t version) {
  Open(Source::kHandle, handle, Ownership::kBorrowed, version);
}

void SCLStream::OpenWithResource(OSType type, int16_t id, uint32_t version) {
  Open(Source::kResource, Detached(platform::GetResource(type, id)), Ownership::kOwned, version);
}

void SCLStream::OpenWithNamedResource(OSType type, std::string_view name, uint32_t version) {
  const Handle handle = Detached(platform::GetNamedResource(type, name));
  Open(Source::kResource, handle, Ownership::kOwned, version);
}

void SCLStream::OpenWithIndResource(OSType type, int16_t index, uint32_t version) {
  const Handle handle = Detached(platform::Get1IndResource(type, index));
  Open(Source::kIndexedResource, handle, Ownership::kOwned, version);
}

// Each way of opening ends here. The old data goes before the new fields are set, and DidOpen runs
// last because an override may already read or write, as SCLObjStream does with its format
// version.
void SCLStream::Open(Source source, Handle handle, Ownership ownership, uint32_t version) {
  // A stream that is opened on the handle that it owns must not lose it.
  if (handle && handle == handle_ && ownership_ == Ownership::kOwned) {
    // Marking the old hold as borrowed stops Close from disposing of the handle, and the new hold
    // becomes owned even if the caller asked for kBorrowed.
    ownership = std::exchange(ownership_, Ownership::kBorrowed);
  }
  Close();
  Inherited::Init();
  handle_ = handle;
  ownership_ = ownership;
  open_version_ = version;
  size_ = static_cast<int32_t>(platform::GetHandleSize(handle));
  DidOpen(source);
}

void SCLStream::Close() {
  // The hook runs while the handle and the damage mark still stand; SCLObjStream consults the mark
  // to decide which objects to keep.
  WillClose();
  if (ownership_ == Ownership::kOwned) platform::DisposeHandle(handle_);
  handle_ = nullptr;
  ownership_ = Ownership::kOwned;
  position_ = 0;
  size_ = 0;
  damaged_ = false;
}

OSErr SCLStream::WriteToResource(OSType type, int16_t id) const {
  // A copy of exactly size_ bytes is stored, since the stream's own handle may have spare room at
  // its end.
  platform::UniqueHandle data(platform::PtrToHand(GetData(), size_));
  if (!data) return platform::kMemFullErr;

  if (const Handle old = platform::Get1Resource(type, id)) {
    platform::RemoveResource(old);
    if (const OSErr error = platform::ResError()) return error;
    platform::DisposeHandle(old);
  }
  platform::AddResource(data.get(), type, id, kResourceName);
  if (const OSErr error = platform::ResError()) return error;
  platform::WriteResource(data.get());
  // The result is fetched before DetachResource, which sets ResError anew. Detaching then leaves
  // the copy to UniqueHandle, which disposes of it on return.
  const OSErr error = platform::ResError();
  platform::DetachResource(data.get());
  return error;
}

OSErr SCLStream::WriteToRefNum(int32_t ref_num) const {
  return platform::FSWriteFork(ref_num, AsBytes(GetBytes()));
}

OSErr SCLStream::WriteToFile(SCLFileAcc& file, OSType creator, OSType type) const {
  // Creating replaces what is there, so it is only for a file that is missing.
  const OSErr first_error = file.ReplaceData(AsBytes(GetBytes()));
  if (first_error != platform::kFileNotFoundErr) return first_error;
  if (const OSErr error = file.CreateWithCreatorAndType(creator, type)) return error;
  return file.ReplaceData(AsBytes(GetBytes()));
}

void SCLStream::SetSize(int32_t size) {
  const int32_t old_size = size_;
  if (!Resize(std::max(size, 0))) return;
  // The address is fetched after Resize, as growing may move the block. Going from 4 to 10 bytes
  // clears bytes 4 to 9.
  if (size_ > old_size) std::fill(GetData() + old_size, GetData() + size_, '\0');
  // Clamps again after shrinking: position 8 in a stream cut to 4 bytes becomes 4.
  SetPosition(position_);
}

// Takes 64 bits so that a position plus a count cannot overflow before the check: 2147483000 +
// 1000 is over INT32_MAX and is refused. On failure size_ stays as it was and the stream is
// marked. A stream without a handle first gets an empty one of its own.
bool SCLStream::Resize(int64_t size) {
  if (!handle_) {
    handle_ = platform::NewHandle(0);
    ownership_ = Ownership::kOwned;
  }
  if (!handle_ || size > INT32_MAX || !FitHandle(static_cast<int32_t>(size))) {
    MarkDamaged();
    return false;
  }
  size_ = static_cast<int32_t>(size);
  return true;
}

bool SCLStream::FitHandle(int32_t size) { return platform::SetHandleSize(handle_, size) == kNoErr; }

void SCLStream::SetPosition(int32_t position) { position_ = std::clamp(position, 0, size_); }

void SCLStream::Abandon() {
  MarkDamaged();
  position_ = size_;
}

// The view points into the handle, so it lasts only until the stream grows. Asking for 4 bytes
// when 3 remain gives nothing and also uses up those 3.
std::string_view SCLStream::Take(int32_t count) {
  if (count < 0 || count > GetRemaining()) {
    Abandon();
    return {};
  }
  const std::string_view bytes = GetBytes().substr(position_, count);
  position_ += count;
  return bytes;
}

void SCLStream::WriteBytes(const void* source, int32_t count, size_t element_size,
                           SCLSwapFunction swap) {
  if (count <= 0) return;
  // Writing inside the stream overwrites and keeps what follows; only the part beyond the end
  // makes it grow. At position 8 of 10, writing 4 bytes resizes to 12.
  if (count > GetRemaining() && !Resize(int64_t{position_} + count)) return;
  SCLMemCopy(source, GetCurrentPtr(), count);
  // The swap is done on the stream's copy, which leaves the caller's source untouched.
  ConvertByteOrder(GetCurrentPtr(), count, element_size, swap);
  position_ += count;
}

int32_t SCLStream::ReadBytes(void* destination, int32_t count, size_t element_size,
                             SCLSwapFunction swap) {
  // The mark is set here because the clamp below keeps Take from ever seeing too large a count.
  // Asked for 10 bytes with 6 left, this copies 6, marks the stream and returns 6; a negative
  // count copies none.
  if (count > GetRemaining()) MarkDamaged();
  const std::string_view bytes = Take(std::clamp(count, 0, GetRemaining()));
  SCLMemCopy(bytes.data(), destination, bytes.size());
  ConvertByteOrder(destination, bytes.size(), element_size, swap);
  return static_cast<int32_t>(bytes.size());
}
