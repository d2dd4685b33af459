#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A remembered location: the trail of URLs that leads to it.
class QFavorite : public QReferenceType<QCFavorite> {
 public:
  static constexpr const char* kCoreType = "QCFavorite";

  using QReferenceType::QReferenceType;

  static QFavorite New();
  void AppendBreadCrumb(const QURL& url) const;
  void PrependBreadCrumb(const QURL& url) const;
  void PrependURITypeBreadCrumb(const QString& uri_type, const QURL& url) const;
  int32_t GetPlaceType() const;
  QURL GetFinalURL() const;
  QTypedContainer<QURL> GetPathURLs() const;
  bool GetURIType(QString& uri_type) const;
  bool GetURITypeAndFinalURL(QString& uri_type, QURL& url) const;
  bool GetURITypeAndPathURLs(QString& uri_type, QContainer& urls) const;
  bool Equals(const QFavorite& other) const;
};

}  // namespace ostrel::q
