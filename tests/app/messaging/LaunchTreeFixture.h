#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/messaging/AppLaunchService.h"
#include "support/TemporaryHome.h"

// Gives a test an empty launch tree.
class LaunchTreeFixture : public testing::Test {
 protected:
  LaunchTreeFixture() { LaunchForgetTargets(); }

  // Makes an alias at a path below the root.
  void Link(const std::string& alias, const std::filesystem::path& target) {
    std::filesystem::create_directories((root / alias).parent_path());
    std::filesystem::create_symlink(target, root / alias);
  }

  // Makes a file in the home folder, and an alias of it in the tree.
  void Install(const std::string& alias, const std::string& application = "application") {
    std::ofstream(test::TemporaryHome() / application).flush();
    Link(alias, test::TemporaryHome() / application);
  }

  const std::filesystem::path root = test::TemporaryHome() / ".local/share/Ostrel/Launch";
};
