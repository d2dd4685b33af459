/*
 * Wraps the library's error objects in a C++ exception, calling the error table as last bound and
 * never binding it. The handle stays null if the table is still empty, and what() then falls back
 * on text kept in the exception. Copying adds a reference and the destructor drops one, so each
 * exception answers for its own.
 */
#include "client/binding/CQEFError.h"

#include <new>
#include <utility>

#include "client/binding/BinderTables.h"
#include "client/binding/QEFStringAtomHolder.h"

namespace QEF_T_NMT {
namespace {

const QEFErrorInterface& Procs() { return BinderTable<QEFErrorInterface>().AsBound(); }

// Errors are made and dropped before the bootstrap too, when the slots are still null.
template <class Result, class... Parameters, class... Arguments>
Result CallIfBound(Result (*proc)(Parameters...), Arguments... arguments) {
  return proc ? proc(arguments...) : Result();
}

// The text lives as long as the error that holds the atom.
const char* TextOf(QEFAtom* atom) {
  if (!atom || !BinderTable<QEFStringInterface>().AsBound().GetCString) return nullptr;
  return QEFStringAtomHolder(atom).GetCString();
}

}  // namespace

CQEFError::CQEFError(QEFCoreError id) : handle_(CallIfBound(Procs().GetCoreError, id)) {}

CQEFError::CQEFError(const char* message, const char* component, int32_t id, const void* info,
                     size_t info_size)
    : fallback_message_(message) {
  handle_ = CallIfBound(Procs().NewError, message, component, id, info, info_size);
}

CQEFError::CQEFError(const CQEFError& other)
    : std::exception(other), handle_(other.handle_), fallback_message_(other.fallback_message_) {
  CallIfBound(Procs().AddRef, handle_);
}

// The argument is already a copy, so after the swaps its destructor drops the old reference, and
// assigning an error to itself keeps the count right.
CQEFError& CQEFError::operator=(CQEFError other) {
  std::swap(handle_, other.handle_);
  std::swap(fallback_message_, other.fallback_message_);
  return *this;
}

CQEFError::~CQEFError() { CallIfBound(Procs().Release, handle_); }

const char* CQEFError::what() const noexcept {
  const char* message = handle_ ? TextOf(Procs().GetErrorMessage(handle_)) : nullptr;
  return message ? message : fallback_message_.c_str();
}

std::string CQEFError::GetComponent() const {
  const char* component = handle_ ? TextOf(Procs().GetComponent(handle_)) : nullptr;
  return component ? component : "";
}

int32_t CQEFError::GetID() const { return handle_ ? Procs().GetID(handle_) : 0; }

void ThrowForQEFError(QEFError* handle) {
  const CQEFError error(handle);
  // The component has to match too: the same number from another component is thrown as CQEFError.
  if (error.GetComponent() == kDSXComponent && error.GetID() == kQEFCoreErrorOutOfMemory) {
    throw std::bad_alloc();
  }
  // The throw copies the error, adding a reference before the local one drops its own.
  throw error;
}

}  // namespace QEF_T_NMT
