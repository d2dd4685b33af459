#include "graphics/draw/SCLOffscreen.h"

#include <algorithm>
#include <utility>

SCL_DEFINE_CLASS(SCLOffscreen);

namespace {

// Windows are drawn at this depth on every screen.
constexpr int32_t kWindowDepth = 32;
// What a map takes besides its pixels.
constexpr int64_t kMapOverhead = 106;

// Deleted by DisposeShared, not at exit, when the ports may be gone already.
SCLOffscreen* shared = nullptr;

}  // namespace

SCLPixMap& SCLOffscreen::Acquire(std::optional<SCLSize> size, const void* owner, int32_t depth) {
  if (!shared || depth == kWindowDepth) depth = SCLPixMap::kMainScreenDepth;
  if (shared && shared->depth_ != depth) DisposeShared();
  if (!shared) {
    shared = SCLNew<SCLOffscreen>().release();
    shared->depth_ = depth;
  }
  shared->SetOwner(owner);
  return shared->GetPixMapForSize(size);
}

void SCLOffscreen::ReleaseOwner() {
  if (shared) shared->SetOwner(nullptr);
}

SCLOffscreen* SCLOffscreen::GetShared() { return shared; }

void SCLOffscreen::DisposeShared() { delete std::exchange(shared, nullptr); }

SCLPixMap& SCLOffscreen::GetPixMapForSize(std::optional<SCLSize> size) {
  const SCLSize asked = size.value_or(minimum_);
  const SCLSize wanted{std::max(minimum_.width, asked.width),
                       std::max(minimum_.height, asked.height)};
  if (!map_) {
    map_ = std::make_unique<SCLPixMap>();
    map_->InitWithDepth(depth_, wanted);
  } else if (size && map_->GetSize() != wanted) {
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
  const int64_t size = GetPurgeableSize();
  map_.reset();
  return size;
}
