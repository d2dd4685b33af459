#include <gmock/gmock.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "graphics/draw/SCLIcon.h"
#include "projects/CUIQDataObj.h"
#include "support/client/SampleStudio.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kNone = CUIQDataObj::kNoInterest;

class CUIQDataObjTest : public SampleStudio {
 protected:
  CUIQDataObjTest() {
    for (int32_t& code : codes) code = session.AcquireInterest(4);
  }
  ~CUIQDataObjTest() override {
    // First the item, which may still be registered under these codes, and then the codes.
    item.reset();
    for (const int32_t code : codes) session.RelinquishInterest(code);
  }

  // The interest calls made from now on until Calls.
  void StartLog() { standins::StartCallLog(); }
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    // The log holds other calls to the core too; just those about interests are kept, in their
    // order.
    for (const std::string& entry : standins::TakeCallLog()) {
      if (entry == "QNodeInterface.RegisterInterest") calls.push_back("Register");
      if (entry == "QNodeInterface.UnregisterInterest") calls.push_back("Unregister");
    }
    return calls;
  }
  // The listeners that the node has under the code.
  static std::vector<void*> Listeners(const QNode& node, int32_t code) {
    std::vector<void*> listeners;
    void* listener = nullptr;
    // The call fails for the first index past the end, which ends the loop.
    for (int32_t i = 0; node.GetIndexedCookie(code, i, listener); ++i)
      listeners.push_back(listener);
    return listeners;
  }

  int32_t codes[4] = {};
  // Their addresses alone are used, as two listeners that can be told apart.
  int first = 0, second = 0;  // Listeners.
  const QNode folder = Node("Spring");
  const QNode file = Node("Spring/Lake.jpg");
  // Declared after folder, which its initialiser needs.
  std::unique_ptr<CUIQDataObj> item = [this] {
    auto made = std::make_unique<CUIQDataObj>();
    made->SetNode(folder);
    return made;
  }();
};

// An item over a plain node keeps its node, listener and codes in place, and what few items have
// (targets, a stored asset, a filter's URL, icons, pictures) apart once one of them is set.
TEST_F(CUIQDataObjTest, AnItemOverAPlainNodeKeepsOnlyWhatEveryItemNeeds) {
  // Bytes in use on the heap; the difference further down is what the item and its null URL cost
  // together.
  const size_t before = mallinfo2().uordblks;
  auto plain = std::make_unique<CUIQDataObj>();
  plain->SetNode(file);
  plain->SetFilterURL(QString());
  const size_t used = mallinfo2().uordblks - before;
  // The heap's own count, where a sanitizer's allocator keeps it from seeing the item.
  if (used >= 16) {
    EXPECT_LE(used, 64U) << "bytes";
  }
  // A null URL that was set can be told from none at all: the pointer is there, but the string it
  // points to is null.
  ASSERT_NE(plain->GetFilterURL(), nullptr);
  EXPECT_FALSE(*plain->GetFilterURL());
  EXPECT_FALSE(plain->GetAliasTarget());
  // With no target the content is the item's own node.
  EXPECT_TRUE(plain->GetContentNode() == file);
  EXPECT_FALSE(plain->GetStoredAsset());
  int32_t size = -1;
  EXPECT_EQ(plain->GetCachedIcon(size), nullptr);
  // The size is written even without an icon, so the -1 from above must be gone.
  EXPECT_EQ(size, 0);

  // A URL and a target go apart and come back as they were set.
  const QString url = file.GetURL().GetCompleteURL();
  plain->SetFilterURL(url);
  ASSERT_NE(plain->GetFilterURL(), nullptr);
  EXPECT_TRUE(*plain->GetFilterURL() == url);
  plain->SetAliasTarget(folder);
  // Setting a target drops the filter's URL, while the content node is still the item's own.
  EXPECT_EQ(plain->GetFilterURL(), nullptr);
  EXPECT_TRUE(plain->GetAliasTarget() == folder);
  EXPECT_TRUE(plain->GetContentNode() == file);
}

TEST_F(CUIQDataObjTest, RegistrationsCostCallsOnlyForWhatChanges) {
  // The steps build on each other, as one item goes through them in turn. In the third, code 0
  // gives way to 2 and code 1 stays, which costs one call each way. In the fifth the listener
  // changes, so code 2 is registered anew although the code is the same.
  const struct {
    void* listener;
    int a, b;  // Indices into codes; -1 for none.
    std::vector<std::string> calls;
  } steps[] = {
      {&first, 0, 1, {"Register", "Register"}},
      {&first, 0, 1, {}},
      {&first, 2, 1, {"Unregister", "Register"}},
      {&first, 2, -1, {"Unregister"}},
      {&second, 2, 3, {"Unregister", "Register", "Register"}},
      {nullptr, -1, -1, {"Unregister", "Unregister"}},
      {nullptr, -1, -1, {}},
  };
  for (const auto& step : steps) {
    const int32_t a = step.a < 0 ? kNone : codes[step.a];
    const int32_t b = step.b < 0 ? kNone : codes[step.b];
    StartLog();
    item->RegisterInterests(step.listener, a, b);
    EXPECT_EQ(Calls(), step.calls) << step.a << " " << step.b;
    EXPECT_EQ(item->GetListener(), step.listener);
    EXPECT_EQ(item->GetInterestA(), a);
    EXPECT_EQ(item->GetInterestB(), b);
    // All four codes are looked at, so a registration left behind under a dropped code would show.
    for (int i = 0; i < 4; ++i) {
      const bool held = step.listener && (i == step.a || i == step.b);
      EXPECT_EQ(Listeners(folder, codes[i]),
                held ? std::vector<void*>{step.listener} : std::vector<void*>{})
          << i;
    }
  }
}

TEST_F(CUIQDataObjTest, TheTargetIsWatchedUnderTheSameListenerUntilNoCodeIsAsked) {
  item->RegisterInterests(&first, codes[0], kNone);
  // No listener is passed: the target gets the one registered for the item itself.
  item->WatchTarget(file, codes[2]);
  EXPECT_THAT(Listeners(file, codes[2]), ElementsAre(&first));
  EXPECT_TRUE(item->GetContentNode() == file);
  EXPECT_TRUE(item->GetAliasTarget() == file);

  StartLog();
  // Asking again for the same target and code makes no calls.
  item->WatchTarget(file, codes[2]);
  EXPECT_THAT(Calls(), IsEmpty());
  StartLog();
  // The new target is the item's own node. The watch on file ends, but the item's registration on
  // folder under the first code has to survive.
  item->WatchTarget(folder, kNone);
  EXPECT_THAT(Calls(), ElementsAre("Unregister"));
  EXPECT_THAT(Listeners(file, codes[2]), IsEmpty());
  EXPECT_FALSE(item->GetContentNode() == file);
  EXPECT_THAT(Listeners(folder, codes[0]), ElementsAre(&first));
}

TEST_F(CUIQDataObjTest, AnItemGoingGivesBackAllItHolds) {
  item->RegisterInterests(&first, codes[0], codes[1]);
  item->WatchTarget(file, codes[2]);
  // The item takes over the icon and remembers the size it was made for.
  item->SetCachedIcon(std::make_unique<SCLIcon>(), 16);
  int32_t size = 0;
  EXPECT_NE(item->GetCachedIcon(size), nullptr);
  EXPECT_EQ(size, 16);
  item.reset();
  // Both the item's node and its target must be free of listeners under every code.
  for (const QNode& node : {folder, file}) {
    for (const int32_t code : codes) EXPECT_THAT(Listeners(node, code), IsEmpty());
  }
}

TEST_F(CUIQDataObjTest, TheAssetIsTheStoredOneElseTheNodeAsAnAsset) {
  // No asset was stored, so the node is seen as one.
  EXPECT_TRUE(item->GetAsset() == CoreObjectCast<QAsset>(folder));
  const QAsset lake = CoreObjectCast<QAsset>(file);
  CUIQDataObj version;
  version.SetAsset(lake);
  EXPECT_TRUE(version.GetAsset() == lake);
  // A stored asset does not give the item a node.
  EXPECT_FALSE(version.GetNode());

  CUIQDataObj workspace;
  // The server taken as a node is neither an asset nor a project, and both getters answer with
  // null objects.
  workspace.SetNode(CoreObjectCast<QNode>(Node("").GetServer()));
  EXPECT_TRUE(workspace.GetServer());
  EXPECT_FALSE(workspace.GetAsset());
  EXPECT_FALSE(workspace.GetProject());

  CUIQDataObj place;
  place.SetKind(3);
  EXPECT_EQ(place.GetKind(), 3);
  EXPECT_FALSE(place.GetNode());
}

TEST_F(CUIQDataObjTest, AFreshAssetKeepsTheRegistrationsAndClearsTheDeletedMark) {
  CUIQDataObj row;
  row.SetNode(file);
  row.RegisterInterests(&first, codes[3], kNone);
  row.SetDeleted(true);
  // A null asset changes nothing: the row stays marked as deleted.
  row.UpdateAsset(QAsset());
  EXPECT_TRUE(row.IsDeleted());

  StartLog();
  const QAsset fresh = CoreObjectCast<QAsset>(Node("Spring/Meadow.jpg"));
  // The row now stands for the fresh asset's node, and its listener moves there under the same
  // code. One code was registered, so that takes one call to leave and one to join.
  row.UpdateAsset(fresh);
  EXPECT_FALSE(row.IsDeleted());
  EXPECT_TRUE(row.GetNode() == CoreObjectCast<QNode>(fresh));
  EXPECT_THAT(Listeners(file, codes[3]), IsEmpty());
  EXPECT_THAT(Listeners(row.GetNode(), codes[3]), ElementsAre(&first));
  EXPECT_THAT(Calls(), ElementsAre("Unregister", "Register"));
}

}  // namespace
}  // namespace test
