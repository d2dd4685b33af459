/*
 * Records what is drawn in the current port into a handle, and replays such a handle in a
 * rectangle. The recorders form a stack on the port: OpenPicture pushes one, and ClosePicture
 * takes the bytes of the last and pops it. For replay, ReadHeader leaves the reader at the first
 * operation, and PicturePlayer goes on from there, mapping coordinates from the frame to the
 * target. It stops at the end of the bytes, at an unknown code or at a failed read.
 */
#include "platform/draw/Pictures.h"

#include <algorithm>
#include <bit>

#include "platform/draw/PictureRecorder.h"
#include "platform/draw/Port.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"

namespace platform {
namespace {

using internal::BigEndianReader;
using internal::Bitmap;
using internal::Box;
using internal::PictureOperation;
using internal::Pixel;

// All zero when the bytes are not a picture.
Rect ReadHeader(BigEndianReader& in) {
  if (in.Read<OSType>() != internal::kPictureSignature) return {};
  if (in.Read<uint16_t>() != internal::kPictureVersion) return {};
  // Braces fix the order of the reads from left to right; arguments in parentheses would have no
  // set order.
  const Rect frame{in.Read<int16_t>(), in.Read<int16_t>(), in.Read<int16_t>(), in.Read<int16_t>()};
  // An empty frame counts as no picture, since replaying divides by its width and height.
  return in.Failed() || frame.IsEmpty() ? Rect{} : frame;
}

// Reads a picture's operations and carries each out on a port.
class PicturePlayer {
 public:
  PicturePlayer(BigEndianReader& in, const Rect& frame, Port& port, const Rect& rect)
      : in_(in),
        port_(port),
        frame_{0, 0, frame.Width(), frame.Height()},
        target_(port.ToDevice(rect)),
        drawable_(port.DrawableRegion() & Region(target_)) {}

  void Play() {
    // Nothing is decoded when the target lies wholly outside what the port can draw.
    while (!drawable_.IsEmpty() && in_.HasMore() && PlayOperation()) {
    }
  }

 private:
  bool PlayOperation() {
    const auto operation = static_cast<PictureOperation>(in_.Read<uint8_t>());
    const Region area = ReadArea();
    switch (operation) {
      case PictureOperation::kFill:
        return PlayFill(area);
      case PictureOperation::kBitmap:
        return PlayBitmap(area);
      case PictureOperation::kText:
        return PlayText(area);
    }
    // Operations do not store their length, so after an unknown code there is no telling where the
    // next one starts.
    return false;
  }

  bool PlayFill(const Region& area) {
    internal::Ink ink;
    for (uint8_t& row : ink.pattern.bits.rows) row = in_.Read<uint8_t>();
    ink.pattern.tile = Bitmap::FromPNG(in_.TakeBlock()).Transformed(internal::OverWhite);
    ink.mode = in_.Read<int16_t>();
    ink.fore = ReadColor();
    ink.back = ReadColor();
    // The fields are read even if the area is empty, because the next operation begins behind
    // them. A fill that breaks off is not drawn.
    if (!in_.Failed()) FillArea(port_, area, ink);
    return !in_.Failed();
  }

  bool PlayBitmap(const Region& area) {
    const Box destination = ReadBox<int32_t>();
    const auto blend = static_cast<internal::Blend>(in_.Read<uint8_t>());
    const std::span<const uint8_t> png = in_.TakeBlock();
    // The block has been taken from the reader already, so an operation outside the drawable area
    // can skip the cost of decoding its PNG.
    if (!area.IsEmpty()) PaintBitmap(port_, area, Bitmap::FromPNG(png), destination, blend);
    return !in_.Failed();
  }

  // The size follows the height and the run's width follows the width. A frame of 200 x 100 drawn
  // at 400 x 100 keeps size 12, while a width of 50 becomes 100 and an x of 10 lands 20 from the
  // target's left.
  bool PlayText(const Region& area) {
    const auto ratio = [](int a, int b) { return static_cast<float>(a) / static_cast<float>(b); };
    const float scale_x = ratio(internal::Width(target_), internal::Width(frame_));
    const float scale_y = ratio(internal::Height(target_), internal::Height(frame_));
    internal::TextRun run;
    run.text = ReadString();
    run.font = ReadString();
    run.size = ReadFloat() * scale_y;
    run.x = static_cast<float>(target_.x1) + ReadFloat() * scale_x;
    run.baseline = static_cast<float>(target_.y1) + ReadFloat() * scale_y;
    run.width = ReadFloat() * scale_x;
    run.color = ReadColor();
    run.alpha = ReadFloat();
    run.is_underlined = in_.Read<uint8_t>() != 0;
    if (!in_.Failed()) ShowTextRun(port_, area, run);
    return !in_.Failed();
  }

  Region ReadArea() {
    std::vector<Box> boxes;
    // The count comes from the picture's bytes, so no room is reserved for it, and a failed read
    // ends the loop however large it is.
    for (auto count = in_.Read<uint32_t>(); count > 0 && !in_.Failed(); --count) {
      boxes.push_back(ReadBox<uint16_t>());
    }
    return Region(boxes) & drawable_;
  }

  // A box keeps a pixel each way however much it shrinks, so that thin lines stay.
  template <typename Coordinate>
  Box ReadBox() {
    const Box stored{in_.Read<Coordinate>(), in_.Read<Coordinate>(), in_.Read<Coordinate>(),
                     in_.Read<Coordinate>()};
    Box box = internal::MapBox(stored, frame_, target_);
    // The near edges move first, as the far ones are derived from them. In a target that ends at
    // 10, a line mapped to 10 and 10 moves back to 9 and ends at 10.
    box.x1 = std::min(box.x1, target_.x2 - 1);
    box.y1 = std::min(box.y1, target_.y2 - 1);
    box.x2 = std::max(box.x2, box.x1 + 1);
    box.y2 = std::max(box.y2, box.y1 + 1);
    return box;
  }

  // Stored colours are made opaque; a text run has its alpha in a field of its own.
  Pixel ReadColor() { return in_.Read<Pixel>() | internal::kAlphaBits; }
  float ReadFloat() { return std::bit_cast<float>(in_.Read<uint32_t>()); }
  std::string ReadString() {
    const std::span<const uint8_t> bytes = in_.TakeBlock();
    return {bytes.begin(), bytes.end()};
  }

  BigEndianReader& in_;
  Port& port_;
  const Box frame_;
  // This must stay declared before drawable_, whose initialiser uses it.
  const Box target_;
  const Region drawable_;
};

}  // namespace

void OpenPicture(const Rect& frame) {
  Port& port = *GetPort();
  // The frame's place on the device is settled here, so a later change of the port's origin does
  // not move it.
  port.recorders.push_back(
      std::make_unique<internal::PictureRecorder>(frame, port.ToDevice(frame)));
}

PicHandle ClosePicture() {
  auto& recorders = GetPort()->recorders;
  if (recorders.empty()) return nullptr;
  // This refers to the recorder's own bytes, so the handle must be made before pop_back destroys
  // them.
  const std::vector<uint8_t>& bytes = recorders.back()->bytes();
  PicHandle picture = PtrToHand(bytes.data(), bytes.size());
  recorders.pop_back();
  return picture;
}

PicHandle GetPicture(int16_t id) { return GetResource(kPictureResourceType, id); }

void KillPicture(PicHandle picture) { DisposeHandle(picture); }

Rect GetPictureFrame(PicHandle picture) {
  BigEndianReader in(GetHandleBytes(picture));
  return ReadHeader(in);
}

void DrawPicture(PicHandle picture, const Rect& rect) {
  BigEndianReader in(GetHandleBytes(picture));
  const Rect frame = ReadHeader(in);
  if (!frame.IsEmpty()) PicturePlayer(in, frame, *GetPort(), rect).Play();
}

}  // namespace platform
