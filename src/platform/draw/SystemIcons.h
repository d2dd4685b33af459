// The artwork of the system's own icons. For the platform layer only.
#pragma once

#include <string_view>

#include "platform/draw/Bitmap.h"

namespace platform::internal {

enum class SystemIcon {
  kDocument,
  kTextDocument,
  kImageDocument,
  kDrawingDocument,
  kLayoutDocument,
  kPDFDocument,
  kMediaDocument,
  kArchiveDocument,
  kFolder,
  kApplication,
  kDisk,
};

// Goes by the extension, whatever its case.
SystemIcon SystemIconForFileName(std::string_view name);

// A square of the given size, or of the largest that is drawn. The pixels are shared and kept.
Bitmap RenderSystemIcon(SystemIcon icon, int size);

}  // namespace platform::internal
