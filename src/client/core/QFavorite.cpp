#include "client/core/QFavorite.h"

#include "client/core/QContainer.h"
#include "client/core/QLibTables.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"

namespace ostrel::q {
namespace {

const QFavoriteInterface& Procs() { return CoreProcs<QFavoriteInterface>(); }

}  // namespace

QFavorite QFavorite::New() { return QFavorite(Procs().New()); }

void QFavorite::AppendBreadCrumb(const QURL& url) const {
  Procs().AppendBreadCrumb(GetHandle(), url.GetHandle());
}

void QFavorite::PrependBreadCrumb(const QURL& url) const {
  Procs().PrependBreadCrumb(GetHandle(), url.GetHandle());
}

void QFavorite::PrependURITypeBreadCrumb(const QString& uri_type, const QURL& url) const {
  Procs().PrependURITypeBreadCrumb(GetHandle(), uri_type.GetHandle(), url.GetHandle());
}

int32_t QFavorite::GetPlaceType() const { return Procs().GetPlaceType(GetHandle()); }

QURL QFavorite::GetFinalURL() const { return QURL(Procs().GetFinalURL(GetHandle())); }

QTypedContainer<QURL> QFavorite::GetPathURLs() const {
  return QTypedContainer<QURL>(Procs().GetPathURLs(GetHandle()));
}

bool QFavorite::GetURIType(QString& uri_type) const {
  return Procs().GetURIType(GetHandle(), uri_type.GetHandle());
}

bool QFavorite::GetURITypeAndFinalURL(QString& uri_type, QURL& url) const {
  return Procs().GetURITypeAndFinalURL(GetHandle(), uri_type.GetHandle(), url.Receive());
}

bool QFavorite::GetURITypeAndPathURLs(QString& uri_type, QContainer& urls) const {
  return Procs().GetURITypeAndPathURLs(GetHandle(), uri_type.GetHandle(), urls.GetHandle());
}

bool QFavorite::Equals(const QFavorite& other) const {
  return Procs().Equals(GetHandle(), other.GetHandle());
}

}  // namespace ostrel::q
