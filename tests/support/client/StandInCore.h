#pragma once

#include "standins/TestAids.h"
#include "tessaryui/core/types.h"
#include "tessaryui/standins.h"

namespace test {

// What a host has before it initialises the framework: a session of the stand-in core, whose
// application is called "Test Host". At the end, every object left alive fails the test.
class StandInCore {
 public:
  StandInCore();
  StandInCore(const StandInCore&) = delete;
  StandInCore& operator=(const StandInCore&) = delete;
  ~StandInCore();

  ostrel::q::QCSession* session() const { return session_; }

 private:
  int objects_before_;
  ostrel::q::QCSession* session_;
};

// The same, with the client registered, the core bound and the global session set. It is for tests
// that use the wrappers without initialising the framework.
class BoundCore : public StandInCore {
 public:
  BoundCore();
  ~BoundCore();
};

}  // namespace test
