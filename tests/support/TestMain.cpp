/*
 * Runs the tests in surroundings that don't depend on who runs them. It fixes the locale, then
 * gives each test an emptied home and a new headless display through a listener. The home's path
 * is chosen once, at its first use, and its parent folder is removed after the last test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/ScriptedUser.h"
#include "support/TemporaryHome.h"

namespace fs = std::filesystem;

namespace test {
namespace {

void RemoveHome() {
  std::error_code ignored;
  fs::remove_all(TemporaryHome(), ignored);
}

void MakeEmptyHome() {
  RemoveHome();
  UseHome(TemporaryHome());
}

class FreshSurroundingsForEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    MakeEmptyHome();
    InstallHeadlessDisplay();
  }
};

}  // namespace

const fs::path& TemporaryHome() {
  // The home lies inside a private folder, so that nobody else can take its name between tests.
  static const fs::path home = [] {
    // mkdtemp replaces the six X's in place, so afterwards the string holds the real name.
    std::string name = fs::temp_directory_path() / "tessary-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    // Only the parent exists yet, so that is what can be made canonical; UseHome creates the home
    // itself.
    return fs::canonical(name) / "home";
  }();
  return home;
}

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  for (const char* variable : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE", "LC_ALL",
                               "LC_COLLATE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"}) {
    unsetenv(variable);
  }
  setenv("LANG", "en_US.UTF-8", 1);
  // Suite set-up runs before the listener hears of the first test, so it needs these as well.
  test::MakeEmptyHome();
  test::InstallHeadlessDisplay();
  // The list of listeners takes ownership.
  testing::UnitTest::GetInstance()->listeners().Append(new test::FreshSurroundingsForEachTest);

  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  fs::remove_all(test::TemporaryHome().parent_path(), ignored);
  return result;
}
