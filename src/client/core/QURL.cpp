#include "client/core/QURL.h"

#include "client/core/QContainer.h"
#include "client/core/QLibTables.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QURLInterface& Procs() { return CoreProcs<QURLInterface>(); }

}  // namespace

QURL QURL::NewURL(const QSession& session, const QString& text) {
  return QURL(Procs().NewURL(session.GetHandle(), text.GetHandle()));
}

QURL QURL::NewURL8(const QSession& session, const char* text) {
  return QURL(Procs().NewURL8(session.GetHandle(), text));
}

QString QURL::GetCompleteURL() const { return QString(Procs().GetCompleteURL(GetHandle())); }

QString QURL::GetProtocol() const { return QString(Procs().GetProtocol(GetHandle())); }

QString QURL::GetFullPath() const { return QString(Procs().GetFullPath(GetHandle())); }

QString QURL::GetProjectName() const { return QString(Procs().GetProjectName(GetHandle())); }

QString QURL::GetFileName() const { return QString(Procs().GetFileName(GetHandle())); }

QString QURL::GetFileExtension() const { return QString(Procs().GetFileExtension(GetHandle())); }

bool QURL::IsFolder() const { return Procs().IsFolder(GetHandle()); }

bool QURL::IsFile() const { return Procs().IsFile(GetHandle()); }

bool QURL::IsRemote(int32_t selector) const { return Procs().IsRemote(GetHandle(), selector); }

bool QURL::GetFilePath(QString& path, bool create) const {
  return Procs().GetFilePath(GetHandle(), path.GetHandle(), create);
}

bool QURL::GetReplicaPath(QString& path, bool create) const {
  return Procs().GetReplicaPath(GetHandle(), path.GetHandle(), create);
}

bool QURL::GetParentURL(QURL& parent) const {
  return Procs().GetParentURL(GetHandle(), parent.Receive());
}

bool QURL::ExploreCanonicalPathURLs(QContainer& urls) const {
  return Procs().ExploreCanonicalPathURLs(GetHandle(), urls.GetHandle());
}

}  // namespace ostrel::q
