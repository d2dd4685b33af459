#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A moment in time.
class QDateTime : public QReferenceType<QCDateTime> {
 public:
  using QReferenceType::QReferenceType;

  // The date as the core words it for the user.
  QString GetDateString() const;
};

}  // namespace ostrel::q
