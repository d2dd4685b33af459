// What every stand-in object and every piece of shared state builds on.
#pragma once

#include "platform/system/Global.h"

// Shared state is kept through platform::Global, for ever, since clients call in while the process
// exits.
namespace standins {

// As a member, it counts its owner among the live objects.
class LiveObject {
 public:
  LiveObject() { ++Count(); }
  LiveObject(const LiveObject&) : LiveObject() {}
  LiveObject& operator=(const LiveObject&) = default;
  ~LiveObject() { --Count(); }

  static int& Count() { return platform::Global<int, platform::kKeptForEver, LiveObject>(); }
};

}  // namespace standins
