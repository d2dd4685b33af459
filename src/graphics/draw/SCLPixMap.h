#pragma once

#include <cstdint>
#include <memory>

#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPicture.h"
#include "platform/draw/Offscreen.h"
#include "platform/draw/Pictures.h"

class SCLFileSpec;

// An offscreen picture with a draw object of its own, whose units are its pixels. Only its size is
// stored in a stream, so one that was read has no pixels until SetSize or SetDepth.
//
// In the copies, a `map_rect` is in the map's pixels, and a `view_rect` or a point is in the
// coordinates of the current draw object. A mask is black where the source is to show.
class SCLPixMap : public SCLPicture {
  SCL_CLASS(SCLPixMap, SCLPicture);

 public:
  static constexpr int32_t kMainScreenDepth = -1;

  // Sends drawing into a map for a scope.
  class DrawingScope {
   public:
    explicit DrawingScope(SCLPixMap& map) : map_(map) { map_.BeginDrawing(); }
    ~DrawingScope() { map_.EndDrawing(); }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

   private:
    SCLPixMap& map_;
  };

  SCLPixMap() { draw_.Init(&coord_); }

  // The map starts white. When there is no room for it, it gets one bit per pixel; when there is
  // none for that either, the user is told and the process ends.
  void InitWithDepth(int32_t depth, SCLSize size);
  void InitWithSize(SCLSize size) override { InitWithDepth(kMainScreenDepth, size); }
  // These take the place of an Init. A failure gives a 32-bit map of 1 x 1.
  void LoadPNGFile(const SCLFileSpec& file);
  void LoadPNGResource(const SCLString& name);
  void Finalize() override;
  std::unique_ptr<SCLObject> Clone() override;

  // Both setters discard the pixels.
  void SetSize(SCLSize size) override;
  SCLSize GetPixelSize() const { return GetSize(); }
  void SetDepth(int32_t depth);
  // The depth that was asked for.
  int32_t GetDepth() const { return depth_; }
  // The bits that a pixel really takes at GetBaseAddr: 1, 8 or 32. Check it before writing there.
  int32_t GetStorageDepth() const;

  // platform::GetPixBaseAddr describes the bytes. Lock them while working on them.
  uint8_t* GetBaseAddr() const;
  int32_t GetRowBytes() const;
  void LockPixels();
  void UnlockPixels();
  platform::GWorldPtr GetGWorld() const { return world_.get(); }

  // Between these the map's port and draw object are current. They do not nest for one map.
  void BeginDrawing();
  void EndDrawing();

  // These do nothing unless pixels take 32 bits. The destination must have the swapped size, and
  // only a map that was asked for with depth 32 is flipped.
  void ConvertToGray();
  void RotateInto(SCLPixMap& destination, bool counter_clockwise);
  void FlipVertical();

  // The caller owns the picture.
  [[nodiscard]] platform::PicHandle ToPicture();

  void DrawInRect(const SCLRect& rect, int16_t transform) override;
  void DrawAtPoint(SCLPoint point) { DrawAt(point, platform::kSrcCopy); }
  void DrawAt(SCLPoint point, int16_t mode);

  void CopyToPort(const SCLRect& map_rect, const SCLRect& view_rect, int16_t mode);
  void CopyRectToPoint(const SCLRect& map_rect, SCLPoint point, int16_t mode);
  void CopyFromPort(const SCLRect& view_rect, const SCLRect& map_rect, int16_t mode);
  void CopyFromPortAt(SCLPoint point, int16_t mode);
  void CopyFromPortToRect(const SCLRect& map_rect, SCLPoint point, int16_t mode);

  // Copies only the pixels under the mask's dark ones; with Option held, those under the light.
  void CopyToPortMasked(const SCLRect& map_rect, const SCLRect& view_rect, SCLPixMap& mask);

  // These blend by the mask's greys, except into a port that is being printed. The mask is taken at
  // the source's rectangle. `clip` may be null.
  void CopyMaskToPort(const SCLRect& map_rect, const SCLRect& view_rect, SCLPixMap& mask);
  void CopyMaskToPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask);
  void CopyMaskToPort(SCLPoint point, SCLPixMap& mask);
  void CopyMaskFromPort(const SCLRect& view_rect, const SCLRect& map_rect, SCLPixMap& mask);
  void CopyMaskFromPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask);
  void CopyMaskFromPort(SCLPoint point, SCLPixMap& mask);
  void CopyDeepMaskToPort(const SCLRect& map_rect, const SCLRect& view_rect, SCLPixMap& mask,
                          int16_t mode, const platform::Region* clip);
  void CopyDeepMaskToPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask, int16_t mode,
                          const platform::Region* clip);
  void CopyDeepMaskToPort(SCLPoint point, SCLPixMap& mask, int16_t mode,
                          const platform::Region* clip);
  void CopyDeepMaskFromPort(const SCLRect& view_rect, const SCLRect& map_rect, SCLPixMap& mask,
                            int16_t mode, const platform::Region* clip);
  void CopyDeepMaskFromPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask, int16_t mode,
                            const platform::Region* clip);
  void CopyDeepMaskFromPort(SCLPoint point, SCLPixMap& mask, int16_t mode,
                            const platform::Region* clip);

 private:
  void CreateGWorld();
  template <typename... Source>
  void LoadPNG(const Source&... source);

  SCLCoord coord_;
  SCLDraw draw_;
  platform::OwnedGWorld world_;
  int32_t depth_ = kMainScreenDepth;
  SCLWeakRef<SCLDraw> previous_draw_;
  platform::GrafPtr previous_port_ = nullptr;
};
