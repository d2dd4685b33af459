// The procedures that the lookup callback knows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tessaryui/core/interface.h"

namespace standins {

// The addresses are in slot order.
void AddInterface(const QEF_T_NMT::InterfaceInfo& interface, std::vector<void*> addresses);

const uint32_t* GetUnregisterCountAddress();

// How a call that a test makes fail answers, when it answers a status; or that it throws instead.
struct InjectedFailure {
  int32_t code;
  int32_t generator_code;
  bool throws = false;
};

// Ends a call that a test makes throw, as a core's call that breaks off.
[[noreturn]] void ThrowForCall(const char* interface_name, const char* proc_name);

// Notes a call, and answers how it fails if a test wants it to.
std::optional<InjectedFailure> AdmitCall(const char* interface_name, const char* proc_name,
                                         bool can_fail);

// Stands for every procedure that the framework binds and never calls.
[[noreturn]] void ReportUncalledProc();

}  // namespace standins
