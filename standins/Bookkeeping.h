// What every stand-in object and every piece of shared state builds on.
#pragma once

namespace standins {

// The one object of a type. It is never destroyed, since clients call in while the process exits.
template <class T>
T& Immortal() {
  static T* const object = new T;
  return *object;
}

// As a member, it counts its owner among the live objects.
class LiveObject {
 public:
  LiveObject() { ++count; }
  LiveObject(const LiveObject&) : LiveObject() {}
  LiveObject& operator=(const LiveObject&) = default;
  ~LiveObject() { --count; }

  static int count;
};

}  // namespace standins
