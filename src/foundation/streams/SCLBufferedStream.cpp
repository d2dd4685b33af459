/*
 * Cuts down on handle resizes while a stream grows: when the base class asks FitHandle for room,
 * the request is rounded up to a power of two and remembered in capacity_, so later requests
 * within it return at once.
 */
#include "foundation/streams/SCLBufferedStream.h"

#include <algorithm>
#include <bit>

#include "platform/system/Memory.h"

SCL_DEFINE_CLASS(SCLBufferedStream);

void SCLBufferedStream::OpenWithHandle(platform::Handle handle, uint32_t version) {
  const platform::Handle copy = platform::HandToHand(handle);
  // A failed copy falls back to an empty handle of the stream's own, never to the caller's.
  AdoptHandle(copy ? copy : platform::NewHandle(0), version);
}

void SCLBufferedStream::AdoptHandle(platform::Handle handle, uint32_t version) {
  Open(Source::kHandle, handle, Ownership::kOwned, version);
}

void SCLBufferedStream::DidOpen(Source source) {
  capacity_ = 0;
  if (source != Source::kBytes && source != Source::kIndexedResource) SetID(kID);
}

bool SCLBufferedStream::FitHandle(int32_t size) {
  if (size <= capacity_) return true;
  // A request for 100 bytes gets 128.
  const auto capacity = static_cast<int32_t>(
      std::min(std::bit_ceil(static_cast<size_t>(size)), platform::kMaxHandleSize));
  if (!Inherited::FitHandle(capacity)) return false;
  capacity_ = capacity;
  return true;
}

void SCLResetBufferedStream(std::unique_ptr<SCLStream>& stream) {
  if (!stream || stream->GetID() != SCLBufferedStream::kID) {
    stream = std::make_unique<SCLBufferedStream>();
  }
  stream->OpenNew();
}
