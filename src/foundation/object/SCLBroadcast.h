#pragma once

#include <map>
#include <vector>

#include "foundation/object/SCLMessage.h"

// The process-wide notifier: an object listens to a code and gets every message broadcast under
// it. Listeners are not owned; one that is deleted drops out.
class SCLBroadcast : public SCLObject {
  SCL_CLASS(SCLBroadcast, SCLObject);

 public:
  // Made on first use, and again after it has been deleted.
  static SCLBroadcast* GetInstance();

  void Finalize() override;

  // A listener that is added twice is told twice.
  void AddListener(OSType code, SCLObject* listener);
  void RemoveListener(OSType code, SCLObject* listener);

  // Tells the listeners to the message's what code, in the order in which they were added. One that
  // is added or removed meanwhile is not told.
  void Broadcast(SCLMessage& message);
  // Broadcasts a control message with the code as its command.
  void Broadcast(OSType code, SCLSender sender);

 private:
  struct Listener {
    uint64_t serial = 0;
    SCLWeakRef<SCLObject> object;
  };

  const Listener* FindListener(OSType code, uint64_t least_serial) const;

  std::map<OSType, std::vector<Listener>> listeners_;
  uint64_t next_serial_ = 0;
};
