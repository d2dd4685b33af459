// What the tests of the gallery's browser scene share: its windows by title, and a run of the
// gallery that ends once the user has done what the test scripted.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLASMessage.h"
#include "gallery/GalleryApplication.h"
#include "platform/system/Bundles.h"
#include "support/ScriptedUser.h"

namespace test {

inline SCLWindow* FindWindow(std::u16string_view title) {
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    if (window->GetTitle() == title) return window;
  }
  return nullptr;
}

class BrowserSceneFixture : public testing::Test {
 protected:
  ~BrowserSceneFixture() override {
    platform::SetMainBundle(nullptr);
    SCLASMessage::RemoveObjectAccessor();
    SCLApplication::SetStandalone(false);
    std::filesystem::current_path(directory_);
  }

  // Runs the scene; the user closes the browser and then the gallery after what was scripted.
  void Run() {
    user.Does([this] { user.ClosesWindow(FindWindow(u"Browser")->GetWindowRef()); });
    user.Does([this] { user.ClosesWindow(FindWindow(u"Gallery")->GetWindowRef()); });
    EXPECT_EQ(GalleryApplication::Main("browser"), 0);
  }

  ScriptedUser user;

 private:
  const std::filesystem::path directory_ = std::filesystem::current_path();
};

}  // namespace test
