/*
 * Converts points, rectangles and outlines between a local float space and its parent. The offset,
 * scale and rotation are the only stored state: both matrices are rebuilt from them on each call,
 * so there is no cache to keep in step. Mapping a point skips the matrices for a plain
 * translation, and the rectangle and region methods are built on that point mapping. The setters,
 * `CopyFrom` and `Concatenate` end in `Changed`, after the new values are in place.
 */
#include "graphics/draw/SCLCoord.h"

#include <algorithm>
#include <array>

#include "foundation/streams/SCLObjStream.h"
#include "platform/draw/Regions.h"

SCL_DEFINE_CLASS(SCLCoord);

namespace {

platform::Rect RectFromCorners(SCLPoint first, SCLPoint second) {
  const platform::Point a = SCLPointToQDPoint(first);
  const platform::Point b = SCLPointToQDPoint(second);
  return platform::MakeRect(a.h, a.v, b.h, b.v);
}

template <typename Mapping>
void OutlineToRegion(const SCLRect& rect, Mapping map, platform::RgnHandle region) {
  const auto corner = [&](float x, float y) { return SCLPointToQDPoint(map(SCLPoint{x, y})); };
  // The corners go round the outline in order; swapping two neighbours would make the edges cross.
  const std::array corners = {corner(rect.x, rect.y), corner(rect.Right(), rect.y),
                              corner(rect.Right(), rect.Bottom()), corner(rect.x, rect.Bottom())};
  platform::PolyRgn(region, corners);
}

}  // namespace

void SCLCoord::Init() {
  Inherited::Init();
  offset_ = {};
  scale_ = {1, 1};
  rotation_ = 0;
}

void SCLCoord::SetOffset(SCLPoint offset) {
  offset_ = offset;
  Changed();
}

void SCLCoord::SetScale(SCLSize scale) {
  scale_ = scale;
  Changed();
}

void SCLCoord::ScaleBy(SCLSize factors) {
  SetScale({scale_.width * factors.width, scale_.height * factors.height});
}

void SCLCoord::SetRotation(float degrees) {
  rotation_ = degrees;
  Changed();
}

void SCLCoord::CopyFrom(const SCLCoord& other) {
  offset_ = other.offset_;
  scale_ = other.scale_;
  rotation_ = other.rotation_;
  Changed();
}

void SCLCoord::Concatenate(const SCLCoord& other) {
  // The offset must be mapped before the scale and rotation change, because `other` may be this
  // object. With an offset of {5, 0}, another transform that doubles and then moves by {10, 0}
  // gives {20, 0}.
  offset_ = other.LocalToParent(offset_);
  scale_ = {scale_.width * other.scale_.width, scale_.height * other.scale_.height};
  rotation_ += other.rotation_;
  Changed();
}

// Each later step is the first operand of `Multiply`. With scale {2, 2}, offset {10, 20} and no
// rotation, {3, 4} becomes {6, 8} and then {16, 28}.
SCLMATRIX SCLCoord::GetMatrix() const {
  SCLMATRIX matrix;
  SCLMATRIX step;
  matrix.SetRotation(rotation_);
  step.SetScale(scale_);
  matrix.Multiply(step, matrix);
  step.SetTranslation(offset_);
  matrix.Multiply(step, matrix);
  return matrix;
}

// Undoes the steps of `GetMatrix` in reverse order: {16, 28} loses the offset to give {6, 8}, then
// halves to {3, 4}. The early return avoids a division by zero.
SCLMATRIX SCLCoord::GetInverseMatrix() const {
  SCLMATRIX matrix;
  if (scale_.width == 0 || scale_.height == 0) return matrix;

  SCLMATRIX step;
  matrix.SetTranslation(SCLPoint{} - offset_);
  step.SetScale({1 / scale_.width, 1 / scale_.height});
  matrix.Multiply(step, matrix);
  step.SetRotation(-rotation_);
  matrix.Multiply(step, matrix);
  return matrix;
}

SCLPoint SCLCoord::LocalToParent(SCLPoint point) const {
  return IsTranslation() ? point + offset_ : GetMatrix().TransformPoint(point);
}

SCLPoint SCLCoord::ParentToLocal(SCLPoint point) const {
  return IsTranslation() ? point - offset_ : GetInverseMatrix().TransformPoint(point);
}

platform::Rect SCLCoord::RectToParentQDRect(const SCLRect& rect) const {
  return RectFromCorners(ClampPoint(LocalToParent(rect.Origin())),
                         ClampPoint(LocalToParent({rect.Right(), rect.Bottom()})));
}

platform::Rect SCLCoord::RectToLocalQDRect(const SCLRect& rect) const {
  return RectFromCorners(ParentToLocal(rect.Origin()),
                         ParentToLocal({rect.Right(), rect.Bottom()}));
}

void SCLCoord::RectToParentRegion(const SCLRect& rect, platform::RgnHandle region) const {
  // Without rotation two corners are enough. Any other angle, even 360, takes the polygon path.
  if (rotation_ == 0) return platform::RectRgn(region, RectToParentQDRect(rect));
  const auto map = [this](SCLPoint point) { return ClampPoint(LocalToParent(point)); };
  OutlineToRegion(rect, map, region);
}

void SCLCoord::RectToLocalRegion(const SCLRect& rect, platform::RgnHandle region) const {
  if (rotation_ == 0) return platform::RectRgn(region, RectToLocalQDRect(rect));
  const auto map = [this](SCLPoint point) { return ParentToLocal(point); };
  OutlineToRegion(rect, map, region);
}

SCLPoint SCLCoord::ClampPoint(SCLPoint point) {
  return {std::clamp(point.x, -kPixelLimit, kPixelLimit),
          std::clamp(point.y, -kPixelLimit, kPixelLimit)};
}

void SCLCoord::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  GetMatrix().Write(stream);
  GetInverseMatrix().Write(stream);
  stream.WritePoint(offset_);
  stream.WriteSize(scale_);
  stream.WriteFloat(rotation_);
}

// Assigns the fields directly, so `Changed` is not called here.
void SCLCoord::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLMATRIX ignored;  // Both stored matrices follow from the fields after them.
  ignored.Read(stream);
  ignored.Read(stream);
  offset_ = stream.ReadPoint();
  scale_ = stream.ReadSize();
  rotation_ = stream.ReadFloat();
}
