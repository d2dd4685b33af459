// Makes the bytes of image resources. The forms are our own, and all but the pattern keep alpha.
#pragma once

#include <span>
#include <vector>

#include "platform/Types.h"
#include "platform/draw/Images.h"

namespace platform {

// 'cicn', for GetCIcon.
std::vector<uint8_t> EncodeColorIcon(const CGImage* image);
// 'crsr', for GetCCursor.
std::vector<uint8_t> EncodeColorCursor(const CGImage* image, Point hot_spot);
// 'ppat', for GetPixPat. What is transparent becomes white.
std::vector<uint8_t> EncodePixPat(const CGImage* tile);
// 'PICT', for GetPicture: a picture whose frame is the image's size.
std::vector<uint8_t> EncodePicture(const CGImage* image);
// 'icns', for GetIconRefFromIconFamily: the same icon at several sizes.
std::vector<uint8_t> EncodeIconFamily(std::span<const CGImageRef> images);

}  // namespace platform
