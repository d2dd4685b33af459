#include "projects.h"

#include <tessaryui/standins.h>

#include <iostream>
#include <memory>

#include "exit_codes.h"

namespace {

// Room for the lines of what was done.
constexpr size_t kReportSize = 64 * 1024;
constexpr char kSampleProject[] = "http://studio.example:3703/Catalogue/";

// `asked` is 1 for done and 0 for cancelled; any other number is a failure. The report is printed
// here for 1 alone.
int Finish(int asked, const char* report, const char* what) {
  if (asked == 1) {
    std::cout << report;
    return kChosen;
  }
  if (asked == 0) {
    std::cout << "cancelled\n";
    return kCancelled;
  }
  std::cerr << "tessary-demo: cannot " << what << '\n';
  return kError;
}

}  // namespace

int AskNewProject(void* session) {
  // The studio makes projects only for those who have logged in.
  if (!StandInEnterWorkspace(session, nullptr, "Design Studio")) {
    std::cout << "cancelled\n";
    return kCancelled;
  }
  static char report[kReportSize];
  return Finish(StandInAskNewProject(session, nullptr, report, sizeof report), report,
                "make a project");
}

int Synchronize(void* session, const std::vector<std::string>& files) {
  if (!StandInEnterWorkspace(session, nullptr, "Design Studio")) {
    std::cout << "cancelled\n";
    return kCancelled;
  }
  std::vector<std::string> paths = files;
  if (paths.empty()) {
    const std::unique_ptr<void, void (*)(void*)> folder(
        StandInNewWorkingCopyPath(session, kSampleProject), StandInDeleteText);
    if (!folder) {
      std::cerr << "tessary-demo: the sample Workspace has no working copies\n";
      return kError;
    }
    paths.emplace_back(StandInGetText(folder.get()));
  }
  // These point into the strings of `paths`, so `paths` must not change from here until the call
  // is over.
  std::vector<const char*> texts;
  for (const std::string& path : paths) texts.push_back(path.c_str());
  static char report[kReportSize];
  const int ran =
      StandInSynchronize(session, nullptr, texts.data(), texts.size(), report, sizeof report);
  // What happened before a cancel or a failure is told too.
  if (ran != 1) std::cout << report;
  return Finish(ran, report, "synchronise");
}
