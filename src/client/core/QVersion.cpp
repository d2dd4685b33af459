#include "client/core/QVersion.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QVersionInterface& Procs() { return CoreProcs<QVersionInterface>(); }

}  // namespace

int32_t QVersion::GetVersion() const { return Procs().GetVersion(GetHandle()); }

QString QVersion::GetComment() const { return QString(Procs().GetComment(GetHandle())); }

QString QVersion::GetUserDisplayName() const {
  return QString(Procs().GetUserDisplayName(GetHandle()));
}

}  // namespace ostrel::q
