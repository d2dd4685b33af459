#pragma once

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
};

}  // namespace ostrel::q
