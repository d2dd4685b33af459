/*
 * Counts the core's live objects around the life of a session, and for tests of the wrappers also
 * binds the core and sets the global session.
 */
#include "support/client/StandInCore.h"

#include <gtest/gtest.h>

#include "client/binding/Binder.h"
#include "client/core/QLib.h"

namespace test {

using namespace ostrel::q;

StandInCore::StandInCore()
    : objects_before_(standins::LiveObjectCount()),
      session_(static_cast<QCSession*>(StandInNewSession("Test Host"))) {}

StandInCore::~StandInCore() {
  standins::ResetTestAids();
  StandInRelease(session_);
  EXPECT_EQ(standins::LiveObjectCount(), objects_before_) << "Objects of the core have leaked.";
}

BoundCore::BoundCore() {
  EXPECT_TRUE(RegisterWithBinder(StandInLookUp));
  ConstructQLib();
  GlobalSession() = QSession(session());
}

BoundCore::~BoundCore() {
  // The base destructor counts live objects after this body, so the global session must let go
  // first.
  GlobalSession().Reset();
  UnregisterFromBinder();
}

}  // namespace test
