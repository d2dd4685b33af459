#pragma once

#include <span>

#include "client/core/QClientBase.h"

namespace ostrel::q {

// An encoded picture, such as a thumbnail or an icon.
class QImage : public QReferenceType<QCImage> {
 public:
  using QReferenceType::QReferenceType;

  QString GetMimeType() const;
  // The bytes stay the image's.
  const uint8_t* GetData() const;
  int32_t GetDataLength() const;
  // Both together; empty when the core gives no bytes or no length.
  std::span<const uint8_t> GetBytes() const;
};

}  // namespace ostrel::q
