// The framework's registration with the binding library, through which it finds every procedure of
// the core by name.
#pragma once

#include <cstdint>
#include <optional>

#include "tessaryui/core/interface.h"

// Records the callback and binds the library's own interfaces. Answers true at once while
// registered. A registration that fails, by answering false or by throwing, may be tried again.
bool RegisterWithBinder(ProcLookupCallback lookup);

// Forgets the callback. Tables that are bound keep their procedures.
void UnregisterFromBinder();

namespace QEF_T_NMT {

// Looks one procedure up. A missing one throws CQEFError while registered, and is null otherwise.
void* AcquireInterfaceProc(const char* interface_name, const char* proc_name,
                           const char* type_name);

// Fills a table of function pointers from the last slot to the first, and stops with false at the
// first procedure that is null.
bool BindInterfaceProcs(const InterfaceInfo& interface, void* table);

// Changes whenever the library withdraws an interface. None before the first registration.
std::optional<uint32_t> GetUnregisterCount();

// Where a container's QEFPrimaryInstance lies, in bytes from its address.
int32_t GetOffsetToPrimaryInstance();

}  // namespace QEF_T_NMT
