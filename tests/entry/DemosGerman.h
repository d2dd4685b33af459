// The German of the demo's dictionary, which its --locale de_de shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "support/client/StandInCore.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace test {

// The texts are read when the class library starts, so the framework starts again.
inline void SpeakTheDemosGerman(const StandInCore& core) {
  TYUI_Terminate();
  const std::filesystem::path file = DEMO_GERMAN;
  StandInSetDictionaryFolder(core.session(), file.parent_path().c_str());
  StandInSetLocale(core.session(), "de_de");
  EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
}

}  // namespace test
