/*
 * Keeps a list of objects to set up and tear down, and walks it from the head both times, so
 * Terminate runs in the same order as Initialize.
 */
#include "client/binding/LazyTerminate.h"

#include "platform/system/Global.h"

namespace QEF_T_NMT {
namespace {

LinkedList<LazyTerminate>& Terminators() {
  return platform::Global<LinkedList<LazyTerminate>, platform::kKeptForEver,
                          struct TerminatorsTag>();
}

bool TryToInitialize(LazyTerminate& terminator) {
  try {
    return terminator.Initialize();
  } catch (...) {
    return false;
  }
}

void TerminateUpTo(const LazyTerminate* end) {
  for (auto* each = Terminators().GetHead(); each != end; each = each->GetNext()) each->Terminate();
}

}  // namespace

LazyTerminate::LazyTerminate() { Terminators().InsertAtHead(*this); }

bool LazyTerminate::InitializeAll() {
  for (auto* each = Terminators().GetHead(); each; each = each->GetNext()) {
    if (TryToInitialize(*each)) continue;
    // The failed object itself is left out: with A, B and C made in that order, a failure of B
    // terminates only C.
    TerminateUpTo(each);
    return false;
  }
  return true;
}

void LazyTerminate::TerminateAll() { TerminateUpTo(nullptr); }

}  // namespace QEF_T_NMT
