#include "client/core/QFolder.h"

#include "client/core/QLibTables.h"
#include "client/core/QStatus.h"

namespace ostrel::q {
namespace {

const QFolderInterface& Procs() { return CoreProcs<QFolderInterface>(); }

}  // namespace

QStatus QFolder::EnsureReplicaPath() const {
  return QStatus(Procs().EnsureReplicaPath(GetHandle()));
}

}  // namespace ostrel::q
