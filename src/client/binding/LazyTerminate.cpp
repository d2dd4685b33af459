#include "client/binding/LazyTerminate.h"

namespace QEF_T_NMT {
namespace {

constinit LinkedList<LazyTerminate> g_terminators;

bool TryToInitialize(LazyTerminate& terminator) {
  try {
    return terminator.Initialize();
  } catch (...) {
    return false;
  }
}

void TerminateUpTo(const LazyTerminate* end) {
  for (auto* each = g_terminators.GetHead(); each != end; each = each->GetNext()) each->Terminate();
}

}  // namespace

LazyTerminate::LazyTerminate() { g_terminators.InsertAtHead(*this); }

bool LazyTerminate::InitializeAll() {
  for (auto* each = g_terminators.GetHead(); each; each = each->GetNext()) {
    if (TryToInitialize(*each)) continue;
    TerminateUpTo(each);
    return false;
  }
  return true;
}

void LazyTerminate::TerminateAll() { TerminateUpTo(nullptr); }

}  // namespace QEF_T_NMT
