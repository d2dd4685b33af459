/*
 * Answers the lookup callback from a registry of procedures that fills itself at the first lookup,
 * and lets tests interfere with the calls that follow. AddInterface files an interface under its
 * name, and LookUp finds a procedure in it by name and type name. Each watched call first passes
 * AdmitCall, which logs it and counts down to the failure or throw that a test has ordered. The
 * registry and the test settings are process-wide, so an order reaches the calls of every session
 * until it is used up or ResetTestAids clears it.
 */
#include "standins/binder/Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "standins/Bookkeeping.h"
#include "standins/Offer.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// One interface as offered. `addresses` is in slot order; `slots_by_name` holds the same slots
// sorted by procedure name, for the binary search. With slot 0 named "Free" and slot 1 "Alloc" it
// is {1, 0}.
struct OfferedInterface {
  const QEF_T_NMT::InterfaceInfo* info = nullptr;
  std::vector<void*> addresses;
  std::vector<size_t> slots_by_name;
};

struct Registry {
  // The keys are views of the names in the interfaces' infos, which must therefore outlive the
  // registry.
  std::map<std::string_view, OfferedInterface> interfaces;
  uint32_t unregister_count = 1;
  int lookup_count = 0;
};

struct Interference {
  std::set<std::string> withheld;
  std::optional<std::vector<std::string>> call_log;
  // Zero or less means that no failure is pending.
  int calls_until_failure = 0;
  // The one procedure whose calls count, as "QSessionInterface.Pump"; empty while all count.
  std::string counted_proc;
  InjectedFailure failure = {ostrel::q::kQStatusCodeNonSpecific,
                             ostrel::q::kQStatusCodeNonSpecific};
  std::string failed_call;
  // The calls so far that a failure could have hit.
  int failable_calls = 0;
};

std::string FullName(std::string_view interface_name, std::string_view proc_name) {
  return std::string(interface_name).append(".").append(proc_name);
}

// Compares without building the name, since every call of the core is compared.
bool IsNamed(std::string_view full_name, std::string_view interface_name,
             std::string_view proc_name) {
  // The length is tested first: it keeps the index of the dot in range and the two names from
  // overlapping. "QSessionInterface.Pump" has 17 + 1 + 4 = 22 characters.
  return full_name.size() == interface_name.size() + 1 + proc_name.size() &&
         full_name.starts_with(interface_name) && full_name[interface_name.size()] == '.' &&
         full_name.ends_with(proc_name);
}

void OfferEverything() {
  for (const auto offer :
       {OfferBinder, OfferGenericObjects, OfferReplicaManager, OfferObjects, OfferValues,
        OfferStatuses, OfferLocations, OfferNotifications, OfferSession, OfferWorkspaces}) {
    offer();
  }
}

// Compares without building the name, since a framework looks up every procedure as it starts.
bool HasTypeName(const QEF_T_NMT::InterfaceInfo& info, size_t slot, std::string_view type_name) {
  const QEF_T_NMT::ProcName& proc = info.procs[slot];
  // An irregular name replaces the rule altogether. Otherwise the type name must be prefix,
  // procedure name and "Proc" with nothing left over, so prefix "Abc" and name "Free" accept only
  // "AbcFreeProc".
  if (proc.irregular_type_name) return type_name == proc.irregular_type_name;
  for (const std::string_view part : {std::string_view(info.type_prefix),
                                      std::string_view(proc.name), std::string_view("Proc")}) {
    if (!type_name.starts_with(part)) return false;
    type_name.remove_prefix(part.size());
  }
  return type_name.empty();
}

void* LookUp(std::string_view interface_name, std::string_view proc_name,
             std::string_view type_name) {
  Registry& registry = platform::Global<Registry, platform::kKeptForEver>();
  // An empty registry is the sign that nothing has been offered yet.
  if (registry.interfaces.empty()) OfferEverything();
  // Counted before any refusal, so lookups that find nothing count too.
  ++registry.lookup_count;

  const auto found = registry.interfaces.find(interface_name);
  if (found == registry.interfaces.end()) return nullptr;
  const std::set<std::string>& withheld =
      platform::Global<Interference, platform::kKeptForEver>().withheld;
  // The full name is built only when something is withheld, which keeps ordinary lookups cheap.
  if (!withheld.empty() && withheld.contains(FullName(interface_name, proc_name))) return nullptr;
  const OfferedInterface& offered = found->second;
  const auto name_of = [&](size_t slot) {
    return std::string_view(offered.info->procs[slot].name);
  };
  const auto slot = std::lower_bound(
      offered.slots_by_name.begin(), offered.slots_by_name.end(), proc_name,
      [&](size_t candidate, std::string_view name) { return name_of(candidate) < name; });
  // lower_bound answers the first name that is not less than the one sought, which may be a
  // different one.
  if (slot == offered.slots_by_name.end() || name_of(*slot) != proc_name) return nullptr;
  // A slot that was offered as null also ends as not found here.
  return HasTypeName(*offered.info, *slot, type_name) ? offered.addresses[*slot] : nullptr;
}

}  // namespace

void AddInterface(const QEF_T_NMT::InterfaceInfo& interface, std::vector<void*> addresses) {
  std::vector<size_t> slots_by_name(addresses.size());
  std::iota(slots_by_name.begin(), slots_by_name.end(), 0);
  // LookUp searches with this same order; change both together or names will be missed.
  std::sort(slots_by_name.begin(), slots_by_name.end(), [&](size_t left, size_t right) {
    return std::string_view(interface.procs[left].name) < interface.procs[right].name;
  });
  // Keeps a pointer to the info, not a copy. Offering an interface of the same name again replaces
  // the earlier one.
  platform::Global<Registry, platform::kKeptForEver>().interfaces[interface.name] = {
      &interface, std::move(addresses), std::move(slots_by_name)};
}

const uint32_t* GetUnregisterCountAddress() {
  // The registry is never destroyed and the count changes in place, so the address stays good for
  // the life of the process.
  return &platform::Global<Registry, platform::kKeptForEver>().unregister_count;
}

std::optional<InjectedFailure> AdmitCall(const char* interface_name, const char* proc_name,
                                         bool can_fail) {
  Interference& test = platform::Global<Interference, platform::kKeptForEver>();
  if (test.call_log) test.call_log->push_back(FullName(interface_name, proc_name));
  // Counts each call that could fail, even one that counted_proc leaves out below.
  if (can_fail) ++test.failable_calls;
  // Any call can throw; only those that answer a status, a pointer or a bool can fail.
  if (test.calls_until_failure <= 0 || !(can_fail || test.failure.throws)) return std::nullopt;
  if (!test.counted_proc.empty() && !IsNamed(test.counted_proc, interface_name, proc_name)) {
    return std::nullopt;
  }
  // With n = 3 the count goes to 2 and 1 for the calls let through, and to 0 at the third, which
  // fails. At 0 the test above lets all later calls pass, so an order strikes once.
  if (--test.calls_until_failure > 0) return std::nullopt;
  test.failed_call = FullName(interface_name, proc_name);
  return test.failure;
}

void ThrowForCall(const char* interface_name, const char* proc_name) {
  throw std::runtime_error(FullName(interface_name, proc_name) + " broke off");
}

void ReportUncalledProc() {
  std::fputs("libtessary-core: called a procedure that the stand-in core does not implement\n",
             stderr);
  std::abort();
}

int LiveObjectCount() { return LiveObject::Count(); }

void WithholdProc(std::string_view interface_name, std::string_view proc_name) {
  platform::Global<Interference, platform::kKeptForEver>().withheld.insert(
      FullName(interface_name, proc_name));
  // Addresses handed out earlier still work; the denial shows only at the next lookup.
  ChangeUnregisterCount();
}

void ChangeUnregisterCount() {
  uint32_t& count = platform::Global<Registry, platform::kKeptForEver>().unregister_count;
  // Wraps from the largest value to 1, so the count is never 0.
  if (++count == 0) count = 1;
}

int LookupCount() { return platform::Global<Registry, platform::kKeptForEver>().lookup_count; }

void StartCallLog() { platform::Global<Interference, platform::kKeptForEver>().call_log.emplace(); }

std::vector<std::string> TakeCallLog() {
  // Taking the log leaves the optional empty, which is what stops the recording. Without a
  // recording the answer is an empty list.
  return std::exchange(platform::Global<Interference, platform::kKeptForEver>().call_log,
                       std::nullopt)
      .value_or(std::vector<std::string>());
}

void FailNthCall(int n) {
  FailNthCallOf({}, n, ostrel::q::kQStatusCodeNonSpecific, ostrel::q::kQStatusCodeNonSpecific);
}

void FailNthCallOf(std::string_view proc, int n, int32_t code, int32_t generator_code) {
  Interference& test = platform::Global<Interference, platform::kKeptForEver>();
  // Replaces any earlier order; an n of 0 cancels it. An empty `proc` lets the calls of all
  // watched procedures count.
  test.calls_until_failure = n;
  test.counted_proc = proc;
  test.failure = {code, generator_code};
  test.failed_call.clear();
}

void ThrowAtNthCallOf(std::string_view proc, int n) {
  FailNthCallOf(proc, n, ostrel::q::kQStatusCodeNonSpecific, ostrel::q::kQStatusCodeNonSpecific);
  // Must follow FailNthCallOf, which sets a new failure with `throws` false.
  platform::Global<Interference, platform::kKeptForEver>().failure.throws = true;
}

std::string GetFailedCall() {
  return platform::Global<Interference, platform::kKeptForEver>().failed_call;
}

int CountFailableCalls() {
  return platform::Global<Interference, platform::kKeptForEver>().failable_calls;
}

bool IsFailurePending() {
  return platform::Global<Interference, platform::kKeptForEver>().calls_until_failure > 0;
}

void ResetTestAids() {
  // Also sets the count of failable calls back to 0. The registry keeps its interfaces, lookup
  // count and unregister count.
  platform::Global<Interference, platform::kKeptForEver>() = {};
  SetTransferSpeedForTests(0);
  ForgetOpenFilesForTests();
}

}  // namespace standins

void* StandInLookUp(const char* interface_name, const char* proc_name, const char* type_name) {
  // Checked here because a string_view cannot be made from a null pointer.
  if (!interface_name || !proc_name || !type_name) return nullptr;
  return standins::LookUp(interface_name, proc_name, type_name);
}
