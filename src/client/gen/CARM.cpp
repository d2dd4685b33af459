#include "client/gen/CARM.h"

#include <utility>

#include "client/binding/ProcTable.h"
#include "platform/system/Global.h"
#include "tessaryui/core/replica_interfaces.h"

using namespace ostrel::arm;

namespace {

using QEF_T_NMT::CachedProcTable;

const ARMInterface& GetARMTable() {
  return platform::Global<CachedProcTable<ARMInterface>, platform::kKeptForEver>(
             [] { return CachedProcTable<ARMInterface>("couldn't construct CARM"); })
      .Get();
}

const ARMFileSpecPlusInterface& GetARMFileSpecPlusTable() {
  return platform::Global<CachedProcTable<ARMFileSpecPlusInterface>, platform::kKeptForEver>([] {
           return CachedProcTable<ARMFileSpecPlusInterface>("couldn't construct CARMData");
         })
      .Get();
}

const ARMReplicaMonitorInterface& GetARMReplicaMonitorTable() {
  return platform::Global<CachedProcTable<ARMReplicaMonitorInterface>, platform::kKeptForEver>([] {
           return CachedProcTable<ARMReplicaMonitorInterface>(
               "couldn't construct CARMReplicaMonitor");
         })
      .Get();
}

template <class Interface, class Handle>
Handle Retained(const Interface& procs, Handle handle) {
  if (handle) procs.AddRef(handle);
  return handle;
}

ARMFileSpec* NewSpec(const char16_t* path) {
  const ARMFileSpecPlusInterface& procs = GetARMFileSpecPlusTable();
  return Retained(procs, procs.FileSpecPlusWCharT(path ? path : u""));
}

}  // namespace

CARM::CARM(ARMManager* handle) : handle_(Retained(GetARMTable(), handle)) {}

CARM::~CARM() {
  if (handle_) GetARMTable().DeleteARM(handle_);
}

ostrel::q::QCSession* CARM::GetQSession() const { return GetARMTable().GetQSession(handle_); }

CARMData::CARMData(const char16_t* path) : handle_(NewSpec(path)) {}

CARMData& CARMData::operator=(const CARMData& other) {
  if (this == &other) return *this;
  CARMData copy(other);
  std::swap(handle_, copy.handle_);
  return *this;
}

CARMData::~CARMData() {
  if (handle_) GetARMFileSpecPlusTable().DeleteFileSpecPlusInternal(handle_);
}

const char16_t* CARMData::GetFullName() const {
  const char16_t* path = GetARMFileSpecPlusTable().GetFullName(handle_);
  return path ? path : u"";
}

CARMReplicaMonitor::CARMReplicaMonitor(ARMMonitor* handle)
    : handle_(Retained(GetARMReplicaMonitorTable(), handle)) {}

CARMReplicaMonitor::~CARMReplicaMonitor() {
  if (handle_) GetARMReplicaMonitorTable().DeleteARMReplicaMonitor(handle_);
}

CARMData CARMReplicaMonitor::GetReplicaPath() const {
  return CARMData(GetARMReplicaMonitorTable().GetReplicaPath(handle_));
}

bool CARMReplicaMonitor::IsTemporaryVersion() const {
  return GetARMReplicaMonitorTable().IsTemporaryVersion(handle_);
}
