/*
 * Fills, multiplies and applies the rows of a 3 x 3 matrix. Offsets sit in the third column, and
 * TransformPoint reads just the top two rows, taking the bottom one to be 0, 0, 1. Write and Read
 * go through the nine entries in the same row order, which must stay the same in both.
 */
#include "graphics/draw/SCLMATRIX.h"

#include <cmath>
#include <numbers>

#include "foundation/streams/SCLObjStream.h"

void SCLMATRIX::SetTranslation(SCLPoint offset) {
  rows_ = {{{1, 0, offset.x}, {0, 1, offset.y}, {0, 0, 1}}};
}

void SCLMATRIX::SetScale(SCLSize scale) {
  rows_ = {{{scale.width, 0, 0}, {0, scale.height, 0}, {0, 0, 1}}};
}

void SCLMATRIX::SetRotation(float degrees) {
  const float radians = std::numbers::pi_v<float> * degrees / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // At 90 degrees the point (1, 0) goes to (0, 1), apart from rounding.
  rows_ = {{{cosine, -sine, 0}, {sine, cosine, 0}, {0, 0, 1}}};
}

void SCLMATRIX::Multiply(const SCLMATRIX& other, SCLMATRIX& out) const {
  // Summed apart from `out`, which may be one of the factors still being read.
  Rows product{};
  for (size_t row = 0; row < product.size(); ++row) {
    for (size_t column = 0; column < product.size(); ++column) {
      for (size_t i = 0; i < product.size(); ++i) {
        // The other matrix stands on the left, so this one acts first. Scaling by 2 and then
        // moving by 3 takes x = 1 to 5, not 8.
        product[row][column] += other.rows_[row][i] * rows_[i][column];
      }
    }
  }
  out.rows_ = product;
}

void SCLMATRIX::AddTranslation(const SCLMATRIX& other, SCLMATRIX& out) const {
  out.SetTranslation({rows_[0][2] + other.rows_[0][2], rows_[1][2] + other.rows_[1][2]});
}

SCLPoint SCLMATRIX::TransformPoint(SCLPoint point) const {
  return {rows_[0][0] * point.x + rows_[0][1] * point.y + rows_[0][2],
          rows_[1][0] * point.x + rows_[1][1] * point.y + rows_[1][2]};
}

void SCLMATRIX::Write(SCLObjStream& stream) const {
  for (const auto& row : rows_) {
    for (float entry : row) stream.WriteFloat(entry);
  }
}

void SCLMATRIX::Read(SCLObjStream& stream) {
  for (auto& row : rows_) {
    for (float& entry : row) entry = stream.ReadFloat();
  }
}
