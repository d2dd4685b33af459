#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// The location of a local file or folder.
class QFileSpec : public QReferenceType<QCFileSpec> {
 public:
  using QReferenceType::QReferenceType;
  explicit QFileSpec(const QString& path);

  static QFileSpec NewFilePath(const QString& path);
  // Changes the core object, and so every wrapper that shares it.
  void Assign(const QFileSpec& other);
  QString GetFilePath(bool with_trailing_delimiter) const;
  QString GetPathString() const;
};

}  // namespace ostrel::q
