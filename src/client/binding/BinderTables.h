// The tables of the binding library's own interfaces.
#pragma once

#include "client/binding/CQEFError.h"
#include "client/binding/ProcTable.h"
#include "tessaryui/core/binder_interfaces.h"

namespace QEF_T_NMT {

template <class Interface>
inline constinit ProcTable<Interface> g_binder_table;

// The table of one of the library's interfaces, bound for the present counter. Throws CQEFError.
template <class Interface>
const Interface& GetBinderTable() {
  const Interface* procs = g_binder_table<Interface>.Bind();
  if (!procs) throw CQEFError("Missing Interface", kQEFComponent);
  return *procs;
}

}  // namespace QEF_T_NMT
