#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// Who has a file in use.
class QLockInfo : public QReferenceType<QCLockInfo> {
 public:
  using QReferenceType::QReferenceType;

  QString GetOwnerName() const;
  QString GetOwnerDisplayName() const;
};

}  // namespace ostrel::q
