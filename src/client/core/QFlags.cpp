#include "client/core/QFlags.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QFlagsInterface& Procs() { return CoreProcs<QFlagsInterface>(); }

}  // namespace

QFlags QFlags::New() { return QFlags(Procs().New()); }

QFlags QFlags::New1(int32_t flag) { return QFlags(Procs().New1(flag)); }

QFlags QFlags::New2(int32_t first, int32_t second) { return QFlags(Procs().New2(first, second)); }

QFlags QFlags::New3(int32_t first, int32_t second, int32_t third) {
  return QFlags(Procs().New3(first, second, third));
}

void QFlags::Assign(const QFlags& other) { Procs().Assign(GetHandle(), other.GetHandle()); }

bool QFlags::AddFlag(int32_t flag) { return Procs().AddFlag(GetHandle(), flag); }

QFlags& QFlags::With(int32_t flag) {
  AddFlag(flag);
  return *this;
}

}  // namespace ostrel::q
