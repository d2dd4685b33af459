#include "client/core/QContainer.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QContainerInterface& Procs() { return CoreProcs<QContainerInterface>(); }

}  // namespace

QContainer::QContainer(QCContainer* handle) : QValueType(handle ? handle : Procs().New()) {}

int32_t QContainer::Size() const { return Procs().Size(GetHandle()); }

QConcrete QContainer::GetAt(int32_t index) const {
  return QConcrete(Procs().GetAt(GetHandle(), index));
}

bool QContainer::Contains(const QClientBase& object) const {
  return Procs().Contains(GetHandle(), object.GetBaseHandle());
}

void QContainer::Add(const QClientBase& object) {
  Procs().Add(GetHandle(), object.GetBaseHandle());
}

void QContainer::AddOnce(const QClientBase& object) {
  Procs().AddOnce(GetHandle(), object.GetBaseHandle());
}

void QContainer::InsertAt(int32_t index, const QClientBase& object) {
  Procs().InsertAt(GetHandle(), index, object.GetBaseHandle());
}

void QContainer::RemoveAt(int32_t index) { Procs().RemoveAt(GetHandle(), index); }

void QContainer::RemoveAll() { Procs().RemoveAll(GetHandle()); }

}  // namespace ostrel::q
