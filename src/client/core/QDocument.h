#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A working copy that the host has open.
class QDocument : public QReferenceType<QCDocument> {
 public:
  using QReferenceType::QReferenceType;

  bool IsTemporaryVersion() const;
  QFileSpec GetReplicaFileSpec() const;
  QURL GetAssetURL() const;
};

}  // namespace ostrel::q
