// Runs the benchmarks on a headless display, with a home of their own, and with the framework
// initialised on the stand-in core as a host would have it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "entry/ResourceScope.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/windows/DisplayConnection.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"
#include "tests/support/TemporaryHome.h"

namespace fs = std::filesystem;

namespace {

// A private home, so that preferences and caches of the benchmarks go nowhere else.
fs::path MakeHome() {
  std::string name = fs::temp_directory_path() / "tessary-bench-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  const fs::path home(name);
  test::UseHome(home);
  return home;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const char* variable : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE", "LC_ALL"}) {
    unsetenv(variable);
  }
  setenv("LANG", "en_US.UTF-8", 1);
  const fs::path home = MakeHome();
  platform::InstallDisplay(std::make_unique<platform::display::HeadlessDisplay>());

  const std::unique_ptr<void, void (*)(void*)> session(StandInNewSession("Benchmarks"),
                                                       StandInRelease);
  if (TYUI_Initialize(StandInLookUp, nullptr, session.get()) != 1) return 1;
  {
    // Menus and windows need the class library running.
    const ResourceScope running(nullptr);
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  TYUI_Terminate();

  std::error_code ignored;
  fs::remove_all(home, ignored);
  return 0;
}
