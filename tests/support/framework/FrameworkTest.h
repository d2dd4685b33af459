#pragma once

#include <gtest/gtest.h>

#include "support/ScriptedUser.h"
#include "support/client/StandInCore.h"
#include "tessaryui/tessaryui.h"

namespace test {

// A host that has initialised the framework on the stand-in core, and a user at a headless display.
// A core object that outlives the termination fails the test.
class FrameworkTest : public testing::Test {
 protected:
  FrameworkTest() { EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1); }
  ~FrameworkTest() override { TYUI_Terminate(); }

  ScriptedUser user;
  StandInCore core;
};

}  // namespace test
