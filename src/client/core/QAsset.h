#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A file, folder or version of a project. A selector chooses among the copies that the core knows:
// 0 the version that the working copy came from, 1 the working copy on this computer, 3 the
// project's current copy.
class QAsset : public QReferenceType<QCAsset> {
 public:
  static constexpr const char* kCoreType = "QCAsset";

  using QReferenceType::QReferenceType;

  QProject GetProject() const;
  QURL GetURL() const;
  QString GetAssetID(int32_t selector) const;
  bool GetExists(int32_t selector) const;
  bool GetIsDeleted() const;
  QDateTime GetCreationDate(int32_t selector) const;
  QDateTime GetModificationDate(int32_t selector) const;
  QImage GetThumbnail() const;

  bool IsFile() const;
  bool IsFolder() const;
  bool IsVersion() const;
};

}  // namespace ostrel::q
