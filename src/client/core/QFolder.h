#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A folder of a project.
class QFolder : public QReferenceType<QCFolder> {
 public:
  static constexpr const char* kCoreType = "QCFolder";

  using QReferenceType::QReferenceType;

  // Makes sure that the folder's working copy exists.
  QStatus EnsureReplicaPath() const;
};

}  // namespace ostrel::q
