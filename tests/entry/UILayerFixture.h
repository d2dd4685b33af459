// A host over the stand-in core's sample Workspaces, logged in to the studio as Ann, that asks the
// framework's UI layer what the core would ask it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "support/client/CoreNodes.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/core/ui_layer.h"
#include "tessaryui/standins.h"
#include "tests/entry/SampleStudio.h"

namespace test {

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

// An operation of the layer, a call that it makes of the core ("" for one that makes none), and
// whether the framework's callback is to be pushed around that call.
struct CallbackCase {
  std::function<void()> run;
  std::string call;
  bool pushed;
};

// Runs the operation with the call log on: the callback is pushed once, around the call, or not
// at all.
inline void ExpectCallbackAround(const CallbackCase& expected) {
  standins::StartCallLog();
  expected.run();
  int depth = 0;
  int pushes = 0;
  bool called = false;
  bool called_inside = false;
  for (const std::string& entry : standins::TakeCallLog()) {
    if (entry == "QSessionInterface.PushNotifyCallback") {
      ++depth;
      ++pushes;
    }
    if (entry == "QSessionInterface.PopNotifyCallback") --depth;
    if (entry == expected.call) {
      called = true;
      called_inside = called_inside || depth > 0;
    }
  }
  EXPECT_EQ(pushes, expected.pushed ? 1 : 0) << expected.call;
  if (expected.call.empty()) return;
  EXPECT_TRUE(called) << expected.call;
  EXPECT_EQ(called_inside, expected.pushed) << expected.call;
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
