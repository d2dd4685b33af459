// The procedure tables behind the generic wrappers. Only their own sources include this.
#pragma once

#include "client/binding/ProcTable.h"
#include "platform/system/Global.h"
#include "tessaryui/core/generic_interfaces.h"

namespace ostrel::ktl::gen {

template <class Interface>
const Interface& GenericProcs() {
  using Table = QEF_T_NMT::CachedProcTable<Interface>;
  return platform::Global<Table, platform::kKeptForEver>([] { return Table("Init failed"); }).Get();
}

}  // namespace ostrel::ktl::gen
