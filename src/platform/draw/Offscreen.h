// Offscreen worlds, which are ports with pixels of their own, and copies between ports.
#pragma once

#include <memory>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

using GWorldPtr = GrafPtr;

// The depth that stands for the screen's.
inline constexpr int kScreenDepth = 0;

// Makes a white world. Depth 1 holds black and white, depth 8 greys, and 16, 24 and 32 are all kept
// as 32. The bounds may be empty. Null for any other depth, or when there is no room.
[[nodiscard]] GWorldPtr NewGWorld(int depth, const Rect& bounds);
// Null is allowed.
void DisposeGWorld(GWorldPtr world);

struct GWorldDisposer {
  void operator()(GWorldPtr world) const { DisposeGWorld(world); }
};
using OwnedGWorld = std::unique_ptr<Port, GWorldDisposer>;

// The pixels, rows from the top. Depth 32 has the bytes x, R, G, B, of which the first is ignored;
// depth 8 is a grey ramp from black; at depth 1 the leftmost pixel is the top bit and set is black.
// The address lasts as long as the world. What it holds follows the world, and the other way round,
// until the last UnlockPixels or, for pixels that are not locked, until the next drawing or copy.
// Null for an empty world.
uint8_t* GetPixBaseAddr(GWorldPtr world);
int GetPixRowBytes(const Port* world);
void LockPixels(GWorldPtr world);
void UnlockPixels(GWorldPtr world);

// The copies scale the source rectangle to the destination rectangle. Each rectangle is in its own
// port's coordinates, and the ports may be the same. The destination's clip applies when it is the
// current port; so does `clip`, in the destination's coordinates, unless it is null.

// When either port is of depth 1, black takes the current port's fore colour and white its back
// colour. Source-or darkens, source-xor inverts under black, and every other mode copies.
void CopyBits(GrafPtr source, GrafPtr destination, const Rect& source_rect,
              const Rect& destination_rect, int16_t mode, const Region* clip = nullptr);
// Blends through a mask: the source shows where that is black, and less the lighter it is.
void CopyDeepMask(GrafPtr source, GrafPtr mask, GrafPtr destination, const Rect& source_rect,
                  const Rect& mask_rect, const Rect& destination_rect, int16_t mode,
                  const Region* clip = nullptr);

// Stores the dark pixels of a port as a region. A parameter error for a port without pixels.
OSErr BitMapToRegion(RgnHandle region, GrafPtr map);

}  // namespace platform
