#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/object/SCLObject.h"

// Owns objects that may also be deleted by others, as a window is when it is closed. Those drop
// out; the rest go with the list, in the order in which they were added.
template <typename T>
class SCLOwnedObjects {
 public:
  SCLOwnedObjects() = default;
  ~SCLOwnedObjects() { DeleteAll(); }
  SCLOwnedObjects(const SCLOwnedObjects&) = delete;
  SCLOwnedObjects& operator=(const SCLOwnedObjects&) = delete;

  // Answers the object.
  T* Add(std::unique_ptr<T> object) {
    std::erase_if(objects_, [](const auto& each) { return !each; });
    objects_.emplace_back(object.get());
    return object.release();
  }

  std::vector<T*> Snapshot() const {
    std::vector<T*> alive;
    for (const auto& object : objects_) {
      if (object) alive.push_back(static_cast<T*>(object.get()));
    }
    return alive;
  }

  void DeleteAll() {
    for (const auto& object : std::exchange(objects_, {})) delete object.get();
  }

 private:
  std::vector<SCLWeakRef<SCLObject>> objects_;
};
