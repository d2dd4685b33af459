/*
 * Checks that the hidden host window owns the hidden port, stays invisible and has a root control.
 */
#include <gtest/gtest.h>

#include "graphics/draw/SCLHiddenHost.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Windows.h"
#include "support/ScriptedUser.h"

namespace {

TEST(SCLHiddenHostTest, EachDisplayHasOneInvisibleWindowWithARootControl) {
  // The second pass repeats this after the first ScriptedUser has been destroyed.
  for (int display = 0; display < 2; ++display) {
    const test::ScriptedUser user;
    const platform::WindowRef window = SCLGetHiddenHostWindow();
    EXPECT_EQ(platform::GetWindowFromPort(SCLGetHiddenHostPort()), window);
    EXPECT_FALSE(platform::IsWindowVisible(window));
    EXPECT_NE(platform::GetRootControl(window), nullptr);
  }
}

}  // namespace
