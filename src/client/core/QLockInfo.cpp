#include "client/core/QLockInfo.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QLockInfoInterface& Procs() { return CoreProcs<QLockInfoInterface>(); }

}  // namespace

QString QLockInfo::GetOwnerName() const { return QString(Procs().GetOwnerName(GetHandle())); }

QString QLockInfo::GetOwnerDisplayName() const {
  return QString(Procs().GetOwnerDisplayName(GetHandle()));
}

}  // namespace ostrel::q
