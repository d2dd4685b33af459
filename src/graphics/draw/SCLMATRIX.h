#pragma once

#include <array>

#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLSerializable.h"

// An affine transform of the plane as a 3 x 3 matrix that acts on column vectors. It starts as the
// identity.
class SCLMATRIX : public SCLSerializable {
 public:
  // Each of these replaces the whole matrix. Degrees turn clockwise, as y grows downwards.
  void SetIdentity() { rows_ = kIdentity; }
  void SetTranslation(SCLPoint offset);
  void SetScale(SCLSize scale);
  void SetRotation(float degrees);

  void CopyTo(SCLMATRIX& other) const { other.rows_ = rows_; }
  // This transform followed by the other. `out` may be either of them.
  void Multiply(const SCLMATRIX& other, SCLMATRIX& out) const;
  // The sum of the two translations, and nothing else of either.
  void AddTranslation(const SCLMATRIX& other, SCLMATRIX& out) const;

  [[nodiscard]] SCLPoint TransformPoint(SCLPoint point) const;

  void Write(SCLObjStream& stream) const override;
  void Read(SCLObjStream& stream) override;

 private:
  using Rows = std::array<std::array<float, 3>, 3>;
  static constexpr Rows kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

  Rows rows_ = kIdentity;
};
