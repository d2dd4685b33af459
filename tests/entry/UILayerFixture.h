// A host over the stand-in core's sample Workspaces, logged in to the studio as Ann, that asks the
// framework's UI layer what the core would ask it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/CoreNodes.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/core/ui_layer.h"
#include "tessaryui/standins.h"

namespace test {

inline constexpr const char* kStudio = "http://studio.example:3703/";

// The studio, a project of it, or a node of Catalogue by its path there, also in the trash; ""
// is the project.
inline ostrel::q::QNode SampleStudio() {
  return ChildNamed(ostrel::q::CoreObjectCast<ostrel::q::QNode>(ostrel::q::GlobalSession()),
                    "Design Studio", {1});
}
inline ostrel::q::QNode SampleProject(const std::string& name) {
  return ChildNamed(SampleStudio(), name, {1});
}
inline ostrel::q::QNode SampleNode(const std::string& path) {
  ostrel::q::QNode node = SampleProject("Catalogue");
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    node = ChildNamed(node, path.substr(start, end - start), {1, 9});
    start = end + 1;
  }
  return node;
}

// Whether a call of the call log came while the framework's callback was pushed on the session,
// and how often one was pushed.
struct CallbackAround {
  bool around = false;
  int pushes = 0;
};
inline CallbackAround CallbackAroundCall(const std::vector<std::string>& log,
                                         const std::string& call) {
  int depth = 0;
  CallbackAround seen;
  for (const std::string& entry : log) {
    if (entry == "QSessionInterface.PushNotifyCallback") {
      ++depth;
      ++seen.pushes;
    }
    if (entry == "QSessionInterface.PopNotifyCallback") --depth;
    if (entry == call && depth > 0) seen.around = true;
  }
  return seen;
}

class UILayerFixture : public FrameworkTest {
 protected:
  UILayerFixture() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"), 1);
  }
  ~UILayerFixture() override { standins::ForgetOpenFilesForTests(); }

  void LogIn() { ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret")); }
  ostrel::q::QUILayerInterface& layer() const { return *standins::GetUILayer(core.session()); }

  static ostrel::q::QNode Studio() { return SampleStudio(); }
  static ostrel::q::QNode Project(const std::string& name) { return SampleProject(name); }
  static ostrel::q::QNode Node(const std::string& path) { return SampleNode(path); }
  template <class T>
  static T As(const std::string& path) {
    return ostrel::q::CoreObjectCast<T>(Node(path));
  }
  static ostrel::q::QTypedContainer<ostrel::q::QAsset> AssetsOf(
      std::initializer_list<std::string> paths) {
    ostrel::q::QTypedContainer<ostrel::q::QAsset> assets;
    for (const std::string& path : paths) assets.Add(As<ostrel::q::QAsset>(path));
    return assets;
  }
  static std::string URLOf(const std::string& path) {
    return std::string(kStudio) + "Catalogue/" + path;
  }
  static std::string WorkingCopyOf(const std::string& path) {
    ostrel::q::QString replica = ostrel::q::QString::New();
    EXPECT_TRUE(As<ostrel::q::QAsset>(path).GetURL().GetReplicaPath(replica, false)) << path;
    return TextOf(replica);
  }
  static std::string Property(const std::string& path, int32_t property) {
    return PropertyOf(Node(path), property);
  }
};

}  // namespace test
