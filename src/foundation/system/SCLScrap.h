#pragma once

#include <cstddef>
#include <memory>

#include "foundation/object/SCLObject.h"
#include "platform/Errors.h"
#include "platform/system/Memory.h"

class SCLStream;

// The clipboard. Putting adds a flavour to those that it holds, so a copy starts with ClearScrap.
class SCLScrap : public SCLObject {
  SCL_CLASS(SCLScrap, SCLObject);

 public:
  // Another name for platform::kScrapFlavorTypeUnicode, understood only when putting.
  static constexpr OSType kUnicodeTextFlavor = FourCC("UTXT");

  static platform::OSStatus ClearScrap();

  static platform::OSStatus PutScrapData(OSType flavor, const void* bytes, size_t size);
  static platform::OSStatus PutScrapHandle(platform::Handle handle, OSType flavor);
  static platform::OSStatus PutScrapStream(const SCLStream& stream, OSType flavor);

  // A copy of the flavour's data; null when the clipboard lacks it.
  static platform::UniqueHandle GetScrapHandle(OSType flavor);
  static std::unique_ptr<SCLStream> GetScrapStream(OSType flavor);
};
