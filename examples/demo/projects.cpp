#include "projects.h"

#include <tessaryui/standins.h>

#include <iostream>

#include "exit_codes.h"

namespace {

// Room for the lines of what was done.
constexpr size_t kReportSize = 64 * 1024;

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
