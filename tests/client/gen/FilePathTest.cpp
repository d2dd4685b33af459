/*
 * Drives CFilePath over a real directory tree and compares its answers with what the disk holds.
 * Most tests put files under root with test::MakeFile, act on them through a path object, then
 * look again by another route, such as std::filesystem, stat or the platform calls, so that an
 * error in the class cannot confirm itself. Failures arrive as thrown numbers, which ErrorOf hands
 * back for comparison. Many names contain umlauts, so each trip between UTF-8 and UTF-16 is tested
 * along the way.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/gen/FileOperations.h"
#include "client/gen/FilePath.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Forks.h"
#include "support/TestFiles.h"
#include "support/client/StandInCore.h"
#include "support/client/ThrownError.h"

namespace ostrel::ktl::gen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Text = String<char16_t>;

// The tests hold paths as std::string while CFilePath takes char16_t text, so the conversion is
// made here once.
CFilePath PathOf(const std::string& path) { return CFilePath(platform::TextFromPath(path)); }

// The way back from PathOf, so that an expected path can be put together from root with plain
// string operations.
std::string Utf8(const CFilePath& path) { return path.GetFullName().ConvertToUTF8(); }

using test::ErrorOf;

class FilePathTest : public testing::Test {
 protected:
  // Lives as long as the fixture, so it is still there when the path objects, which are locals of
  // a test body, are destroyed.
  test::BoundCore core;
  // Ends without a delimiter. Expected names are built as root + "/name" and would otherwise hold
  // two in a row.
  const std::string root = test::PathTo();
};

TEST_F(FilePathTest, JoiningKeepsOneDelimiterAndCanMakeTheNameUnique) {
  // The four ways in which a delimiter can end the path and begin the name. "/a/" with "/b" has to
  // lose one, "/a" with "b" has to gain one.
  const struct {
    std::u16string path, name, joined;
  } cases[] = {
      {u"/a/", u"/b", u"/a/b"},
      {u"/a", u"b", u"/a/b"},
      {u"/a/", u"b", u"/a/b"},
      {u"/a", u"/b", u"/a/b"},
  };
  for (const auto& expected : cases) {
    CFilePath path(expected.path);
    path.AppendPath(Text(expected.name), false);
    EXPECT_EQ(path.GetFullName().View(), expected.joined);
  }

  // Both the wanted name and the first substitute are taken, so the search has to go on: "a"
  // exists, "a~" exists, "a~~" is free.
  test::MakeFile("a");
  test::MakeFile("a~");
  CFilePath unique = PathOf(root);
  unique.AppendPath(Text(u"a"), true);
  EXPECT_EQ(Utf8(unique), root + "/a~~");
}

TEST_F(FilePathTest, AFailedFolderTestLeavesNoErrorForTheNextExistenceTest) {
  // One object serves the whole test. IsFolder fails on the missing item, and if that failure
  // stayed in the object, Exists would still say no after the file has been made.
  CFilePath path = PathOf(root + "/später.txt");
  EXPECT_FALSE(path.Exists());
  EXPECT_FALSE(path.IsFolder());
  test::MakeFile("später.txt");
  EXPECT_TRUE(path.Exists());
  EXPECT_FALSE(path.IsFolder());
  EXPECT_TRUE(PathOf(root).IsFolder());
}

TEST_F(FilePathTest, FoldersAreMadeWithTheirMissingParents) {
  CFilePath folder = PathOf(root + "/Wurzel/ä/b/c");
  folder.CreateFolder();
  // Making a folder that is already there must not throw, or the test would end here.
  folder.CreateFolder();
  EXPECT_TRUE(std::filesystem::is_directory(root + "/Wurzel/ä/b/c"));
  struct stat status;
  ASSERT_EQ(stat((root + "/Wurzel/ä").c_str(), &status), 0);
  // Looks at a parent made on the way, not at the last folder. The mask drops the file type bits.
  // A plain mkdir with 0775 under a umask of 022 would leave 0755 and fail here.
  EXPECT_EQ(status.st_mode & 0777, 0775u);

  test::MakeFile("plain");
  // A file in the way gives the same error whether it is the last part of the path or one of the
  // parents.
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/plain").CreateFolder(); }), kErrorNotAFolder);
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/plain/sub").CreateFolder(); }), kErrorNotAFolder);
  // A name without a delimiter has an empty parent, so there is no place to make the folder in.
  EXPECT_EQ(ErrorOf([] { CFilePath(u"nowhere").CreateFolder(); }), kErrorNoParent);
  // A name that the file system refuses is an error, not a quiet success.
  const std::string too_long(300, 'x');
  EXPECT_NE(ErrorOf([&] { PathOf(root + "/" + too_long).CreateFolder(); }), 0);
  std::error_code error;
  // The overload with an error code is needed: for a name that is too long, the plain exists would
  // throw instead of answering false.
  EXPECT_FALSE(std::filesystem::exists(root + "/" + too_long, error));
}

TEST_F(FilePathTest, FilesAreMadeWithTheirFoldersOrGive1517) {
  CFilePath file = PathOf(root + "/neu/ü/leer.txt");
  file.CreateFile();
  EXPECT_EQ(test::ContentOf(root + "/neu/ü/leer.txt"), "");
  // Gives the file content, so that the second CreateFile shows that an existing file is neither
  // emptied nor replaced.
  test::MakeFile("neu/ü/leer.txt", "kept");
  file.CreateFile();
  EXPECT_EQ(test::ContentOf(root + "/neu/ü/leer.txt"), "kept");

  test::MakeFile("blocker");
  // The folder x cannot be made below a file, but the caller sees the error for files, not the
  // kErrorNotAFolder that CreateFolder gives for the same obstacle.
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/blocker/x/y.txt").CreateFile(); }),
            kErrorCannotCreateFile);
  EXPECT_EQ(ErrorOf([] { CFilePath(u"alone.txt").CreateFile(); }), kErrorNoParent);
}

TEST_F(FilePathTest, DeletingAFolderTakesEverythingInItAndOnlyIt) {
  test::MakeFile("tree/a.txt");
  test::MakeFile("tree/sub/ö.txt");
  // The name starts with "tree" too, so a deletion that compared paths as text without a delimiter
  // would take it along.
  test::MakeFile("tree-sibling/keep.txt");
  CFilePath locked = PathOf(root + "/tree/sub/ö.txt");
  // A locked file deep inside must not stop the deletion of the whole tree.
  locked.SetFileReadOnly(true);

  CFilePath tree = PathOf(root + "/tree");
  // Without the flag, a folder that still has contents is refused with an error, and the file in
  // it survives.
  EXPECT_NE(ErrorOf([&] { tree.Delete(false); }), 0);
  EXPECT_TRUE(locked.Exists());
  EXPECT_TRUE(tree.Delete(true));
  EXPECT_FALSE(tree.Exists());
  // Nothing is left to delete, which is reported as false and not thrown.
  EXPECT_FALSE(tree.Delete(true));
  EXPECT_TRUE(std::filesystem::exists(root + "/tree-sibling/keep.txt"));
}

TEST_F(FilePathTest, AFolderListsItsItemsAndOnlyAFolderCan) {
  test::MakeFile("list/ä.txt");
  test::MakeFile("list/sub/x");
  std::vector<std::string> names;
  for (const CFilePath& item : PathOf(root + "/list").GetFolderContents()) {
    names.push_back(Utf8(item));
  }
  // The file x inside sub is not listed, as the listing goes one level deep. The order of the
  // items is left open.
  EXPECT_THAT(names, UnorderedElementsAre(root + "/list/ä.txt", root + "/list/sub"));

  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/list/gone").GetFolderContents(); }), kErrorMissing);
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/list/ä.txt").GetFolderContents(); }), kErrorNotAFolder);
  EXPECT_TRUE(PathOf(root + "/list/sub").GetFolderContents().size() == 1);
}

TEST_F(FilePathTest, OnlyTrueChildrenHaveARelativePath) {
  test::MakeFile("a/b/x");
  test::MakeFile("a/bc/x");
  const CFilePath folder = PathOf(root + "/a/b");
  // The old text shows that a failed call leaves the output as it was.
  Text rest(u"old");
  // "/a/bc/x" begins with the text "/a/b" but does not lie in that folder.
  EXPECT_FALSE(folder.GetRelativePath(PathOf(root + "/a/bc/x"), rest));
  EXPECT_EQ(rest.View(), u"old");
  EXPECT_TRUE(folder.GetRelativePath(PathOf(root + "/a/b/x"), rest));
  // The rest is what follows the folder's own text. "/a/b" leaves "/x", while "/a/b/" already
  // holds the delimiter and leaves "x".
  EXPECT_EQ(rest.View(), u"/x");
  EXPECT_TRUE(PathOf(root + "/a/b/").GetRelativePath(PathOf(root + "/a/b/x"), rest));
  EXPECT_EQ(rest.View(), u"x");
  // As text this would match, but x is a file on the disk and so cannot have children.
  EXPECT_FALSE(PathOf(root + "/a/b/x").GetRelativePath(PathOf(root + "/a/b/x/y"), rest));
}

TEST_F(FilePathTest, ParentAndNameSplitAtTheLastDelimiter) {
  // A delimiter at the very end belongs to the item, so "/a/b/" splits into "/a/" and "b", not
  // into "/a/b/" and an empty name. The parent keeps its own delimiter, and is empty where there
  // is none to split at.
  const struct {
    std::u16string path, parent, name;
  } cases[] = {
      {u"/a/b/ç", u"/a/b/", u"ç"}, {u"/a/b/", u"/a/", u"b"}, {u"/a", u"/", u"a"},
      {u"abc", u"", u"abc"},       {u"", u"", u""},
  };
  for (const auto& expected : cases) {
    const CFilePath path(expected.path);
    EXPECT_EQ(path.Parent().GetFullName().View(), expected.parent);
    EXPECT_EQ(path.GetName().View(), expected.name);
  }
}

TEST_F(FilePathTest, OnlyAnExistingFileCanBeMadeReadOnly) {
  const std::string file = test::MakeFile("lock.txt");
  CFilePath path = PathOf(file);
  path.SetFileReadOnly(true);
  // Locking a locked file again is no error.
  path.SetFileReadOnly(true);
  platform::FSCatalogInfo info;
  // The lock is read from the catalog, not from the path object, to show that it reached the disk.
  ASSERT_EQ(platform::FSGetCatalogInfo(test::RefTo(file), platform::kFSCatInfoNodeFlags, &info), 0);
  EXPECT_TRUE(info.IsLocked());
  path.SetFileReadOnly(false);
  ASSERT_EQ(platform::FSGetCatalogInfo(test::RefTo(file), platform::kFSCatInfoNodeFlags, &info), 0);
  EXPECT_FALSE(info.IsLocked());

  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/none").SetFileReadOnly(true); }), kErrorMissing);
  EXPECT_EQ(ErrorOf([&] { PathOf(root).SetFileReadOnly(true); }), kErrorNotAFile);
}

TEST_F(FilePathTest, ACopyHasBothForksTheFinderInformationAndTheComment) {
  const std::string source = test::MakeFile("Quelle ü.txt", std::string(10000, 'd'));
  const platform::FSRef source_ref = test::RefTo(source);
  ASSERT_EQ(platform::FSReplaceFork(source_ref, platform::Fork::kResource, test::ByteSpan("rsrc")),
            0);
  platform::FSCatalogInfo info;
  info.finder_info = {.type = FourCC("TEXT"), .creator = FourCC("ttxt")};
  ASSERT_EQ(platform::FSSetCatalogInfo(source_ref, platform::kFSCatInfoFinderInfo, info), 0);
  ASSERT_EQ(platform::FSSetComment(source_ref, "a comment"), 0);

  // A copy of a locked file is not locked, like a new file.
  SetLocked(source_ref, true);

  const std::string target = test::MakeFile("Ziel/copy.txt", "old content, longer than the new");
  CFilePath destination = PathOf(target);
  PathOf(source).CopyFile(destination);

  EXPECT_EQ(test::ContentOf(target), std::string(10000, 'd'));
  const platform::FSRef target_ref = test::RefTo(target);
  std::vector<uint8_t> resource;
  ASSERT_EQ(platform::FSReadWholeFork(target_ref, platform::Fork::kResource, resource), 0);
  EXPECT_EQ(std::string(resource.begin(), resource.end()), "rsrc");
  platform::FSCatalogInfo copied;
  ASSERT_EQ(platform::FSGetCatalogInfo(target_ref, platform::kFSCatInfoFinderInfo, &copied), 0);
  EXPECT_EQ(copied.finder_info.type, FourCC("TEXT"));
  EXPECT_EQ(copied.finder_info.creator, FourCC("ttxt"));
  std::string comment;
  ASSERT_EQ(platform::FSGetComment(target_ref, comment), 0);
  EXPECT_EQ(comment, "a comment");
  platform::FSCatalogInfo flags;
  ASSERT_EQ(platform::FSGetCatalogInfo(target_ref, platform::kFSCatInfoNodeFlags, &flags), 0);
  EXPECT_FALSE(flags.IsLocked());

  // Into a missing folder chain, and without a comment.
  CFilePath deep = PathOf(root + "/x/y/z.txt");
  // The source has no comment here, and its absence must not make the copy fail. The folders x and
  // y are made by the copy.
  PathOf(test::MakeFile("plain.txt", "p")).CopyFile(deep);
  EXPECT_EQ(test::ContentOf(root + "/x/y/z.txt"), "p");
}

// The copy fails half-way at the limit of the file's size, as on a full disk.
TEST_F(FilePathTest, ACopyThatFailsHalfWayLeavesTheFileThatItWasToReplace) {
  // These 12288 bytes exceed the limit of 5000 set below, so writing starts and then fails.
  const std::string source = test::MakeFile("large.txt", std::string(3 * 4096, 'n'));
  const std::string target = test::MakeFile("Ziel/copy.txt", "old content");
  ASSERT_EQ(platform::FSSetComment(test::RefTo(target), "old comment"), 0);
  // Taken before the attempts. Comparing it at the end finds a half-written new.txt as well as any
  // temporary file left beside the target.
  const std::set<std::string> names = test::NamesIn(root + "/Ziel");
  CFilePath destination = PathOf(target);
  CFilePath missing = PathOf(root + "/Ziel/new.txt");
  {
    // Confined to this block, so that the checks below run without the limit.
    const test::FileSizeLimit limit(5000);
    // Tried with a target that exists and with one that does not: the first must keep its content
    // and comment, the second must not appear.
    EXPECT_EQ(ErrorOf([&] { PathOf(source).CopyFile(destination); }), platform::kDiskFullErr);
    EXPECT_EQ(ErrorOf([&] { PathOf(source).CopyFile(missing); }), platform::kDiskFullErr);
  }
  EXPECT_EQ(test::ContentOf(target), "old content");
  std::string comment;
  ASSERT_EQ(platform::FSGetComment(test::RefTo(target), comment), 0);
  EXPECT_EQ(comment, "old comment");
  EXPECT_EQ(test::NamesIn(root + "/Ziel"), names);
}

TEST_F(FilePathTest, AFileIsNotCopiedOntoItselfNorFromOrToAFolder) {
  const std::string file = test::MakeFile("self.txt", "only copy");
  CFilePath same = PathOf(file);
  EXPECT_EQ(ErrorOf([&] { PathOf(file).CopyFile(same); }), platform::kDuplicateNameErr);
  // A different text for the same file, so comparing the two paths as strings would miss it.
  CFilePath spelt_otherwise = PathOf(root + "/./self.txt");
  EXPECT_EQ(ErrorOf([&] { PathOf(file).CopyFile(spelt_otherwise); }), platform::kDuplicateNameErr);
  // Opening the target for writing would have emptied the source, as both are one file.
  EXPECT_EQ(test::ContentOf(file), "only copy");

  CFilePath folder = PathOf(root);
  EXPECT_EQ(ErrorOf([&] { PathOf(file).CopyFile(folder); }), kErrorNotAFile);
  CFilePath target = PathOf(root + "/t.txt");
  EXPECT_EQ(ErrorOf([&] { PathOf(root).CopyFile(target); }), kErrorNotAFile);
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/missing").CopyFile(target); }), kErrorMissing);
  // The refused copies must not leave an empty target behind.
  EXPECT_FALSE(target.Exists());
}

TEST_F(FilePathTest, AssignmentCopiesAndSelfAssignmentChangesNothing) {
  CFilePath path(u"/a/ü");
  // Assigning through a reference reaches the self-assignment without the warning that compilers
  // give for path = path.
  CFilePath& alias = path;
  path = alias;
  EXPECT_EQ(path.GetFullName().View(), u"/a/ü");

  CFilePath other(u"/b");
  other = path;
  // Changing the source after the assignment shows that the other object has its own text.
  path.AppendPath(Text(u"c"), false);
  EXPECT_EQ(other.GetFullName().View(), u"/a/ü");

  const FileSpecPlus<char16_t> host(u"/host");
  const CFilePath copy(host);
  EXPECT_EQ(copy.GetFullName().View(), u"/host");
  EXPECT_NE(copy.GetHandle(), host.GetHandle());
}

TEST_F(FilePathTest, AnAliasResolvesToItsTargetUnlessThatIsInTheTrash) {
  const std::string target = test::MakeFile("Ziel ä/doc.txt", "t");
  CFilePath alias = PathOf(root + "/link to doc");
  PathOf(target).CreateAlias(alias);
  EXPECT_TRUE(std::filesystem::is_symlink(root + "/link to doc"));
  // Replaces the path held in the object by that of the target. The link on the disk is not asked
  // about again.
  alias.ResolveAlias();
  EXPECT_EQ(Utf8(alias), target);

  platform::FSRef trash;
  ASSERT_EQ(
      platform::FSFindFolder(platform::kOnAppropriateDisk, platform::kTrashFolderType, true, trash),
      0);
  std::string trash_path;
  ASSERT_EQ(platform::FSRefMakePath(trash, trash_path), 0);
  std::filesystem::create_directories(trash_path + "/old");
  // A rename works within one file system, so the trash found above has to be on the same one as
  // root.
  std::filesystem::rename(root + "/Ziel ä", trash_path + "/old/Ziel ä");
  // The document lies two folders below the trash, so looking at its direct parent alone would not
  // find out that it was thrown away.
  std::filesystem::create_symlink(trash_path + "/old/Ziel ä/doc.txt", root + "/trashed link");
  CFilePath trashed = PathOf(root + "/trashed link");
  EXPECT_EQ(ErrorOf([&] { trashed.ResolveAlias(); }), kErrorInTrash);
  EXPECT_EQ(ErrorOf([&] { PathOf(root + "/no link").ResolveAlias(); }), kErrorMissing);
}

TEST_F(FilePathTest, TheDefaultFoldersAreFoundAndMade) {
  const CFilePath preferences(CFilePath::kPreferencesFolder);
  EXPECT_EQ(preferences.GetName().View(), u"Ostrel");
  EXPECT_TRUE(preferences.IsFolder());
  EXPECT_TRUE(CFilePath::GetApplicationDataFolder().IsFolder());
  // The desktop is not made.
  EXPECT_EQ(ErrorOf([] { CFilePath::GetDownloadFolder(); }), platform::kFileNotFoundErr);
  std::filesystem::create_directory(test::TemporaryHome() / "Desktop");
  EXPECT_EQ(Utf8(CFilePath::GetDownloadFolder()), test::TemporaryHome() / "Desktop");

  const CFilePath web_log = CFilePath::GetDefaultWebLogFolder();
  EXPECT_EQ(Utf8(web_log), Utf8(CFilePath::GetApplicationFolder()) + "/Web/ostrelweblog");
  // The folder is named but not made, unlike the preferences and application data folders above.
  EXPECT_FALSE(web_log.Exists());
  // The cast produces a value that stands for no folder, which has to end in an error and not in
  // an empty path.
  EXPECT_EQ(ErrorOf([] { CFilePath(static_cast<CFilePath::DefaultPaths>(4)); }),
            kErrorUnknownFolder);
}

}  // namespace
}  // namespace ostrel::ktl::gen
