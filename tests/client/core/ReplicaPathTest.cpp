/*
 * Checks that EnsureReplicaPath makes the working folder for a folder of a mounted project, and
 * that it refuses a file or a folder of an unmounted project.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "client/core/QClient.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

namespace fs = std::filesystem;

class ReplicaPathTest : public test::SampleStudio {
 protected:
  std::string ReplicaPathOf(const QNode& node) const {
    QString path = QString::New();
    return node.GetURL().GetReplicaPath(path, false) ? test::TextOf(path) : "";
  }
};

TEST_F(ReplicaPathTest, AFolderOfAMountedProjectGetsItsWorkingFolderOnce) {
  const QNode spring = Node("Spring");
  // The path has to be read before the folder is removed: with false, GetReplicaPath makes nothing
  // and refuses a folder that is not on disk.
  const std::string path = ReplicaPathOf(spring);
  ASSERT_FALSE(path.empty());
  std::error_code ignored;
  fs::remove_all(path, ignored);
  ASSERT_FALSE(fs::exists(path));

  const QFolder folder = CoreObjectCast<QFolder>(spring);
  EXPECT_TRUE(folder.EnsureReplicaPath().IsSuccess());
  EXPECT_TRUE(fs::is_directory(path));
  // The folder is there by now, and asking again must still count as success.
  EXPECT_TRUE(folder.EnsureReplicaPath().IsSuccess());
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(ReplicaPathTest, AFileOrAFolderWithoutAPlaceOnDiskIsRefused) {
  // A file is no folder.
  EXPECT_FALSE(CoreObjectCast<QFolder>(Node("Spring/Lake.jpg")).EnsureReplicaPath().IsSuccess());

  // Brand is not mounted: its folders have no working folder to make.
  LogIn();
  const QProject brand =
      test::ChildNamed(CoreObjectCast<QNode>(Node("").GetServer()), "Brand", {1}).GetProject();
  ASSERT_FALSE(brand.IsMounted());
  // The project and its root are separate objects, so the root is fetched first to serve as the
  // parent of the new folder.
  QAsset root;
  ASSERT_TRUE(brand.GetRootAsset(root, QFlags::New()).IsSuccess());
  QFolder made;
  ASSERT_TRUE(
      brand.CreateFolder(CoreObjectCast<QFolder>(root), test::Text("Marks"), made, QFlags::New1(0))
          .IsSuccess());
  const QStatus status = made.EnsureReplicaPath();
  EXPECT_FALSE(status.IsSuccess());
  EXPECT_EQ(status.GetStatusCode(), kQStatusCodeNoMountPoint);
}

}  // namespace
}  // namespace ostrel::q
