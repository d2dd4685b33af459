#include "foundation/object/SCLBroadcast.h"

#include <algorithm>

#include "foundation/object/SCLControlMsg.h"
#include "platform/system/Global.h"

namespace {

// Deleted when the library is unloaded.
struct Instance {
  SCLBroadcast* broadcast = nullptr;
  ~Instance() { delete std::exchange(broadcast, nullptr); }
};

SCLBroadcast*& TheInstance() { return platform::Global<Instance>().broadcast; }

}  // namespace

SCL_DEFINE_CLASS(SCLBroadcast);

SCLBroadcast* SCLBroadcast::GetInstance() {
  if (!TheInstance()) TheInstance() = SCLNew<SCLBroadcast>().release();
  return TheInstance();
}

void SCLBroadcast::Finalize() {
  listeners_.clear();
  if (TheInstance() == this) TheInstance() = nullptr;
  Inherited::Finalize();
}

void SCLBroadcast::AddListener(OSType code, SCLObject* listener) {
  std::vector<Listener>& listeners = listeners_[code];
  std::erase_if(listeners, [](const Listener& each) { return !each.object; });
  listeners.push_back({.serial = next_serial_++, .object = listener});
}

void SCLBroadcast::RemoveListener(OSType code, SCLObject* listener) {
  std::vector<Listener>& listeners = listeners_[code];
  const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& each) {
    return each.object.get() == listener;
  });
  if (found != listeners.end()) listeners.erase(found);
}

void SCLBroadcast::Broadcast(SCLMessage& message) {
  const OSType code = message.GetWhat();
  const uint64_t first_newcomer = next_serial_;
  const SCLWeakRef<SCLBroadcast> alive(this);
  // Listeners come and go on the way, so the place in the list is kept as a serial number.
  for (uint64_t serial = 0; alive;) {
    const Listener* listener = FindListener(code, serial);
    if (!listener || listener->serial >= first_newcomer) return;
    serial = listener->serial + 1;
    if (listener->object) listener->object->HandleMessage(message);
  }
}

void SCLBroadcast::Broadcast(OSType code, SCLSender sender) {
  SCLControlMsg message(sender, code);
  Broadcast(message);
}

const SCLBroadcast::Listener* SCLBroadcast::FindListener(OSType code, uint64_t least_serial) const {
  const auto entry = listeners_.find(code);
  if (entry == listeners_.end()) return nullptr;
  const std::vector<Listener>& listeners = entry->second;
  const auto found =
      std::partition_point(listeners.begin(), listeners.end(),
                           [&](const Listener& each) { return each.serial < least_serial; });
  return found != listeners.end() ? &*found : nullptr;
}
