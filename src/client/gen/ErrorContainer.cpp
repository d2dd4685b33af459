#include "client/gen/ErrorContainer.h"

#include "client/gen/GenericTables.h"

namespace ostrel::ktl::gen {
namespace {

const ErrorContainerInterface& Procs() { return GenericProcs<ErrorContainerInterface>(); }

}  // namespace

// Both tables are bound now, so that the destructor cannot fail for want of one.
ErrorContainer::ErrorContainer() {
  Procs();
  GenericProcs<GenStringInterface>();
}

ErrorContainer::ErrorContainer(GenObject* handle, bool own) : ErrorContainer() {
  if (own) handle = handle ? Procs().NewErrorContainer(handle) : Procs().NewErrorContainerBlank();
  Hold(handle, own);
}

// Error containers have no procedure of their own for this; that of the strings serves both.
ErrorContainer::~ErrorContainer() {
  if (owns_ && handle_) GenericProcs<GenStringInterface>().DeleteString(handle_);
}

int32_t ErrorContainer::GetErrNo() const { return Procs().ErrorContainerGetErrNo(handle_); }

void ErrorContainer::ClearErrNo() const { Procs().ErrorContainerClearErrNo(handle_); }

void ErrorContainer::SetCanThrow(bool can_throw) {
  Procs().ErrorContainerSetCanThrow(handle_, can_throw);
}

}  // namespace ostrel::ktl::gen
