/*
 * Finds a PNG file and holds its decoded image. The constructors that take a name open the file
 * through FindFile and pass it to the one that takes a file, where decoding happens, so a
 * constructed reader always has an image for GetInfo to describe.
 */
#include "graphics/draw/SCLPNGReader.h"

#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/system/SCLException.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

namespace {

std::unique_ptr<SCLFileAcc> FindFile(const SCLWString& name, bool from_resources) {
  if (!from_resources) return std::make_unique<SCLFileAcc>(name.View(), SCLFileAcc::kModeRead);
  auto file = SCLResourceLayer::FindImageInAnyLayer(name);
  if (!file) throw SCLResourceException();
  return file;
}

std::unique_ptr<SCLFileAcc> FindFile(const SCLString& name, bool from_resources) {
  // Only the resource lookup needs the wide name; a path is passed on as it is.
  if (from_resources) return FindFile(SCLWString(name), true);
  return std::make_unique<SCLFileAcc>(name.View(), SCLFileAcc::kModeRead);
}

}  // namespace

// The opened file is a temporary that lasts until the delegated constructor returns, which is
// enough because only the image is kept.
SCLPNGReader::SCLPNGReader(const SCLWString& name, bool from_resources)
    : SCLPNGReader(*FindFile(name, from_resources)) {}

SCLPNGReader::SCLPNGReader(const SCLString& name, bool from_resources)
    : SCLPNGReader(*FindFile(name, from_resources)) {}

SCLPNGReader::SCLPNGReader(const SCLFileSpec& file)
    : image_(platform::CGImageCreateWithPNGFile(file.GetFileSystemPath())) {
  // Reading and decoding both fail as a null image, so both are reported with the same error code.
  if (!image_) throw SCLFileException(file.GetName(), platform::kFileNotFoundErr);
}

SCLPNGReader::Info SCLPNGReader::GetInfo() const {
  return {.width = platform::CGImageGetWidth(image_.get()),
          .height = platform::CGImageGetHeight(image_.get()),
          .component_count = platform::CGImageGetComponentCount(image_.get()),
          .bytes_per_row = platform::CGImageGetBytesPerRow(image_.get())};
}
