/*
 * Exercises process exit, critical regions, system queries and the system log through their public
 * calls. The system answers and the log hook outlive a single call, so the tests that replace them
 * put the defaults or the previous hook back. The exit test runs in a child process, so the hook
 * it sets is not left behind in this one.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/CriticalRegions.h"
#include "platform/system/Exit.h"
#include "platform/system/Gestalt.h"
#include "platform/system/SystemLog.h"

namespace platform {
namespace {

TEST(ExitDeathTest, TheProcessEndsWhenTheHookReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetExitHook([] { std::fputs("last words", stderr); });
        ExitToShell();
      },
      testing::ExitedWithCode(EXIT_FAILURE), "last words");
}

TEST(CriticalRegionTest, ItsHolderMayEnterAgainAndOthersWait) {
  constexpr int kRounds = 20000;
  const MPCriticalRegionID region = MPCreateCriticalRegion();
  int total = 0;
  const auto count = [&] {
    for (int i = 0; i < kRounds; ++i) {
      MPEnterCriticalRegion(region);
      // The second entry by the same thread must not block, and its matching exit must not let the
      // other thread in. The sum is stored after that inner exit, so a region freed too early
      // would lose counts and end below 40000.
      MPEnterCriticalRegion(region);
      const int before = total;
      MPExitCriticalRegion(region);
      total = before + 1;
      MPExitCriticalRegion(region);
    }
  };
  std::thread other(count);
  count();
  other.join();

  EXPECT_EQ(total, 2 * kRounds);
  EXPECT_EQ(MPExitCriticalRegion(region), kParamErr);
  EXPECT_EQ(MPEnterCriticalRegion(nullptr), kParamErr);
  MPDeleteCriticalRegion(region);
}

TEST(GestaltTest, AnswersCanBeReplacedAndRestored) {
  SetGestaltValue(kGestaltSystemVersion, 0x1030);
  SetGestaltValue(kGestaltAppearanceAttributes, std::nullopt);
  SetFreeMem(1000);
  EXPECT_EQ(Gestalt(kGestaltSystemVersion), 0x1030);
  EXPECT_EQ(Gestalt(kGestaltAppearanceAttributes), std::nullopt);
  EXPECT_EQ(FreeMem(), 1000);

  ResetSystemAnswers();
  EXPECT_EQ(Gestalt(kGestaltSystemVersion), 0x1040);
  EXPECT_EQ(Gestalt(kGestaltAppearanceAttributes), kGestaltAppearanceExists);
  EXPECT_GT(FreeMem(), 100'000'000);
}

TEST(SystemLogTest, MessagesGoToTheHookAndNeverToTheHostsOutput) {
  std::vector<std::string> lines;
  LogHook previous = SetLogHook([&](std::string_view identifier, std::string_view message) {
    lines.push_back(std::string(identifier) + "|" + std::string(message));
  });
  // The percent sequences must arrive unchanged, which shows that the message is not used as a
  // format.
  WriteSystemLog("Demo", "100%s %n\n");
  DebugStr("stopped\r");
  EXPECT_EQ(lines, (std::vector<std::string>{"Demo|100%s %n\n", "|stopped\r"}));

  // The test's hook refers to the local lines, so it has to be replaced before they go out of
  // scope.
  SetLogHook(std::move(previous));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  WriteSystemLog("Demo", "100%s %n\n");
  DebugStr("stopped\r");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace platform
