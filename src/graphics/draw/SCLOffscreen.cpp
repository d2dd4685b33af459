/*
 * Keeps a single shared offscreen object and lends out its pixel map. Acquire settles the depth,
 * replaces the object if that differs, notes the owner and has GetPixMapForSize supply the map.
 * The owner is only recorded and does not stop another caller from acquiring. Purge drops the map
 * but keeps the object, so the next request builds a new map.
 */
#include "graphics/draw/SCLOffscreen.h"

#include <algorithm>
#include <utility>

#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLOffscreen);

namespace {

// Windows are drawn at this depth on every screen.
constexpr int32_t kWindowDepth = 32;
// What a map takes besides its pixels.
constexpr int64_t kMapOverhead = 106;

// Deleted by DisposeShared, not at exit, when the ports may be gone already.
SCLOffscreen*& Shared() {
  return platform::Global<SCLOffscreen*, platform::kKeptForEver, struct SharedTag>();
}

}  // namespace

SCLPixMap& SCLOffscreen::Acquire(std::optional<SCLSize> size, const void* owner, int32_t depth) {
  // Depth 32 is folded into the main screen's value, so that switching between the two does not
  // rebuild the map.
  if (!Shared() || depth == kWindowDepth) depth = SCLPixMap::kMainScreenDepth;
  // This destroys the map too, so references from earlier calls end here.
  if (Shared() && Shared()->depth_ != depth) DisposeShared();
  if (!Shared()) {
    Shared() = SCLNew<SCLOffscreen>().release();
    Shared()->depth_ = depth;
  }
  Shared()->SetOwner(owner);
  return Shared()->GetPixMapForSize(size);
}

void SCLOffscreen::ReleaseOwner() {
  if (Shared()) Shared()->SetOwner(nullptr);
}

SCLOffscreen* SCLOffscreen::GetShared() { return Shared(); }

void SCLOffscreen::DisposeShared() { delete std::exchange(Shared(), nullptr); }

SCLPixMap& SCLOffscreen::GetPixMapForSize(std::optional<SCLSize> size) {
  // Each side is raised to the minimum by itself: with a minimum of 600 x 500, asking for 800 x
  // 300 gives 800 x 500. Without a size, an existing map stays as it is.
  const SCLSize asked = size.value_or(minimum_);
  const SCLSize wanted{std::max(minimum_.width, asked.width),
                       std::max(minimum_.height, asked.height)};
  if (!map_) {
    map_ = std::make_unique<SCLPixMap>();
    map_->InitWithDepth(depth_, wanted);
  } else if (size && map_->GetSize() != wanted) {
    // Reached only for a different size, because SetSize discards the pixels.
    map_->SetSize(wanted);
  }
  return *map_;
}

int64_t SCLOffscreen::GetPurgeableSize() const {
  if (!map_) return 0;
  const int64_t height = platform::GetPortBounds(map_->GetGWorld()).Height();
  return height * map_->GetRowBytes() + kMapOverhead;
}

int64_t SCLOffscreen::Purge() {
  // Measured before the map goes, as it would be 0 afterwards.
  const int64_t size = GetPurgeableSize();
  map_.reset();
  return size;
}
