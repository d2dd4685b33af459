// The tables of the binding library's own interfaces.
#pragma once

#include "client/binding/CQEFError.h"
#include "client/binding/ProcTable.h"
#include "platform/system/Global.h"
#include "tessaryui/core/binder_interfaces.h"

namespace QEF_T_NMT {

template <class Interface>
ProcTable<Interface>& BinderTable() {
  return platform::Global<ProcTable<Interface>, platform::kKeptForEver>();
}

// The table of one of the library's interfaces, bound for the present counter. Throws CQEFError.
template <class Interface>
const Interface& GetBinderTable() {
  const Interface* procs = BinderTable<Interface>().Bind();
  if (!procs) throw CQEFError("Missing Interface", kQEFComponent);
  return *procs;
}

}  // namespace QEF_T_NMT
