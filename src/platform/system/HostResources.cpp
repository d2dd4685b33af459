// The C functions through which a host adds its own resource files.
#include "platform/system/Files.h"
#include "platform/system/Resources.h"
#include "tessaryui/toolbox.h"

using namespace platform;

int32_t ToolboxOpenResourceFile(const char* path) {
  FSRef file;
  ResFileRefNum opened = kNoResFile;
  if (!path || FSPathMakeRef(path, file) != kNoErr ||
      FSOpenResourceFile(file, Fork::kData, kReadPermission, opened) != kNoErr) {
    return kNoResFile;
  }
  return opened;
}

void ToolboxCloseResourceFile(int32_t file) {
  if (file != kNoResFile) CloseResFile(file);
}
