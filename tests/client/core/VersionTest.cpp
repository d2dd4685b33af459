/*
 * Covers the operations on single versions of a file: asking for the newest, listing, deleting old
 * ones and previewing. The tests take version objects from a list made once, and then compare the
 * numbers that the core still holds after each operation. A list is not updated by a deletion,
 * which the tests use to ask for a version that is already gone.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::Text;
using testing::ElementsAre;

constexpr int32_t kDelete = 0;

class VersionTest : public test::SampleStudio {
 protected:
  // The file's versions, newest first.
  QTypedContainer<QVersion> VersionsOf(const std::string& path) const {
    QTypedContainer<QVersion> versions;
    EXPECT_TRUE(Catalogue().ExploreVersions(File(path), QFlags::New(), versions).IsSuccess());
    return versions;
  }
  // Lists them oldest first, the other way round from VersionsOf.
  std::vector<int32_t> Numbers(const std::string& path) const {
    return standins::GetVersionsForTests(core.session(), URLOf(path).c_str());
  }

  int listener = 0;
};

TEST_F(VersionTest, AFileWithVersionsIsKnownOnceTheWorkspaceAnswers) {
  // Starts at a number that is no version, so the 2 below must have come from the call.
  int32_t version = -1;
  EXPECT_EQ(
      Catalogue().EnsureVersion(File("Spring/Blossom.jpg"), version, QFlags::New()).GetStatusCode(),
      -6658);
  LogIn();
  ASSERT_TRUE(
      Catalogue().EnsureVersion(File("Spring/Blossom.jpg"), version, QFlags::New()).IsSuccess());
  EXPECT_EQ(version, 2);
  // A folder dressed up as a file has no versions and is refused.
  EXPECT_EQ(Catalogue()
                .EnsureVersion(CoreObjectCast<QFile>(Node("Spring")), version, QFlags::New())
                .GetStatusCode(),
            -6653);
}

TEST_F(VersionTest, OldVersionsAreDeletedForGoodAndTheHeadStays) {
  LogIn();
  const int32_t state = session.AcquireInterest(8);
  const QNode morning = Node("Spring/Morning.jpg");
  morning.RegisterInterest(&listener, state);
  QTypedContainer<QVersion> versions = VersionsOf("Spring/Morning.jpg");
  // With three versions newest first, index 0 is version 3, the head, index 1 is version 2 and
  // index 2 is version 1. The steps below count on it.
  ASSERT_EQ(versions.Size(), 3);
  const QNode head = CoreObjectCast<QNode>(versions.GetAt(0));
  const QNode first = CoreObjectCast<QNode>(versions.GetAt(2));
  QString label = QString::New();
  EXPECT_FALSE(head.SupportsOperation(kDelete, QNode(), label));
  EXPECT_TRUE(first.SupportsOperation(kDelete, QNode(), label));
  EXPECT_EQ(test::TextOf(label), "Delete");

  QTypedContainer<QVersion> doomed;
  doomed.Add(versions.GetAt(2));
  ASSERT_TRUE(Catalogue().DeleteVersions(doomed, QFlags::New()).IsSuccess());
  EXPECT_THAT(Numbers("Spring/Morning.jpg"), ElementsAre(2, 3));
  EXPECT_TRUE(session.IsAffectedNode(state, morning));

  QTypedContainer<QVersion> head_only;
  head_only.Add(versions.GetAt(0));
  // The head is refused with a code of its own, and version 1, deleted just before, with another.
  EXPECT_EQ(Catalogue().DeleteVersions(head_only, QFlags::New()).GetStatusCode(), -6665);
  EXPECT_EQ(Catalogue().DeleteVersions(doomed, QFlags::New()).GetStatusCode(), 3);

  // The versions dialog deletes through the node, as for assets.
  QTypedContainer<QNode> nodes;
  // This is version 2, so the head is the one that is left.
  nodes.Add(CoreObjectCast<QNode>(versions.GetAt(1)));
  const QStatus status = nodes.GetAt(0).DeleteUI(nodes, nullptr, QFlags::New());
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_THAT(Numbers("Spring/Morning.jpg"), ElementsAre(3));
  EXPECT_EQ(File("Spring/Morning.jpg").GetVersionBadge(), 0);
  morning.UnregisterInterest(&listener, state);
}

TEST_F(VersionTest, APreviewIsACopyOfTheVersionInTheCache) {
  LogIn();
  // Two more versions make the head 4 and put 3 at index 1. The preview then has to bring the
  // version asked for and not simply the newest.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ben",
                                         "third take", "Third"),
            3);
  ASSERT_EQ(standins::AddVersionForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ben",
                                         "fourth", "Fourth"),
            4);
  const QTypedContainer<QVersion> versions = VersionsOf("Spring/Blossom.jpg");
  ASSERT_EQ(versions.GetAt(1).GetVersion(), 3);
  QString path = QString::New();
  ASSERT_TRUE(Catalogue().PreviewVersion2(versions.GetAt(1), path, QFlags::New()).IsSuccess());
  const std::string copy = test::TextOf(path);
  EXPECT_TRUE(copy.starts_with((test::TemporaryHome() / ".local/share/tessary/cache/").native()))
      << copy;
  // The copy keeps the file's name, so the copies of two versions have to differ in their folder.
  EXPECT_TRUE(copy.ends_with("/Blossom.jpg")) << copy;
  std::ostringstream bytes;
  bytes << std::ifstream(copy, std::ios::binary).rdbuf();
  EXPECT_EQ(bytes.str(), "third take");

  // Each version has its own copy, and the working copy is left alone.
  QString newest = QString::New();
  ASSERT_TRUE(Catalogue().PreviewVersion2(versions.GetAt(0), newest, QFlags::New()).IsSuccess());
  EXPECT_NE(test::TextOf(newest), copy);
  // The working copy is still version 2, although the head is 4 and both newer versions were
  // previewed.
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(1), 2);
}

}  // namespace
}  // namespace ostrel::q
