#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::FlagsOf;
using test::PropertyOf;
using testing::ElementsAre;

class AlternateTest : public test::SampleStudio {
 protected:
  // The names of the file's group, as the alternates dialog lists them.
  std::vector<std::string> GroupOf(const std::string& path) const {
    QTypedContainer<QFile> files;
    EXPECT_TRUE(Catalogue().ExploreAlternates(File(path), FlagsOf({11, 12}), files).IsSuccess());
    std::vector<std::string> names;
    for (const QFile& file : files) {
      names.push_back(PropertyOf(CoreObjectCast<QNode>(file), 13) +
                      (file.IsPreferredAlternate() ? "*" : ""));
    }
    return names;
  }
  std::string PreferredOf(const std::string& path) const {
    QFile preferred;
    const QStatus status = Catalogue().GetPreferredAlternate(File(path), preferred);
    return status.IsSuccess() ? PropertyOf(CoreObjectCast<QNode>(preferred), 13)
                              : std::to_string(status.GetStatusCode());
  }

  int listener = 0;
};

TEST_F(AlternateTest, AGroupListsItsPreferredMemberFirst) {
  QTypedContainer<QFile> files;
  EXPECT_EQ(
      Catalogue().ExploreAlternates(File("Autumn/Fog.jpg"), QFlags::New(), files).GetStatusCode(),
      -6658);
  LogIn();
  EXPECT_THAT(GroupOf("Autumn/Fog.jpg"), ElementsAre("Leaves.jpg*", "Dusk.jpg", "Fog.jpg"));
  EXPECT_EQ(PreferredOf("Autumn/Dusk.jpg"), "Leaves.jpg");
  EXPECT_EQ(File("Autumn/Fog.jpg").GetAlternatesCount(), 3);
  // A file of no group is alone in it, and nothing is preferred.
  EXPECT_THAT(GroupOf("Autumn/Hills.jpg"), ElementsAre("Hills.jpg"));
  EXPECT_EQ(PreferredOf("Autumn/Hills.jpg"), "3");
  EXPECT_EQ(File("Autumn/Hills.jpg").GetAlternatesCount(), 0);
}

TEST_F(AlternateTest, AnotherMemberIsPreferredAndMembersLeaveUntilNoGroupIsLeft) {
  EXPECT_EQ(Catalogue().SetPreferredAlternate(File("Autumn/Fog.jpg")).GetStatusCode(), -6658);
  LogIn();
  const int32_t state = session.AcquireInterest(8);
  const QNode leaves = Node("Autumn/Leaves.jpg");
  leaves.RegisterInterest(&listener, state);

  ASSERT_TRUE(Catalogue().SetPreferredAlternate(File("Autumn/Fog.jpg")).IsSuccess());
  EXPECT_THAT(GroupOf("Autumn/Leaves.jpg"), ElementsAre("Fog.jpg*", "Dusk.jpg", "Leaves.jpg"));
  EXPECT_TRUE(session.IsAffectedNode(state, leaves));
  session.AcknowledgeAffectedNode(state, leaves);

  // When the preferred member leaves, the first of the others by name takes its place.
  QTypedContainer<QFile> leaving;
  leaving.Add(File("Autumn/Fog.jpg"));
  ASSERT_TRUE(Catalogue().RemoveAlternates(leaving).IsSuccess());
  EXPECT_THAT(GroupOf("Autumn/Leaves.jpg"), ElementsAre("Dusk.jpg*", "Leaves.jpg"));
  EXPECT_THAT(GroupOf("Autumn/Fog.jpg"), ElementsAre("Fog.jpg"));
  EXPECT_TRUE(session.IsAffectedNode(state, leaves));

  QTypedContainer<QFile> last;
  last.Add(File("Autumn/Dusk.jpg"));
  ASSERT_TRUE(Catalogue().RemoveAlternates(last).IsSuccess());
  EXPECT_THAT(GroupOf("Autumn/Leaves.jpg"), ElementsAre("Leaves.jpg"));
  EXPECT_EQ(File("Autumn/Leaves.jpg").GetAlternatesCount(), 0);
  EXPECT_FALSE(File("Autumn/Leaves.jpg").IsPreferredAlternate());
  EXPECT_EQ(Catalogue().SetPreferredAlternate(File("Autumn/Leaves.jpg")).GetStatusCode(), 3);
  leaves.UnregisterInterest(&listener, state);
}

}  // namespace
}  // namespace ostrel::q
