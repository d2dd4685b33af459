// The objects of the binding library, and the procedures with which a client starts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tessaryui/core/interface.h"

namespace QEF_T_NMT {

struct QEFError;
// An interned text: equal texts are one atom, and so have one address.
struct QEFAtom;
// An object that answers its methods by name.
struct QEFContainer;

// What a container holds at the offset that GetOffsetToPrimaryInstance answers.
struct QEFPrimaryInstance {
  void* reserved;
  // The text of an atom. Containers with one signature have the same methods.
  const char* signature;
};

using QEFPurgeCallback = void (*)(void* data);

// The component of the library's own errors, and the name of its bootstrap interface.
inline constexpr const char* kQEFComponent = "QEF";
// The component of the two core errors.
inline constexpr const char* kDSXComponent = "DSX";

enum QEFCoreError : int32_t {
  kQEFCoreErrorGeneral = 0,
  kQEFCoreErrorOutOfMemory = 1,
};

// The unregister counter is never 0, and changes whenever an interface is withdrawn.
// clang-format off
#define TESSARY_QEF_PROCS(PROC, NAMED) \
  NAMED(QEFRegisterProcAddress, "QEFRegisterProcAddress", Uncalled) \
  NAMED(QEFReportError, "QEFReportError", Uncalled) \
  NAMED(QEFUnregisterInterface, "QEFUnregisterInterface", Uncalled) \
  NAMED(QEFGetUnregisterCountAddr, "QEFGetUnregisterCountAddr", const uint32_t*()) \
  NAMED(QEFIsMultiThreaded, "QEFIsMultiThreaded", Uncalled)
TESSARY_INTERFACE(QEF, "", TESSARY_QEF_PROCS);
// clang-format on

}  // namespace QEF_T_NMT
