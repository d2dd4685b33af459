#include "client/core/QNotify.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QNotifyInterface& Procs() { return CoreProcs<QNotifyInterface>(); }

}  // namespace

int32_t QNotify::GetNotifyType() const { return Procs().GetNotifyType(GetHandle()); }

void* QNotify::GetData() const { return Procs().GetData(GetHandle()); }

void QNotify::SetHandled() const { Procs().SetHandled(GetHandle()); }

}  // namespace ostrel::q
