#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/Processes.h"

namespace platform {
namespace {

TEST(ProcessesTest, TheWalkStartsWithTheFinderAndMeetsThisProcessOnce) {
  ProcessSerialNumber process;
  ProcessInfo info;
  ASSERT_EQ(GetNextProcess(process), kNoErr);
  ASSERT_EQ(GetProcessInformation(process, info), kNoErr);
  EXPECT_EQ(info.type, FourCC("FNDR"));

  int meetings = 0;
  while (GetNextProcess(process) == kNoErr) meetings += SameProcess(process, kCurrentProcess);
  EXPECT_EQ(meetings, 1);
  EXPECT_EQ(process, kNoProcess);
}

TEST(ProcessesTest, AProgramWithoutABundleIsLocatedAtItsExecutable) {
  FSRef location;
  std::string path;
  ASSERT_EQ(GetProcessBundleLocation(kCurrentProcess, location), kNoErr);
  ASSERT_EQ(FSRefMakePath(location, path), kNoErr);
  EXPECT_EQ(path, std::filesystem::canonical("/proc/self/exe"));
  EXPECT_EQ(GetProcessBundleLocation(kNoProcess, location), kProcessNotFoundErr);
}

}  // namespace
}  // namespace platform
