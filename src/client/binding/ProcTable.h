#pragma once

#include <cstdint>
#include <iterator>

#include "client/binding/Binder.h"
#include "client/binding/CQEFError.h"

namespace QEF_T_NMT {

// The procedures of one interface, bound again whenever the library's unregister counter changes.
template <class Interface>
class ProcTable {
 public:
  // Answers the procedures, or null if they cannot be bound. While registered, a missing procedure
  // throws CQEFError instead.
  const Interface* Bind() {
    const std::optional<uint32_t> count = GetUnregisterCount();
    if (count == bound_at_) return &procs_;

    // Live objects still need the old procedures if the new ones turn out incomplete.
    Interface procs;
    if (!BindInterfaceProcs(Interface::kInfo, &procs)) return nullptr;
    procs_ = procs;
    bound_at_ = count.value_or(0);
    return &procs_;
  }

  // The procedures as last bound; all null before that.
  const Interface& AsBound() const { return procs_; }

 private:
  static_assert(sizeof(Interface) == std::size(Interface::kProcs) * sizeof(void*));

  Interface procs_;
  uint32_t bound_at_ = 0;
};

// The procedures of one interface, bound on first use and then kept whatever the counter does.
template <class Interface>
class CachedProcTable {
 public:
  // The text is that of the DSXException thrown when the procedures cannot be bound.
  constexpr explicit CachedProcTable(const char* failure) : failure_(failure) {}

  const Interface& Get() {
    if (!procs_) procs_ = table_.Bind();
    if (!procs_) throw DSXException(failure_);
    return *procs_;
  }

 private:
  const char* failure_;
  ProcTable<Interface> table_;
  const Interface* procs_ = nullptr;
};

}  // namespace QEF_T_NMT
