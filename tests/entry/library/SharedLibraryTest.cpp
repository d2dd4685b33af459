// The framework as a host meets it. This program is linked with none of its objects.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "standins/TestAids.h"
#include "support/ScriptedUser.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace {

TEST(SharedLibraryTest, ItExportsTheCInterfaceAndNothingElse) {
  const std::unique_ptr<FILE, int (*)(FILE*)> symbols(
      popen(NM_PATH " --dynamic --defined-only --format=just-symbols '" LIBRARY_PATH "'", "r"),
      pclose);
  ASSERT_TRUE(symbols);
  int count = 0;
  for (char line[1024]; std::fgets(line, sizeof line, symbols.get()); ++count) {
    const std::string_view name = line;
    EXPECT_TRUE(name.starts_with("KTL_CUI_") || name.starts_with("TYUI_")) << name;
  }
  // Every function of tessaryui.h.
  EXPECT_EQ(count, 85);
}

TEST(SharedLibraryTest, AHostCanUnloadItAndLoadItAgain) {
  test::ScriptedUser user;
  const int objects = standins::LiveObjectCount();
  void* session = StandInNewSession("Test Host");
  for (int round = 0; round < 2; ++round) {
    void* library = dlopen(LIBRARY_PATH, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    const auto initialize =
        reinterpret_cast<decltype(&TYUI_Initialize)>(dlsym(library, "TYUI_Initialize"));
    const auto terminate =
        reinterpret_cast<decltype(&TYUI_Terminate)>(dlsym(library, "TYUI_Terminate"));

    ASSERT_EQ(initialize(StandInLookUp, nullptr, session), 1);
    user.Types(u"ann\tsecret\n");
    EXPECT_EQ(StandInLogIn(session, nullptr, "Studio", "ann", "secret"), 1);
    terminate();

    dlclose(library);
    EXPECT_EQ(dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    // A timer or handler that it had left with the toolbox would run now.
    user.Waits(5).Types(u"x").Acts();
  }
  StandInRelease(session);
  EXPECT_EQ(standins::LiveObjectCount(), objects);
}

}  // namespace
