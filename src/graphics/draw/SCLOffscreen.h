#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/object/SCLMessageHandler.h"
#include "graphics/draw/SCLPixMap.h"

// The pixel map that views borrow, one at a time, in order to draw without flicker.
class SCLOffscreen : public SCLMessageHandler {
  SCL_CLASS(SCLOffscreen, SCLMessageHandler);

 public:
  // The shared map, of at least the given size. It holds whatever its last user left, and lasts
  // until the next call. The first call always makes it at the screen's depth.
  static SCLPixMap& Acquire(std::optional<SCLSize> size, const void* owner,
                            int32_t depth = SCLPixMap::kMainScreenDepth);
  static void ReleaseOwner();
  // Null before the first Acquire and after DisposeShared.
  static SCLOffscreen* GetShared();
  static void DisposeShared();

  SCLOffscreen() = default;

  // Null while nobody has the map.
  const void* GetOwner() const { return owner_; }
  void SetOwner(const void* owner) { owner_ = owner; }

  SCLPixMap* GetPixMap() const { return map_.get(); }
  // With a size, the map grows or shrinks to it, but not below the minimum.
  SCLPixMap& GetPixMapForSize(std::optional<SCLSize> size);

  float GetMinWidth() const { return minimum_.width; }
  float GetMinHeight() const { return minimum_.height; }
  void SetMinWidth(float width) { minimum_.width = width; }
  void SetMinHeight(float height) { minimum_.height = height; }

  // The bytes that deleting the map gives back. Purge does so.
  int64_t GetPurgeableSize() const;
  int64_t Purge();

 private:
  std::unique_ptr<SCLPixMap> map_;
  SCLSize minimum_{600, 500};
  int32_t depth_ = SCLPixMap::kMainScreenDepth;
  const void* owner_ = nullptr;
};
