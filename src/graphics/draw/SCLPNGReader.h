#pragma once

#include <cstdint>

#include "foundation/system/SCLMemory.h"
#include "platform/draw/Images.h"

class SCLFileSpec;
class SCLString;
class SCLWString;

// Decodes a PNG file. The constructors throw SCLResourceException when no resource layer has the
// image, and SCLFileException when the file cannot be read or decoded.
class SCLPNGReader : public SCLBase {
 public:
  struct Info {
    int32_t width = 0;
    int32_t height = 0;
    int32_t component_count = 0;  // alpha apart
    int32_t bytes_per_row = 0;
  };

  // The name is that of an image of the resource layers, or else a path as SCLFileAcc takes it.
  SCLPNGReader(const SCLWString& name, bool from_resources);
  SCLPNGReader(const SCLString& name, bool from_resources);
  explicit SCLPNGReader(const SCLFileSpec& file);

  Info GetInfo() const;
  // Stays the reader's; retain it to keep it longer.
  platform::CGImageRef GetImage() const { return image_.get(); }

 private:
  platform::OwnedCGImage image_;
};
