// The procedure tables behind the wrappers. Only the wrappers' own sources include this.
#pragma once

#include "client/binding/ProcTable.h"
#include "platform/system/Global.h"
#include "tessaryui/core/core_interfaces.h"

namespace ostrel::q {

// Tables that are bound together, once.
template <class... Interfaces>
class ProcTableSet : QEF_T_NMT::ProcTable<Interfaces>... {
 public:
  // Tries every table, even after one has failed, and answers whether all are bound.
  bool BindAll() {
    if (is_complete_) return true;
    bool is_complete = true;
    ((is_complete &= QEF_T_NMT::ProcTable<Interfaces>::Bind() != nullptr), ...);
    return is_complete_ = is_complete;
  }

  bool IsComplete() const { return is_complete_; }

  template <class Interface>
  const Interface& Get() const {
    return QEF_T_NMT::ProcTable<Interface>::AsBound();
  }

 private:
  bool is_complete_ = false;
};

using QLibTables = WithCoreInterfaces<ProcTableSet>;

inline QLibTables& CoreTables() { return platform::Global<QLibTables, platform::kKeptForEver>(); }

// ConstructQLib must have succeeded.
template <class Interface>
const Interface& CoreProcs() {
  return CoreTables().Get<Interface>();
}

}  // namespace ostrel::q
