#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// Values by section and key.
class QAttributeList : public QReferenceType<QCAttributeList> {
 public:
  using QReferenceType::QReferenceType;

  static QAttributeList New();
  bool SetStringValue(const QString& section, const QString& key, const QString& value) const;
};

}  // namespace ostrel::q
