#pragma once

#include <cstdint>

#include "foundation/streams/SCLStream.h"

// A stream for writing: its handle grows by doubling.
class SCLBufferedStream : public SCLStream {
  SCL_CLASS(SCLBufferedStream, SCLStream);

 public:
  // The object id after opening, except with bytes or a resource's index.
  static constexpr OSType kID = FourCC("BFSM");

  SCLBufferedStream() = default;

  // Works in a copy of the caller's handle.
  void OpenWithHandle(platform::Handle handle, uint32_t version = kDefaultVersion) override;

  // Works in the handle itself, which becomes the stream's.
  void AdoptHandle(platform::Handle handle, uint32_t version = kDefaultVersion);

  // The handle's size, or 0 while the size has not changed since opening.
  int32_t GetCapacity() const { return capacity_; }

 protected:
  void DidOpen(Source source) override;
  bool FitHandle(int32_t size) override;

 private:
  int32_t capacity_ = 0;
};
