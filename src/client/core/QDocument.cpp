#include "client/core/QDocument.h"

#include "client/core/QFileSpec.h"
#include "client/core/QLibTables.h"
#include "client/core/QURL.h"

namespace ostrel::q {
namespace {

const QDocumentInterface& Procs() { return CoreProcs<QDocumentInterface>(); }

}  // namespace

bool QDocument::IsTemporaryVersion() const { return Procs().IsTemporaryVersion(GetHandle()); }

QFileSpec QDocument::GetReplicaFileSpec() const {
  return QFileSpec(Procs().GetReplicaFileSpec(GetHandle()));
}

QURL QDocument::GetAssetURL() const { return QURL(Procs().GetAssetURL(GetHandle())); }

}  // namespace ostrel::q
