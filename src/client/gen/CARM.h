// The wrappers of the replica manager's objects. Each binds its interface when the first one is
// made, and throws DSXException if that fails while not registered with the binding library.
#pragma once

#include "client/binding/CQEFClientBase.h"
#include "tessaryui/core/types.h"

// Holds one reference on the replica manager.
class CARM : public QEF_T_NMT::CQEFClientBase {
 public:
  explicit CARM(ostrel::arm::ARMManager* handle);
  CARM(const CARM&) = delete;
  CARM& operator=(const CARM&) = delete;
  ~CARM();

  // The handle is borrowed. It is no wrapper, since the core may not be bound yet.
  ostrel::q::QCSession* GetQSession() const;

 private:
  ostrel::arm::ARMManager* handle_;
};

// The path of a working copy, as the replica manager holds it. Copies are independent.
class CARMData : public QEF_T_NMT::CQEFClientBase {
 public:
  CARMData() : CARMData(u"") {}
  explicit CARMData(const char16_t* path);
  CARMData(const CARMData& other) : CARMData(other.GetFullName()) {}
  CARMData& operator=(const CARMData& other);
  ~CARMData();

  // Never null; valid as long as this object is unchanged.
  const char16_t* GetFullName() const;

 private:
  ostrel::arm::ARMFileSpec* handle_;
};

// Holds one reference on the monitor with which a host watches a working copy.
class CARMReplicaMonitor : public QEF_T_NMT::CQEFClientBase {
 public:
  explicit CARMReplicaMonitor(ostrel::arm::ARMMonitor* handle);
  CARMReplicaMonitor(const CARMReplicaMonitor&) = delete;
  CARMReplicaMonitor& operator=(const CARMReplicaMonitor&) = delete;
  ~CARMReplicaMonitor();

  CARMData GetReplicaPath() const;
  bool IsTemporaryVersion() const;

 private:
  ostrel::arm::ARMMonitor* handle_;
};
