#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// The address of a server, project, asset or local file. Equal addresses are one core object.
class QURL : public QReferenceType<QCURL> {
 public:
  static constexpr const char* kCoreType = "QCURL";

  using QReferenceType::QReferenceType;

  static QURL NewURL(const QSession& session, const QString& text);
  static QURL NewURL8(const QSession& session, const char* text);
  QString GetCompleteURL() const;
  QString GetProtocol() const;
  QString GetFullPath() const;
  QString GetProjectName() const;
  QString GetFileName() const;
  QString GetFileExtension() const;
  bool IsFolder() const;
  bool IsFile() const;
  bool IsRemote(int32_t selector) const;
  // False unless the URL names something on the local disk.
  bool GetFilePath(QString& path, bool create) const;
  // False unless the URL has a working copy's path.
  bool GetReplicaPath(QString& path, bool create) const;
  bool GetParentURL(QURL& parent) const;
  // The URLs from the top down to this one.
  bool ExploreCanonicalPathURLs(QContainer& urls) const;
};

}  // namespace ostrel::q
