#pragma once

#include "client/binding/LinkedList.h"

namespace QEF_T_NMT {

// A cache that is emptied when the binding library wants memory back, and at unregistration. Make
// it before registering: the library is only asked to call if a client exists by then.
class PurgeClient : public double_linked_list_element<PurgeClient> {
 public:
  PurgeClient();

  static void StartListening();
  static void StopListening();
  // Purges every client, the oldest first.
  static void PurgeAll();

  virtual void Purge() = 0;
};

}  // namespace QEF_T_NMT
