// The replica manager, whose objects are counted like the core's.

#include "standins/core/Object.h"
#include "standins/core/Session.h"
#include "tessaryui/core/replica_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

using namespace ostrel::arm;

struct Manager : Object {
  using Handle = ARMManager*;

  QCSession* GetQSession() const { return HandleOf<Session>(session); }

  Ref<Session> session;
};

struct ReplicaSpec : Object {
  using Handle = ARMFileSpec*;

  const char16_t* GetFullName() const { return path.c_str(); }

  std::u16string path;
};

struct Monitor : Object {
  using Handle = ARMMonitor*;

  const char16_t* GetReplicaPath() const { return path.c_str(); }

  std::u16string path;
  bool is_temporary_version = false;
};

ARMFileSpec* NewReplicaSpec(const char16_t* path) {
  auto* spec = new ReplicaSpec;
  spec->path = ViewOf(path);
  return HandleOf(spec);
}

}  // namespace

void OfferReplicaManager() {
  Offer(ARMInterface{.DeleteARM = kMember<&Object::Release, Manager>,
                     .AddRef = kMember<&Object::AddRef, Manager>,
                     .GetQSession = kMember<&Manager::GetQSession>});
  Offer(
      ARMFileSpecPlusInterface{.FileSpecPlusWCharT = NewReplicaSpec,
                               .DeleteFileSpecPlusInternal = kMember<&Object::Release, ReplicaSpec>,
                               .AddRef = kMember<&Object::AddRef, ReplicaSpec>,
                               .GetFullName = kMember<&ReplicaSpec::GetFullName>});
  Offer(ARMReplicaMonitorInterface{.DeleteARMReplicaMonitor = kMember<&Object::Release, Monitor>,
                                   .AddRef = kMember<&Object::AddRef, Monitor>,
                                   .IsTemporaryVersion = kMember<&Monitor::is_temporary_version>,
                                   .GetReplicaPath = kMember<&Monitor::GetReplicaPath>});
}

}  // namespace standins

using namespace standins;

void* StandInNewReplicaManager(void* session) {
  auto* manager = new Manager;
  manager->session = As<Session>(session);
  return HandOver(manager);
}

void* StandInNewReplicaMonitor(const char* path, int is_temporary_version) {
  auto* monitor = new Monitor;
  monitor->path = Widen(path);
  monitor->is_temporary_version = is_temporary_version;
  return HandOver(monitor);
}
