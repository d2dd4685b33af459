#include "foundation/system/SCLScrap.h"

#include "foundation/streams/SCLBufferedStream.h"
#include "platform/windows/Scrap.h"

SCL_DEFINE_CLASS(SCLScrap);

platform::OSStatus SCLScrap::ClearScrap() { return platform::ClearCurrentScrap(); }

platform::OSStatus SCLScrap::PutScrapData(OSType flavor, const void* bytes, size_t size) {
  if (flavor == kUnicodeTextFlavor) flavor = platform::kScrapFlavorTypeUnicode;
  return platform::PutScrapFlavor(platform::GetCurrentScrap(), flavor,
                                  {static_cast<const uint8_t*>(bytes), size});
}

platform::OSStatus SCLScrap::PutScrapHandle(platform::Handle handle, OSType flavor) {
  const std::span<const uint8_t> bytes = platform::GetHandleBytes(handle);
  return PutScrapData(flavor, bytes.data(), bytes.size());
}

// The stream's handle may be larger than its content.
platform::OSStatus SCLScrap::PutScrapStream(const SCLStream& stream, OSType flavor) {
  const std::string_view bytes = stream.GetBytes();
  return PutScrapData(flavor, bytes.data(), bytes.size());
}

platform::UniqueHandle SCLScrap::GetScrapHandle(OSType flavor) {
  const auto data = platform::GetScrapFlavorData(platform::GetCurrentScrap(), flavor);
  return platform::UniqueHandle(data ? platform::PtrToHand(data->data(), data->size()) : nullptr);
}

std::unique_ptr<SCLStream> SCLScrap::GetScrapStream(OSType flavor) {
  platform::UniqueHandle handle = GetScrapHandle(flavor);
  if (!handle) return nullptr;
  auto stream = std::make_unique<SCLBufferedStream>();
  stream->AdoptHandle(handle.release());
  return stream;
}
