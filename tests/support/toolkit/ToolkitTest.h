#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "app/application/SCLApplication.h"
#include "support/ScriptedUser.h"

class SCLBundleResources;

namespace test {

// The fixture of the toolkit's tests: a user at a headless display, and a started application that
// was made in code. user.Acts() runs the application's own event loop.
//
// The library is shut down last, after the members of a derived fixture have gone. That deletes the
// windows that are left.
class ToolkitTest : public testing::Test {
 protected:
  ToolkitTest();
  ~ToolkitTest() override;

  SCLApplication& app() { return *SCLApplication::Get(); }

  // Shuts the library down, and starts it again with this initialised application. Answers whether
  // that started.
  bool Restart(std::unique_ptr<SCLApplication> application,
               std::u16string_view modules_folder_name = {});
  // For tests that start the library themselves.
  void Shutdown();

  ScriptedUser user;

 private:
  SCLBundleResources* library_ = nullptr;
};

}  // namespace test
