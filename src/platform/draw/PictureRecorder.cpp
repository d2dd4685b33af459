/*
 * Writes drawing operations as big-endian bytes behind a header that the constructor puts out.
 * Each Add function calls Begin for the code and the covered boxes, then writes its own fields.
 * The fields carry no names, so PicturePlayer must read them in the same order and widths; change
 * both together.
 */
#include "platform/draw/PictureRecorder.h"

#include <bit>

namespace platform::internal {

PictureRecorder::PictureRecorder(const Rect& frame, const Box& area) : area_(area) {
  out_.Write(kPictureSignature);
  out_.Write(kPictureVersion);
  for (const int16_t edge : {frame.top, frame.left, frame.bottom, frame.right}) out_.Write(edge);
}

template <typename Coordinate>
void PictureRecorder::WriteBox(const Box& box) {
  // With the area's corner at (100, 50), a box from (110, 60) to (120, 80) is stored as 10, 10,
  // 20, 30.
  const Box moved = Offset(box, -area_.x1, -area_.y1);
  for (const int edge : {moved.x1, moved.y1, moved.x2, moved.y2}) {
    out_.Write(static_cast<Coordinate>(edge));
  }
}

void PictureRecorder::AddFill(const Region& area, const Ink& ink) {
  Begin(PictureOperation::kFill, area);
  out_.WriteBytes(ink.pattern.bits.rows);
  out_.WriteBlock(ink.pattern.tile.ToPNG());
  out_.Write(ink.mode);
  out_.Write(ink.fore);
  out_.Write(ink.back);
}

void PictureRecorder::AddBitmap(const Region& area, const Bitmap& bitmap, const Box& destination,
                                Blend blend) {
  Begin(PictureOperation::kBitmap, area);
  // The destination may stick out of the area on any side, so its edges need a sign and more range
  // than the covered boxes.
  WriteBox<int32_t>(destination);
  out_.Write(static_cast<uint8_t>(blend));
  out_.WriteBlock(bitmap.ToPNG());
}

void PictureRecorder::AddText(const Region& area, const TextRun& run) {
  Begin(PictureOperation::kText, area);
  WriteString(run.text);
  WriteString(run.font);
  WriteFloat(run.size);
  WriteFloat(run.x - static_cast<float>(area_.x1));
  WriteFloat(run.baseline - static_cast<float>(area_.y1));
  WriteFloat(run.width);
  out_.Write(run.color);
  WriteFloat(run.alpha);
  out_.Write(static_cast<uint8_t>(run.is_underlined));
}

void PictureRecorder::Begin(PictureOperation operation, const Region& area) {
  out_.Write(static_cast<uint8_t>(operation));
  out_.Write(static_cast<uint32_t>(area.Boxes().size()));
  // Covered boxes lie within the area, so no edge is negative, and a frame with 16-bit edges is at
  // most 65535 wide.
  for (const Box& box : area.Boxes()) WriteBox<uint16_t>(box);
}

void PictureRecorder::WriteFloat(float value) { out_.Write(std::bit_cast<uint32_t>(value)); }

void PictureRecorder::WriteString(const std::string& text) {
  out_.WriteBlock({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace platform::internal
