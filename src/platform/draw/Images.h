// Counted, unchanging images with alpha.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

using CGImageRef = struct CGImage*;

// Each of these answers an image that the caller releases, or null when the data is missing,
// damaged or too large.
[[nodiscard]] CGImageRef CGImageCreateWithPNGData(std::span<const uint8_t> png);
[[nodiscard]] CGImageRef CGImageCreateWithPNGFile(const std::string& path);
// The pixels are premultiplied 0xAARRGGBB, row after row.
[[nodiscard]] CGImageRef CGImageCreate(int width, int height, std::span<const uint32_t> pixels);
// A copy of what a port shows now.
[[nodiscard]] CGImageRef CGImageCreateFromPort(GrafPtr port);

// Null is allowed.
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);

struct CGImageReleaser {
  void operator()(CGImageRef image) const { CGImageRelease(image); }
};
using OwnedCGImage = std::unique_ptr<CGImage, CGImageReleaser>;

int CGImageGetWidth(const CGImage* image);
int CGImageGetHeight(const CGImage* image);
int CGImageGetBytesPerRow(const CGImage* image);
// The colour components, alpha apart: 1 for an image made from a grey PNG, else 3.
int CGImageGetComponentCount(const CGImage* image);

std::vector<uint8_t> CGImageEncodePNG(const CGImage* image);

// Draws an image, scaled to a rectangle of the current port. Null draws nothing.
void DrawCGImage(const Rect& rect, const CGImage* image, float alpha = 1);

}  // namespace platform
