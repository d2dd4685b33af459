// The procedures that the lookup callback knows.
#pragma once

#include <cstdint>
#include <vector>

#include "tessaryui/core/interface.h"

namespace standins {

// The addresses are in slot order.
void AddInterface(const QEF_T_NMT::InterfaceInfo& interface, std::vector<void*> addresses);

const uint32_t* GetUnregisterCountAddress();

// Notes a call, and answers false if a test wants it to fail.
bool AdmitCall(const char* interface_name, const char* proc_name, bool can_fail);

// Stands for every procedure that the framework binds and never calls.
[[noreturn]] void ReportUncalledProc();

}  // namespace standins
