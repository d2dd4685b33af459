#include "client/core/QDateTime.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QDateTimeInterface& Procs() { return CoreProcs<QDateTimeInterface>(); }

}  // namespace

QString QDateTime::GetDateString() const { return QString(Procs().GetDateString(GetHandle())); }

}  // namespace ostrel::q
