#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A display of a file that the core lays out and draws itself.
class QPresentation : public QReferenceType<QCPresentation> {
 public:
  using QReferenceType::QReferenceType;

  static QPresentation NewFileCenter(const QFile& file);
  void BuildCells() const;
  void BuildVisuals() const;
  void DrawVisuals(platform::GrafPtr port, int32_t x, int32_t y, int32_t width, int32_t height,
                   platform::WindowRef window) const;
  void Click(int32_t x, int32_t y) const;
};

}  // namespace ostrel::q
