/*
 * Checks the process list, the location of a program and the launching of one against the running
 * system. The launch test starts a shell script that reports its own parent and open descriptors
 * through a file, since the test cannot wait for a process that is not its child.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/system/Processes.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

TEST(ProcessesTest, TheWalkStartsWithTheFinderAndMeetsThisProcessOnce) {
  ProcessSerialNumber process;
  ProcessInfo info;
  ASSERT_EQ(GetNextProcess(process), kNoErr);
  ASSERT_EQ(GetProcessInformation(process, info), kNoErr);
  EXPECT_EQ(info.type, FourCC("FNDR"));

  // The walk goes on from the Finder and moves the same variable forward, which ends up as
  // kNoProcess.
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

// The descriptor is high enough to be none that the shell opens itself.
TEST(ProcessesTest, ALaunchedProgramIsNoChildAndInheritsNoOtherDescriptor) {
  namespace fs = std::filesystem;
  using namespace std::chrono_literals;
  // F_DUPFD picks the lowest free number from 50 up and leaves close-on-exec off, so a plain exec
  // would pass this descriptor on.
  const int inherited = fcntl(STDERR_FILENO, F_DUPFD, 50);
  const std::string report = test::PathTo("report");
  // The script writes under another name and renames the result, so the wait below cannot find a
  // half-written report.
  const std::string program = test::MakeFile(
      "report-parent", "#!/bin/sh\nopen=no; [ -e /proc/$$/fd/" + std::to_string(inherited) +
                           " ] && open=yes\necho $PPID $open >" + report + ".new\nmv " + report +
                           ".new " + report + "\n");
  fs::permissions(program, fs::perms::owner_all);

  ASSERT_EQ(LSOpenApplication(test::RefTo(program), {}), kNoErr);
  close(inherited);
  // Waits at least 10 seconds, 2000 times 5 ms, before giving up.
  for (int i = 0; i < 2000 && !fs::exists(report); ++i) std::this_thread::sleep_for(5ms);
  std::istringstream words(test::ContentOf(report));
  pid_t parent = 0;
  std::string open;
  words >> parent >> open;
  EXPECT_NE(parent, 0);
  EXPECT_NE(parent, getpid());
  EXPECT_EQ(open, "no");
}

}  // namespace
}  // namespace platform
