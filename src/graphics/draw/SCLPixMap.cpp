/*
 * Owns an offscreen world, fills it from PNG images, directs drawing into it and works on its
 * pixels. Initialising, resizing and changing depth all end in CreateGWorld, which replaces the
 * world and loses its contents. BeginDrawing and EndDrawing swap the current port and draw object,
 * and Clone and ToPicture rely on them through DrawingScope. The pixel loops go through
 * LockedPixels, whose empty bounds for maps of other depths make them do nothing.
 */
#include "graphics/draw/SCLPixMap.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/system/SCLException.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLMemory.h"
#include "graphics/draw/SCLPNGReader.h"
#include "platform/system/Exit.h"

SCL_DEFINE_CLASS(SCLPixMap);

namespace {

constexpr int32_t kFullDepth = 32;
constexpr int32_t kBitsPerComponent = 8;

// The pixels of a 32-bit map, locked for a scope. Any other map counts as having none.
class LockedPixels {
 public:
  static constexpr size_t kPixelSize = 4;
  using Pixel = std::span<uint8_t, kPixelSize>;  // unused, red, green, blue

  explicit LockedPixels(SCLPixMap& map) : map_(map) {
    // Locked first, so that the base address is read under the lock.
    map_.LockPixels();
    if (map_.GetStorageDepth() == kFullDepth) base_ = map_.GetBaseAddr();
    if (base_) bounds_ = platform::GetPortBounds(map_.GetGWorld());
  }
  ~LockedPixels() { map_.UnlockPixels(); }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;

  int width() const { return bounds_.Width(); }
  int height() const { return bounds_.Height(); }
  // Rows are found by the row bytes, which may exceed the width times 4; the span leaves out such
  // padding. At(3, 2) is bytes 12 to 15 of row 2.
  std::span<uint8_t> Row(int y) const { return {base_ + y * row_bytes_, width() * kPixelSize}; }
  Pixel At(int x, int y) const { return Row(y).subspan(x * kPixelSize).first<kPixelSize>(); }

 private:
  // Must be declared before row_bytes_, whose initialiser uses it.
  SCLPixMap& map_;
  const ptrdiff_t row_bytes_ = map_.GetRowBytes();
  uint8_t* base_ = nullptr;
  platform::Rect bounds_;
};

}  // namespace

void SCLPixMap::InitWithDepth(int32_t depth, SCLSize size) {
  Inherited::InitWithSize(size);
  depth_ = depth;
  CreateGWorld();
}

void SCLPixMap::CreateGWorld() {
  const platform::Rect bounds =
      SCLRectToQDRect({0, 0, std::max(0.0F, GetWidth()), std::max(0.0F, GetHeight())});
  const auto create = [&](int depth) {
    world_.reset(platform::NewGWorld(depth, bounds));
    return world_ != nullptr;
  };

  // The old world is freed before the new one is made, so the two never need memory at once.
  world_.reset();
  // After falling back to one bit, depth_ still holds what was asked for; GetStorageDepth tells
  // the real depth.
  if (create(depth_ == kMainScreenDepth ? platform::kScreenDepth : depth_) || create(1)) return;
  // Giving up the reserve may free enough for one more try at one bit per pixel.
  if (SCLReleaseMemoryReserve()) {
    SCLAlertMemoryLow();
    if (create(1)) return;
  }
  SCLAppServices::Get().SimpleAlert(SCLTranslateString("Memory Full!"));
  platform::ExitToShell();
}

template <typename... Source>
void SCLPixMap::LoadPNG(const Source&... source) {
  try {
    const SCLPNGReader reader(source...);
    const SCLPNGReader::Info info = reader.GetInfo();
    // A larger image skips the return below and ends as the 1 x 1 map, like one that failed to
    // load.
    if (info.width <= INT16_MAX && info.height <= INT16_MAX) {
      // Three components ask for depth 24 and one for depth 8. Neither equals 32, so FlipVertical
      // leaves these maps alone.
      InitWithDepth(kBitsPerComponent * info.component_count,
                    {static_cast<float>(info.width), static_cast<float>(info.height)});
      const platform::PortScope port(world_.get());
      platform::DrawCGImage(platform::GetPortBounds(world_.get()), reader.GetImage());
      return;
    }
  } catch (const SCLException&) {
    // The map below stands for an image that is missing or damaged.
  }
  InitWithDepth(kFullDepth, {1, 1});
}

void SCLPixMap::LoadPNGFile(const SCLFileSpec& file) { LoadPNG(file); }

void SCLPixMap::LoadPNGResource(const SCLString& name) { LoadPNG(name, true); }

void SCLPixMap::Finalize() {
  // The draw object is a member of this map, so it must not stay current once the map is
  // finalized.
  if (SCLDraw::GetCurrent() == &draw_) SCLDraw::SetCurrent(nullptr);
  world_.reset();
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLPixMap::Clone() {
  auto copy = std::make_unique<SCLPixMap>();
  copy->InitWithDepth(depth_, GetSize());
  // Makes the copy the current target, so that DrawAt below draws this map into it. The scope
  // refers to the map and not to the pointer, so it can still end after the pointer has been moved
  // into the result.
  const DrawingScope drawing(*copy);
  DrawAt({}, platform::kPatCopy);
  return copy;
}

void SCLPixMap::SetSize(SCLSize size) {
  // The size is set first because CreateGWorld reads it. A new world is made even if the size is
  // unchanged.
  Inherited::SetSize(size);
  CreateGWorld();
}

void SCLPixMap::SetDepth(int32_t depth) {
  depth_ = depth;
  CreateGWorld();
}

int32_t SCLPixMap::GetStorageDepth() const {
  return world_ ? platform::GetPortDepth(world_.get()) : 0;
}

uint8_t* SCLPixMap::GetBaseAddr() const {
  return world_ ? platform::GetPixBaseAddr(world_.get()) : nullptr;
}

int32_t SCLPixMap::GetRowBytes() const {
  return world_ ? platform::GetPixRowBytes(world_.get()) : 0;
}

void SCLPixMap::LockPixels() {
  if (world_) platform::LockPixels(world_.get());
}

void SCLPixMap::UnlockPixels() {
  if (world_) platform::UnlockPixels(world_.get());
}

void SCLPixMap::BeginDrawing() {
  // There is one place for the saved port and draw object, so a second call before EndDrawing
  // would overwrite them.
  previous_port_ = platform::GetPort();
  previous_draw_ = SCLDraw::GetCurrent();
  platform::SetPort(world_.get());
  SCLDraw::SetCurrent(&draw_);
}

void SCLPixMap::EndDrawing() {
  // The draw object goes first, so that the other port keeps its state, theme colours included.
  SCLDraw::SetCurrent(previous_draw_.get());
  platform::SetPort(previous_port_);
}

void SCLPixMap::ConvertToGray() {
  const LockedPixels pixels(*this);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      // Leaves out the unused first byte. The sum is an int and cannot overflow: 30, 60 and 120
      // give 210 / 3 = 70.
      const std::span color = pixels.At(x, y).last<3>();
      const auto gray = static_cast<uint8_t>((color[0] + color[1] + color[2]) / 3);
      std::fill(color.begin(), color.end(), gray);
    }
  }
}

void SCLPixMap::RotateInto(SCLPixMap& destination, bool counter_clockwise) {
  // In place, the turn would overwrite pixels that are still to be read.
  if (&destination == this) return;
  const LockedPixels from(*this);
  const LockedPixels to(destination);
  // Keeps every source read below inside the map, as `column` stays under the source's width and
  // `row` under its height.
  if (to.width() > from.height() || to.height() > from.width()) return;

  for (int row = 0; row < to.width(); ++row) {
    for (int column = 0; column < to.height(); ++column) {
      const LockedPixels::Pixel source = from.At(column, row);
      // Turning a 3 x 2 map into a 2 x 3 one sends its top left pixel to (1, 0), the top right,
      // when clockwise, and to (0, 2), the bottom left, when counter-clockwise.
      const LockedPixels::Pixel target = counter_clockwise ? to.At(row, to.height() - 1 - column)
                                                           : to.At(to.width() - 1 - row, column);
      std::copy(source.begin(), source.end(), target.begin());
    }
  }
}

void SCLPixMap::FlipVertical() {
  if (depth_ != kFullDepth) return;
  const LockedPixels pixels(*this);
  // The two rows move towards each other and stop when they meet, so the middle row of an odd
  // height stays put.
  for (int top = 0, bottom = pixels.height() - 1; top < bottom; ++top, --bottom) {
    const std::span<uint8_t> row = pixels.Row(top);
    std::swap_ranges(row.begin(), row.end(), pixels.Row(bottom).begin());
  }
}

platform::PicHandle SCLPixMap::ToPicture() {
  // The map is both source and target: it is drawn at its own origin while the picture is open,
  // and that copy is what gets recorded.
  const DrawingScope drawing(*this);
  platform::OpenPicture(BoundsAt({}).ToQDRect());
  DrawAtPoint({});
  return platform::ClosePicture();
}
