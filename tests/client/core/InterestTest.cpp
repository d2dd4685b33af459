/*
 * Checks how the session tells listeners about changed nodes. A listener acquires a code for the
 * kinds of change it wants and registers its cookie on a node under that code; a matching change
 * then marks the node until the mark is acknowledged. The tests cause changes by setting locks
 * through the standins and read the marks back by node or by index. A code has its own listeners
 * and marks, and both end when it is relinquished.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"

namespace ostrel::q {
namespace {

using test::ChildNamed;

constexpr const char* kStudio = "http://studio.example:3703/";
const std::string kBlossom = std::string(kStudio) + "Catalogue/Spring/Blossom.jpg";

class InterestTest : public testing::Test {
 protected:
  InterestTest() {
    // A fatal ASSERT cannot stand in a constructor, so a failure here is recorded and the walk
    // down to Spring goes on.
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    spring = ChildNamed(ChildNamed(ChildNamed(CoreObjectCast<QNode>(session), "Design Studio", {1}),
                                   "Catalogue", {1}),
                        "Spring", {1});
    blossom = ChildNamed(spring, "Blossom.jpg", {1});
  }

  // Collects the nodes marked under a code in the order that the session answers them. Reading
  // leaves the marks in place, so the call can be repeated.
  std::vector<QNode> Marked(int32_t interest) const {
    QTypedContainer<QNode> nodes;
    session.ExploreAffectedNodes(interest, nodes);
    std::vector<QNode> marked;
    for (const QNode& node : nodes) marked.push_back(node);
    return marked;
  }

  // Declared before the nodes, so it is built before them and destroyed after them.
  test::BoundCore core;
  QSession& session = GlobalSession();
  QNode spring;
  QNode blossom;
  // The addresses of these two serve as cookies; their values are not used.
  int listener_a = 0;
  int listener_b = 0;
};

TEST_F(InterestTest, AChangeMarksTheNodesUnderTheCodesThatAskForItsKind) {
  // The checks below show what the codes ask for: 8 covers a node's own state, 16 the state of its
  // children and 4 a changed list of children. A lock touches nothing that 512 asks for.
  const int32_t state = session.AcquireInterest(8);
  const int32_t child_state = session.AcquireInterest(16);
  const int32_t children = session.AcquireInterest(4);
  const int32_t nothing = session.AcquireInterest(512);
  // Both nodes register under all four codes, so which one gets marked depends on the kind of
  // change and not on who registered.
  for (const int32_t interest : {state, child_state, children, nothing}) {
    blossom.RegisterInterest(&listener_a, interest);
    spring.RegisterInterest(&listener_a, interest);
  }

  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), "ben"));
  EXPECT_TRUE(session.IsAffectedNode(state, blossom));
  EXPECT_FALSE(session.IsAffectedNode(state, spring));
  EXPECT_TRUE(session.IsAffectedNode(child_state, spring));
  EXPECT_FALSE(session.IsAffectedNode(child_state, blossom));
  EXPECT_TRUE(Marked(children).empty());
  EXPECT_TRUE(Marked(nothing).empty());

  // A mark stays until it is acknowledged, and a second change marks once.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), nullptr));
  ASSERT_EQ(Marked(state).size(), 1u);
  EXPECT_TRUE(Marked(state)[0] == blossom);
  EXPECT_TRUE(session.GetAffectedIndexedNode(state, 0) == blossom);
  EXPECT_FALSE(session.GetAffectedIndexedNode(state, 1));
  // This clears one node under one code; Spring keeps its mark under child_state.
  session.AcknowledgeAffectedNode(state, blossom);
  EXPECT_FALSE(session.IsAffectedNode(state, blossom));
  EXPECT_TRUE(session.IsAffectedNode(child_state, spring));

  // Unregistered, the node is marked no more.
  blossom.UnregisterInterest(&listener_a, state);
  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), "ben"));
  EXPECT_FALSE(session.IsAffectedNode(state, blossom));
  // Blossom.jpg has already left state, so three codes remain for it and four for Spring. The
  // cookies point into the fixture and are withdrawn before it goes.
  for (const int32_t interest : {child_state, children, nothing}) {
    blossom.UnregisterInterest(&listener_a, interest);
  }
  for (const int32_t interest : {state, child_state, children, nothing}) {
    spring.UnregisterInterest(&listener_a, interest);
  }
}

TEST_F(InterestTest, ListenersAreEnumeratedInTheirOrderAndCodesAreNotShared) {
  const int32_t first = session.AcquireInterest(8);
  const int32_t second = session.AcquireInterest(8);
  EXPECT_NE(first, second);
  // listener_b registers first although listener_a lies at the lower address, so the order checked
  // below is that of registration.
  blossom.RegisterInterest(&listener_b, first);
  blossom.RegisterInterest(&listener_a, first);
  blossom.RegisterInterest(&listener_a, second);
  void* listener = nullptr;
  ASSERT_TRUE(blossom.GetIndexedCookie(first, 0, listener));
  EXPECT_EQ(listener, &listener_b);
  ASSERT_TRUE(blossom.GetIndexedCookie(first, 1, listener));
  EXPECT_EQ(listener, &listener_a);
  EXPECT_FALSE(blossom.GetIndexedCookie(first, 2, listener));
  // Removing the first entry closes the gap: listener_a moves from index 1 to 0.
  blossom.UnregisterInterest(&listener_b, first);
  ASSERT_TRUE(blossom.GetIndexedCookie(first, 0, listener));
  EXPECT_EQ(listener, &listener_a);

  // A relinquished code forgets its marks and its listeners, and is lent again without them:
  // whoever holds it next learns nothing of the listeners of the one before.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), "ben"));
  EXPECT_TRUE(session.IsAffectedNode(second, blossom));
  // listener_a is still registered under this code, so relinquishing has to drop the registration
  // along with the mark.
  session.RelinquishInterest(second);
  EXPECT_FALSE(session.IsAffectedNode(second, blossom));
  // The same number comes back, so anything left over from the earlier loan would show under it.
  EXPECT_EQ(session.AcquireInterest(8), second);
  EXPECT_FALSE(blossom.GetIndexedCookie(second, 0, listener));
  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), nullptr));
  EXPECT_FALSE(session.IsAffectedNode(second, blossom));
  EXPECT_TRUE(session.IsAffectedNode(first, blossom));

  // The one before lets go of it late, which takes nothing from the new holder.
  blossom.RegisterInterest(&listener_b, second);
  // listener_a has no registration under the new loan, so nothing is removed and listener_b stays
  // at index 0.
  blossom.UnregisterInterest(&listener_a, second);
  ASSERT_TRUE(blossom.GetIndexedCookie(second, 0, listener));
  EXPECT_EQ(listener, &listener_b);
  EXPECT_FALSE(blossom.GetIndexedCookie(second, 1, listener));
  ASSERT_TRUE(standins::SetLockForTests(core.session(), kBlossom.c_str(), "ben"));
  EXPECT_TRUE(session.IsAffectedNode(second, blossom));
  blossom.UnregisterInterest(&listener_a, first);
  blossom.UnregisterInterest(&listener_b, second);
}

TEST_F(InterestTest, ManyMarksAreReadAndAcknowledgedFromTheFront) {
  const int32_t interest = session.AcquireInterest(8);
  std::vector<QNode> files = test::List(spring, {1});
  // The checks below use indexes 1 and 2.
  ASSERT_GE(files.size(), 3u);
  for (const QNode& file : files) file.RegisterInterest(&listener_a, interest);
  // The locks are set in listing order, and the marks are expected in that order too.
  for (const QNode& file : files) {
    const std::string url = test::TextOf(file.GetURL().GetCompleteURL());
    ASSERT_TRUE(standins::SetLockForTests(core.session(), url.c_str(), "ben"));
  }
  // Acknowledged in the middle, the rest keep their order.
  session.AcknowledgeAffectedNode(interest, files[1]);
  // With marks on files 0, 1, 2 and so on, taking out file 1 moves file 2 from index 2 to index 1.
  EXPECT_TRUE(session.GetAffectedIndexedNode(interest, 1) == files[2]);
  size_t read = 0;
  // The index stays at 0 because an acknowledgement moves the rest forward; a rising index would
  // skip nodes. An empty node ends the loop, so the loop relies on the acknowledgement removing
  // what was just read.
  while (const QNode node = session.GetAffectedIndexedNode(interest, 0)) {
    session.AcknowledgeAffectedNode(interest, node);
    ++read;
  }
  // The file acknowledged in the middle is not read again: five files would give four reads.
  EXPECT_EQ(read, files.size() - 1);
  for (const QNode& file : files) file.UnregisterInterest(&listener_a, interest);
}

}  // namespace
}  // namespace ostrel::q
