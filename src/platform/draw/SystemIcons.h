// The artwork of the system's own icons. For the platform layer only.
#pragma once

#include <string_view>

#include "platform/Types.h"

namespace platform::internal {

class Bitmap;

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
  kStop,
  kNote,
  kCaution,
};

// Goes by the extension, whatever its case.
SystemIcon SystemIconForFileName(std::string_view name);

// A square of the given size, or of the largest that is drawn. The pixels are shared and kept.
Bitmap RenderSystemIcon(SystemIcon icon, int size);
// Draws it into a square of the current port.
void PlotSystemIcon(const Rect& square, SystemIcon icon);

}  // namespace platform::internal
