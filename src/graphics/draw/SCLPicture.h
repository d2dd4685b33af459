#pragma once

#include <cstdint>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "platform/draw/Icons.h"

// Something with a size that draws itself through the current draw object. The base draws nothing.
class SCLPicture : public SCLObject {
  SCL_CLASS(SCLPicture, SCLObject);

 public:
  SCLPicture() = default;

  void Init() override;
  virtual void InitWithSize(SCLSize size);

  // The size at which the picture is drawn.
  virtual void SetSize(SCLSize size) { size_ = size; }
  SCLSize GetSize() const { return size_; }
  float GetWidth() const { return size_.width; }
  float GetHeight() const { return size_.height; }

  // Only icons heed the transform.
  void Draw(SCLPoint top_left, int16_t transform = platform::kTransformNone) {
    DrawInRect(BoundsAt(top_left), transform);
  }
  // Stretches the picture to the rectangle.
  virtual void DrawInRect(const SCLRect& /*rect*/, int16_t /*transform*/) {}

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 protected:
  SCLRect BoundsAt(SCLPoint top_left) const {
    return {top_left.x, top_left.y, size_.width, size_.height};
  }

 private:
  SCLSize size_;
};
