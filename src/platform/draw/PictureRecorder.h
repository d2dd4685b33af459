// The writing of pictures, and their stored form. For the platform layer only.
//
// A picture is kPictureSignature, a 16-bit version, the frame (top, left, bottom, right) and then
// operations to the end of the bytes. Each is its code, the area that it covers, and its own
// fields. Coordinates count from the frame's top left corner.
#pragma once

#include <vector>

#include "platform/draw/Rendering.h"
#include "platform/draw/TextRun.h"
#include "platform/system/BigEndian.h"

namespace platform::internal {

inline constexpr OSType kPictureSignature = FourCC("TPic");
inline constexpr uint16_t kPictureVersion = 1;

enum class PictureOperation : uint8_t { kFill = 1, kBitmap = 2, kText = 3 };

class PictureRecorder {
 public:
  // `area` is where the frame lies in the device coordinates that the operations come in.
  PictureRecorder(const Rect& frame, const Box& area);

  const Box& area() const { return area_; }
  const std::vector<uint8_t>& bytes() const { return out_.bytes(); }

  // Each area lies within area().
  void AddFill(const Region& area, const Ink& ink);
  void AddBitmap(const Region& area, const Bitmap& bitmap, const Box& destination, Blend blend);
  void AddText(const Region& area, const TextRun& run);

 private:
  void Begin(PictureOperation operation, const Region& area);
  template <typename Coordinate>
  void WriteBox(const Box& box);
  void WriteFloat(float value);
  void WriteString(const std::string& text);

  Box area_;
  BigEndianWriter out_;
};

}  // namespace platform::internal
