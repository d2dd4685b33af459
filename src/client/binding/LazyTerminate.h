#pragma once

#include "client/binding/LinkedList.h"

namespace QEF_T_NMT {

// State that is set up at every registration with the binding library and torn down at every
// unregistration. An object takes part for as long as it exists; the youngest comes first.
class LazyTerminate : public double_linked_list_element<LazyTerminate> {
 public:
  LazyTerminate();

  // If one object fails or throws, those before it are terminated and the answer is false.
  static bool InitializeAll();
  static void TerminateAll();

  virtual bool Initialize() { return true; }
  virtual void Terminate() {}
};

}  // namespace QEF_T_NMT
