/*
 * Stores the lookup callback and runs the bootstrap that depends on it: first the unregister
 * counter, then the container, error, string and memory tables, and last the lazily terminated
 * objects and the purge callback. The tables come back here for their procedures through
 * BindInterfaceProcs, which reads the same registration state. That state counts as registered
 * while the callback is set, so the callback goes in before the bootstrap and is cleared last.
 */
#include "client/binding/Binder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "client/binding/BinderTables.h"
#include "client/binding/CQEFError.h"
#include "client/binding/LazyTerminate.h"
#include "client/binding/PurgeClient.h"
#include "platform/system/Global.h"

namespace QEF_T_NMT {
namespace {

struct Registration {
  ProcLookupCallback lookup = nullptr;
  const uint32_t* unregister_count = nullptr;
  bool is_bootstrapped = false;
  int32_t offset_to_primary_instance = 0;
  // Held so that the library need not make them when memory is short.
  CQEFError general_error;
  CQEFError out_of_memory_error;
};

Registration& State() { return platform::Global<Registration>(); }

bool FindUnregisterCounter() {
  std::array<void*, std::size(QEF::kProcs)> procs{};
  for (size_t slot = 0; slot < procs.size(); ++slot) {
    const char* name = QEF::kProcs[slot].name;
    procs[slot] = State().lookup(kQEFComponent, name, name);
  }
  // The cast below turns the array into the table slot by slot, so one missing procedure has to
  // end the attempt first.
  if (std::ranges::count(procs, nullptr) > 0) return false;
  const auto bootstrap = std::bit_cast<QEF>(procs);
  State().unregister_count = bootstrap.QEFGetUnregisterCountAddr();
  return State().unregister_count != nullptr;
}

bool Bootstrap() {
  Registration& state = State();
  if (!FindUnregisterCounter()) return false;
  // A true left from an earlier registration would make a missing procedure throw in the binds
  // below, which expect null.
  state.is_bootstrapped = false;

  const QEFContainerInterface* containers = BinderTable<QEFContainerInterface>().Bind();
  if (!containers) return false;
  state.offset_to_primary_instance = containers->GetOffsetToPrimaryInstance();

  if (!BinderTable<QEFErrorInterface>().Bind()) return false;
  // Needs the error table bound just above; with null slots the error would hold no handle.
  state.general_error = CQEFError(kQEFCoreErrorGeneral);
  state.out_of_memory_error = CQEFError(kQEFCoreErrorOutOfMemory);
  if (!state.general_error.GetHandle()) return false;

  if (!BinderTable<QEFStringInterface>().Bind()) return false;
  GetBinderTable<QEFMemoryInterface>();
  state.is_bootstrapped = true;

  if (!LazyTerminate::InitializeAll()) return false;
  PurgeClient::StartListening();
  return true;
}

// The counter's address is kept, so tables bound at its present value still answer their
// procedures with no callback set.
void ForgetRegistration() {
  Registration& state = State();
  state.general_error = {};
  state.out_of_memory_error = {};
  state.lookup = nullptr;
}

}  // namespace

void* AcquireInterfaceProc(const char* interface_name, const char* proc_name,
                           const char* type_name) {
  const Registration& state = State();
  if (!state.lookup) return nullptr;
  void* proc = state.lookup(interface_name, proc_name, type_name);
  if (!proc && state.is_bootstrapped) throw CQEFError("", kQEFComponent);
  return proc;
}

bool BindInterfaceProcs(const InterfaceInfo& interface, void* table) {
  // The test reads the slot before lowering it, so three procedures are filled as slots 2, 1, 0,
  // and an empty interface succeeds at once.
  for (size_t slot = interface.procs.size(); slot-- > 0;) {
    void* proc = AcquireInterfaceProc(interface.name, interface.procs[slot].name,
                                      interface.TypeName(slot).c_str());
    std::memcpy(static_cast<std::byte*>(table) + slot * sizeof proc, &proc, sizeof proc);
    if (!proc) return false;
  }
  return true;
}

std::optional<uint32_t> GetUnregisterCount() {
  if (const uint32_t* count = State().unregister_count) return *count;
  return std::nullopt;
}

int32_t GetOffsetToPrimaryInstance() { return State().offset_to_primary_instance; }

}  // namespace QEF_T_NMT

bool RegisterWithBinder(ProcLookupCallback lookup) {
  using namespace QEF_T_NMT;
  // While registered, a second callback is ignored, even a null one.
  if (State().lookup) return true;
  if (!lookup) return false;

  State().lookup = lookup;
  try {
    if (Bootstrap()) return true;
  } catch (...) {
    ForgetRegistration();
    throw;
  }
  ForgetRegistration();
  return false;
}

void UnregisterFromBinder() {
  using namespace QEF_T_NMT;
  if (!State().lookup) return;
  // Clients are purged and objects terminated while the callback is still set, so they can still
  // look procedures up.
  PurgeClient::StopListening();
  PurgeClient::PurgeAll();
  LazyTerminate::TerminateAll();
  ForgetRegistration();
}
