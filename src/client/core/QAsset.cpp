#include "client/core/QAsset.h"

#include "client/core/QDateTime.h"
#include "client/core/QFile.h"
#include "client/core/QFolder.h"
#include "client/core/QImage.h"
#include "client/core/QLibTables.h"
#include "client/core/QProject.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/core/QVersion.h"

namespace ostrel::q {
namespace {

const QAssetInterface& Procs() { return CoreProcs<QAssetInterface>(); }

}  // namespace

QProject QAsset::GetProject() const { return QProject(Procs().GetProject(GetHandle())); }

QURL QAsset::GetURL() const { return QURL(Procs().GetURL(GetHandle())); }

QString QAsset::GetAssetID(int32_t selector) const {
  return QString(Procs().GetAssetID(GetHandle(), selector));
}

bool QAsset::GetExists(int32_t selector) const { return Procs().GetExists(GetHandle(), selector); }

bool QAsset::GetIsDeleted() const { return Procs().GetIsDeleted(GetHandle()); }

QDateTime QAsset::GetCreationDate(int32_t selector) const {
  return QDateTime(Procs().GetCreationDate(GetHandle(), selector));
}

QDateTime QAsset::GetModificationDate(int32_t selector) const {
  return QDateTime(Procs().GetModificationDate(GetHandle(), selector));
}

QImage QAsset::GetThumbnail() const { return QImage(Procs().GetThumbnail(GetHandle())); }

bool QAsset::IsFile() const { return SupportsCoreType(QFile::kCoreType); }

bool QAsset::IsFolder() const { return SupportsCoreType(QFolder::kCoreType); }

bool QAsset::IsVersion() const { return SupportsCoreType(QVersion::kCoreType); }

}  // namespace ostrel::q
