#pragma once

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLMATRIX.h"

// The transform from one coordinate system into its parent's: a point is rotated about the origin,
// then scaled, then moved by the offset.
class SCLCoord : public SCLObject {
  SCL_CLASS(SCLCoord, SCLObject);

 public:
  // Parent coordinates become pixels only within this distance of the origin.
  static constexpr float kPixelLimit = 32000;

  SCLCoord() = default;

  void Init() override;

  // Called after each of the setters below.
  virtual void Changed() {}

  void SetOffset(SCLPoint offset);
  void OffsetBy(SCLPoint delta) { SetOffset(offset_ + delta); }
  SCLPoint GetOffset() const { return offset_; }
  void SetScale(SCLSize scale);
  void ScaleBy(SCLSize factors);
  SCLSize GetScale() const { return scale_; }
  void SetRotation(float degrees);
  void RotateBy(float degrees) { SetRotation(rotation_ + degrees); }
  float GetRotation() const { return rotation_; }

  void CopyFrom(const SCLCoord& other);
  // Makes this transform itself followed by the other: the offset goes through the other, scales
  // multiply and angles add. That is exact unless a rotation is followed by an uneven scale.
  void Concatenate(const SCLCoord& other);

  SCLMATRIX GetMatrix() const;
  // The identity when a scale is zero.
  SCLMATRIX GetInverseMatrix() const;

  [[nodiscard]] SCLPoint LocalToParent(SCLPoint point) const;
  [[nodiscard]] SCLPoint ParentToLocal(SCLPoint point) const;

  // These map the top left and the bottom right corner, and do not reorder them.
  platform::Rect RectToParentQDRect(const SCLRect& rect) const;
  platform::Rect RectToLocalQDRect(const SCLRect& rect) const;
  // These follow a rotation as well.
  void RectToParentRegion(const SCLRect& rect, platform::RgnHandle region) const;
  void RectToLocalRegion(const SCLRect& rect, platform::RgnHandle region) const;

  [[nodiscard]] static SCLPoint ClampPoint(SCLPoint point);

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  bool IsTranslation() const { return rotation_ == 0 && scale_ == SCLSize{1, 1}; }

  SCLPoint offset_;
  SCLSize scale_{1, 1};
  float rotation_ = 0;
};
