/*
 * Keeps a bitmap of 32-bit pixels, the area that has changed, and on request a packed copy that
 * outsiders may write to. Pixels brings such writes back into the bitmap, so it is called before
 * the bitmap is read or changed, and Changed afterwards. Damage builds up until TakeDamage empties
 * it.
 */
#include "platform/draw/Surface.h"

#include <algorithm>
#include <utility>

namespace platform::internal {
namespace {

// Beyond this, keeping track of the pieces costs more than sending what lies between them.
constexpr size_t kMaxDamageBoxes = 128;

// The leftmost pixel has the highest bit: column 10 is bit 2 from the left, 0x20.
constexpr uint8_t BitOfColumn(int x) { return static_cast<uint8_t>(0x80 >> x % 8); }

}  // namespace

Surface::Surface(int width, int height, Format format) : format_(format) { Resize(width, height); }

int Surface::Depth() const {
  if (format_ == Format::kBlackAndWhite) return 1;
  return format_ == Format::kGray ? 8 : 32;
}

void Surface::Resize(int width, int height) {
  if (width == this->width() && height == this->height()) return;
  // Pixels fetches what was written to the loan before the loan is given up below, as its row
  // length no longer fits.
  const Region old_bounds(Pixels().Bounds());
  bitmap_ = bitmap_.Copy({0, 0, width, height});
  is_lent_ = false;
  const Region bounds(bitmap_.Bounds());
  const Region fresh = bounds - old_bounds;
  damage_ = (damage_ & bounds) | fresh;
  if (format_ == Format::kColorWithAlpha) return;
  for (const Box& box : fresh.Boxes()) {
    for (int y = box.y1; y < box.y2; ++y) {
      std::fill_n(bitmap_.Row(y) + box.x1, Width(box), kWhitePixel);
    }
  }
}

const Bitmap& Surface::Pixels() {
  if (is_lent_) {
    Import();
    // Without a lock the loan ends here, and later writes to its bytes are not seen until Lend is
    // called again. Under a lock each call imports afresh.
    is_lent_ = lock_count_ > 0;
  }
  return bitmap_;
}

void Surface::Changed(const Region& area) {
  const Region changed = area & Region(bitmap_.Bounds());
  for (const Box& box : changed.Boxes()) {
    // Reducing comes first, as Export takes the blue part for the gray level. The loan must be
    // updated too, or the next import would bring the old pixels back.
    ReduceToFormat(box);
    if (is_lent_) Export(box);
  }
  damage_ |= changed;
  if (damage_.Boxes().size() > kMaxDamageBoxes) damage_ = Region(damage_.Extents());
}

Region Surface::TakeDamage() { return std::exchange(damage_, {}); }

uint8_t* Surface::Lend() {
  if (bitmap_.IsEmpty()) return nullptr;
  // A loan that is still out is not exported again, which would overwrite what its holder has
  // written.
  if (!is_lent_) {
    // A gray surface 5 pixels wide needs 40 bits a row, which round up to 8 bytes.
    loan_.resize(static_cast<size_t>(LentRowBytes()) * height());
    Export(bitmap_.Bounds());
    is_lent_ = true;
  }
  return loan_.data();
}

// Rows are whole 32-bit words.
int Surface::LentRowBytes() const { return (width() * Depth() + 31) / 32 * 4; }

void Surface::Lock() { ++lock_count_; }

void Surface::Unlock() { lock_count_ = std::max(lock_count_ - 1, 0); }

void Surface::ReduceToFormat(const Box& box) {
  if (Depth() == 32) return;
  const auto reduce = [is_gray = format_ == Format::kGray](Pixel pixel) {
    if (is_gray) return GrayPixel(Brightness(pixel));
    return IsDark(pixel) ? kBlackPixel : kWhitePixel;
  };
  for (int y = box.y1; y < box.y2; ++y) {
    Pixel* const row = bitmap_.Row(y);
    std::transform(row + box.x1, row + box.x2, row + box.x1, reduce);
  }
}

void Surface::Export(const Box& box) {
  for (int y = box.y1; y < box.y2; ++y) {
    const Pixel* const row = bitmap_.Row(y);
    uint8_t* const bytes = loan_.data() + static_cast<size_t>(y) * LentRowBytes();
    for (int x = box.x1; x < box.x2; ++x) {
      if (format_ == Format::kBlackAndWhite) {
        bytes[x / 8] &= static_cast<uint8_t>(~BitOfColumn(x));
        if (IsDark(row[x])) bytes[x / 8] |= BitOfColumn(x);
      } else if (format_ == Format::kGray) {
        bytes[x] = Blue(row[x]);
      } else {
        // The first of the four bytes is neither written here nor read by Import.
        bytes[4 * x + 1] = Red(row[x]);
        bytes[4 * x + 2] = Green(row[x]);
        bytes[4 * x + 3] = Blue(row[x]);
      }
    }
  }
}

void Surface::Import() {
  for (int y = 0; y < height(); ++y) {
    Pixel* const row = bitmap_.Row(y);
    const uint8_t* const bytes = loan_.data() + static_cast<size_t>(y) * LentRowBytes();
    for (int x = 0; x < width(); ++x) {
      if (format_ == Format::kBlackAndWhite) {
        row[x] = bytes[x / 8] & BitOfColumn(x) ? kBlackPixel : kWhitePixel;
      } else if (format_ == Format::kGray) {
        row[x] = GrayPixel(bytes[x]);
      } else {
        row[x] = MakePixel(bytes[4 * x + 1], bytes[4 * x + 2], bytes[4 * x + 3]);
      }
    }
  }
  // Writes to the loan leave no record of where they were made, so everything counts as changed.
  damage_ = Region(bitmap_.Bounds());
}

}  // namespace platform::internal
