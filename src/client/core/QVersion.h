#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// One stored version of a file.
class QVersion : public QReferenceType<QCVersion> {
 public:
  static constexpr const char* kCoreType = "QCVersion";

  using QReferenceType::QReferenceType;

  int32_t GetVersion() const;
  QString GetComment() const;
  QString GetUserDisplayName() const;
};

}  // namespace ostrel::q
