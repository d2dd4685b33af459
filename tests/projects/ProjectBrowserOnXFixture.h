// The browsing part of a managed dialog on a real desktop with no window manager, over the sample
// Workspaces with Ann as a user of the studio, for tests that drive it with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "client/core/QClient.h"
#include "entry/ResourceScope.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"

namespace test {

class ProjectBrowserOnX : public testing::Test {
 protected:
  static constexpr const char* kStudio = "http://studio.example:3703/";

  enum class Ann { kNotLoggedIn, kLoggedIn };

  // The dialog is opened by the test's own fixture, with OpenDialog.
  explicit ProjectBrowserOnX(Ann ann) {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann"), 1);
    if (ann == Ann::kLoggedIn) {
      EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
    }
    resources = std::make_unique<ResourceScope>(nullptr);
  }
  ~ProjectBrowserOnX() override {
    dialog = nullptr;
    resources = nullptr;
    TYUI_Terminate();
  }

  // A new dialog takes the place of any other; it is shown once it has the focus. The loop runs
  // `each_pass` after each of its passes while it waits.
  void OpenDialog(const std::function<void()>& each_pass = nullptr) {
    dialog = std::make_unique<BrowserWindow>(0);
    const std::string window = desktop.FindWindow("^Browser$");
    EXPECT_TRUE(
        LoopUntil([&] { return desktop.Do("getwindowfocus") == window + "\n"; }, each_pass));
  }

  static std::string NameOf(SCLFinderObject* row) {
    const ostrel::q::QNode node = CUIProjectBrowserHandler::GetItemNode(row);
    return node ? PropertyOf(node, 13) : "(none)";
  }
  static SCLFinderObject* ChildNamed(SCLFinderObject* parent, const std::string& name) {
    for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i));
      if (NameOf(row) == name) return row;
    }
    return nullptr;
  }
  static std::vector<std::string> Names(SCLFinderObject* parent) {
    std::vector<std::string> names;
    for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
      names.push_back(NameOf(SCLCast<SCLFinderObject>(parent->GetChild(i))));
    }
    return names;
  }
  // The point as xdotool takes it.
  static std::string Point(SCLPoint point) {
    return std::to_string(static_cast<int>(point.x)) + " " +
           std::to_string(static_cast<int>(point.y));
  }

  // Pictures of what the screen shows go into the build folder, to be looked at.
  static std::string PicturePath(const std::string& name) {
    std::string path = TESSARY_BROWSER_PICTURES;
    return path.append("/").append(name).append(".png");
  }
  void SavePicture(const std::string& name) { SaveScreen(desktop, PicturePath(name)); }

  ApplicationDesktop desktop{XDesktop::WindowManager::kNone};
  StandInCore core;
  std::unique_ptr<ResourceScope> resources;
  std::unique_ptr<BrowserWindow> dialog;
};

}  // namespace test
