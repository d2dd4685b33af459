// The stand-in core's sample Workspace, with its user ann, for tests that change it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/core/QClient.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"

namespace test {

inline constexpr const char* kStudio = "http://studio.example:3703/";

class SampleStudio : public testing::Test {
 protected:
  // The kinds of change that an interest code asks for.
  static constexpr int32_t kChildren = 4;
  static constexpr int32_t kState = 8;
  static constexpr int32_t kChildState = 16;

  SampleStudio() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"), 1);
  }

  void LogIn() { ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret")); }

  // A node of the project Catalogue by its path there, also in the trash; "" the project.
  ostrel::q::QNode Node(const std::string& path) const {
    ostrel::q::QNode node = ostrel::q::CoreObjectCast<ostrel::q::QNode>(session);
    node = ChildNamed(node, "Design Studio", {1});
    node = ChildNamed(node, "Catalogue", {1});
    for (size_t start = 0; start < path.size();) {
      const size_t end = std::min(path.find('/', start), path.size());
      node = ChildNamed(node, path.substr(start, end - start), {1, 9});
      start = end + 1;
    }
    return node;
  }
  ostrel::q::QFile File(const std::string& path) const {
    return ostrel::q::CoreObjectCast<ostrel::q::QFile>(Node(path));
  }
  ostrel::q::QAsset AssetAt(const std::string& path) const {
    return ostrel::q::CoreObjectCast<ostrel::q::QAsset>(Node(path));
  }
  // Assets of Catalogue by their paths, as a container of the wrapper's kind.
  template <class T = ostrel::q::QAsset>
  ostrel::q::QTypedContainer<T> AssetsAt(std::initializer_list<std::string> paths) const {
    ostrel::q::QTypedContainer<T> assets;
    for (const std::string& path : paths) assets.Add(ostrel::q::CoreObjectCast<T>(Node(path)));
    return assets;
  }
  // The path of a file's working copy.
  std::string WorkingCopyOf(const std::string& path) const {
    ostrel::q::QString replica = ostrel::q::QString::New();
    EXPECT_TRUE(AssetAt(path).GetURL().GetReplicaPath(replica, false)) << path;
    return TextOf(replica);
  }
  ostrel::q::QProject Catalogue() const { return Node("").GetProject(); }
  // The URL of a node of Catalogue.
  static std::string URLOf(std::string_view path) {
    std::string url(kStudio);
    url.append("Catalogue/").append(path);
    return url;
  }

  BoundCore core;
  ostrel::q::QSession& session = ostrel::q::GlobalSession();
};

}  // namespace test
