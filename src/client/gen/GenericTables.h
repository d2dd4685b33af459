// The procedure tables behind the generic wrappers. Only their own sources include this.
#pragma once

#include "client/binding/ProcTable.h"
#include "tessaryui/core/generic_interfaces.h"

namespace ostrel::ktl::gen {

template <class Interface>
const Interface& GenericProcs() {
  static constinit QEF_T_NMT::CachedProcTable<Interface> table("Init failed");
  return table.Get();
}

}  // namespace ostrel::ktl::gen
