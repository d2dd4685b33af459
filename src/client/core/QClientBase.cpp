#include "client/core/QClientBase.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QConcreteInterface& Procs() { return CoreProcs<QConcreteInterface>(); }

}  // namespace

QClientBase& QClientBase::operator=(const QClientBase& other) {
  Adopt(other.AddRef());
  return *this;
}

QClientBase& QClientBase::operator=(QClientBase&& other) noexcept {
  Adopt(std::exchange(other.handle_, nullptr));
  return *this;
}

bool QClientBase::SupportsCoreType(const char* core_type) const {
  return Procs().SupportsCoreType(handle_, core_type);
}

QCBase* QClientBase::GetCoreObject(const char* core_type) const {
  return Procs().GetCoreObject(handle_, core_type);
}

QCBase* QClientBase::AddRef() const {
  if (handle_) Procs().AddRef(handle_);
  return handle_;
}

void QClientBase::Adopt(QCBase* handle) noexcept {
  QCBase* old_handle = std::exchange(handle_, handle);
  if (!old_handle) return;
  try {
    Procs().Release(old_handle);
  } catch (...) {
    // Destructors come through here, and the reference is gone either way.
  }
}

QCBase* QClientBase::CopyObject() const { return Procs().Copy(handle_); }

}  // namespace ostrel::q
