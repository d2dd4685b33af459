// What the desktop shows of a file or folder.
#pragma once

#include <string>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Files.h"

namespace platform {

struct LSItemInfo {
  OSType type = 0;
  OSType creator = 0;
  // A bundle folder, or a file that may be executed.
  bool is_application = false;
};

OSErr LSCopyItemInfoForRef(const FSRef& ref, LSItemInfo& info);

// The item's name, made fit for display.
OSErr LSCopyDisplayNameForRef(const FSRef& ref, std::u16string& name);

}  // namespace platform
