#include "platform/draw/PictureRecorder.h"

#include <bit>

namespace platform::internal {

PictureRecorder::PictureRecorder(const Rect& frame, const Box& area) : area_(area) {
  out_.Put(kPictureSignature);
  out_.Put(kPictureVersion);
  for (const int16_t edge : {frame.top, frame.left, frame.bottom, frame.right}) out_.Put(edge);
}

template <typename Coordinate>
void PictureRecorder::PutBox(const Box& box) {
  const Box moved = Offset(box, -area_.x1, -area_.y1);
  for (const int edge : {moved.x1, moved.y1, moved.x2, moved.y2}) {
    out_.Put(static_cast<Coordinate>(edge));
  }
}

void PictureRecorder::AddFill(const Region& area, const Ink& ink) {
  Begin(PictureOperation::kFill, area);
  out_.PutBytes(ink.pattern.bits.rows);
  out_.PutBlock(ink.pattern.tile.ToPNG());
  out_.Put(ink.mode);
  out_.Put(ink.fore);
  out_.Put(ink.back);
}

void PictureRecorder::AddBitmap(const Region& area, const Bitmap& bitmap, const Box& destination,
                                Blend blend) {
  Begin(PictureOperation::kBitmap, area);
  PutBox<int32_t>(destination);
  out_.Put(static_cast<uint8_t>(blend));
  out_.PutBlock(bitmap.ToPNG());
}

void PictureRecorder::AddText(const Region& area, const TextRun& run) {
  Begin(PictureOperation::kText, area);
  PutString(run.text);
  PutString(run.font);
  PutFloat(run.size);
  PutFloat(run.x - static_cast<float>(area_.x1));
  PutFloat(run.baseline - static_cast<float>(area_.y1));
  PutFloat(run.width);
  out_.Put(run.color);
  PutFloat(run.alpha);
  out_.Put(static_cast<uint8_t>(run.is_underlined));
}

void PictureRecorder::Begin(PictureOperation operation, const Region& area) {
  out_.Put(static_cast<uint8_t>(operation));
  out_.Put(static_cast<uint32_t>(area.Boxes().size()));
  for (const Box& box : area.Boxes()) PutBox<uint16_t>(box);
}

void PictureRecorder::PutFloat(float value) { out_.Put(std::bit_cast<uint32_t>(value)); }

void PictureRecorder::PutString(const std::string& text) {
  out_.PutBlock({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace platform::internal
