#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/gen/FileOperations.h"
#include "client/gen/FilePathPlus.h"
#include "client/gen/LogFile.h"
#include "platform/system/Files.h"
#include "support/TestFiles.h"
#include "support/client/StandInCore.h"
#include "support/client/ThrownError.h"

namespace plt {
namespace {

using testing::UnorderedElementsAre;
namespace errors = ostrel::ktl::gen;

using test::ErrorOf;

// The path with ":" between its names, from the volume on.
std::u16string ColonPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', ':');
  std::string full(platform::kRootVolumeName);
  full += path;
  return platform::TextFromPath(full);
}

class FilePathPlusTest : public testing::Test {
 protected:
  CFilePathPlus In(const std::string& relative_folder, std::u16string_view name = {}) {
    return CFilePathPlus(test::RefTo(test::PathTo(relative_folder)), name);
  }

  const std::string root = test::PathTo();
  const CFilePathPlus folder{test::RefTo(root)};
};

TEST_F(FilePathPlusTest, AMissingFileIsNamedByItsFolder) {
  const CFilePathPlus file = In("", u"new ü.txt");
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(file.IsAValidFolder());
  EXPECT_EQ(file.GetUTF16Path(), ColonPath(root + "/new ü.txt"));

  platform::FSSpec spec;
  file.GetFileSpec(spec);
  std::string path;
  ASSERT_EQ(platform::FSpMakePath(spec, path), 0);
  EXPECT_EQ(path, root + "/new ü.txt");
  EXPECT_EQ(spec.GetName(), "new \x9F.txt");

  EXPECT_EQ(ErrorOf([&] { In("", std::u16string(64, u'x')).GetFileSpec(spec); }),
            errors::kErrorBadLocalName);
}

TEST_F(FilePathPlusTest, FolderPathsEndInASeparatorAndFilePathsDoNot) {
  test::MakeFile("d/f");
  const CFilePathPlus by_folder = In("d", u"f");
  const CFilePathPlus by_ref(test::RefTo(test::PathTo("d/f")));
  const CFilePathPlus folder_by_ref(test::RefTo(test::PathTo("d")));
  EXPECT_EQ(by_folder.GetUTF16Path(), ColonPath(root + "/d/f"));
  EXPECT_EQ(by_ref.GetUTF16Path(), ColonPath(root + "/d/f"));
  EXPECT_EQ(folder_by_ref.GetUTF16Path(), ColonPath(root + "/d/"));
  EXPECT_EQ(In("", u"d").GetUTF16Path(), ColonPath(root + "/d/"));
}

TEST_F(FilePathPlusTest, AUniqueNameTakesTheFirstFreeNumber) {
  test::MakeFile("report");
  test::MakeFile("report1");
  CFilePathPlus path = folder;
  path.AppendUniqueFileToFolder(u"report");
  EXPECT_EQ(path.GetUTF16Path(), ColonPath(root + "/report2"));

  // The name is cut so that the number fits, and stays cut.
  const std::string long_name(254, 'n');
  test::MakeFile("long/" + long_name);
  for (char digit = '1'; digit <= '9'; ++digit) test::MakeFile("long/" + long_name + digit);
  CFilePathPlus in_long = In("long");
  in_long.AppendUniqueFileToFolder(platform::TextFromPath(long_name));
  std::string cut_name(253, 'n');
  cut_name += "10";
  EXPECT_EQ(in_long.GetName(), platform::TextFromPath(cut_name));

  CFilePathPlus missing_folder = In("", u"made");
  missing_folder.AppendUniqueFileToFolder(u"x");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/made"));
  CFilePathPlus again = folder;
  EXPECT_EQ(ErrorOf([&] { again.AppendUniqueFileToFolder(std::u16string(256, u'x')); }),
            platform::kParamErr);
}

TEST_F(FilePathPlusTest, ARelativePathMakesItsFoldersButNotItsLastName) {
  CFilePathPlus path = folder;
  path.AppendPath(u"a:ä:c");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/a/ä"));
  EXPECT_FALSE(std::filesystem::exists(root + "/a/ä/c"));
  EXPECT_EQ(path.GetUTF16Path(), ColonPath(root + "/a/ä/c"));

  CFilePathPlus trailing = folder;
  trailing.AppendPath(u"t:");
  EXPECT_FALSE(std::filesystem::exists(root + "/t"));
  EXPECT_EQ(trailing.GetName(), u"t");

  CFilePathPlus empty_name = folder;
  EXPECT_EQ(ErrorOf([&] { empty_name.AppendPath(u"x::y"); }), errors::kErrorBadComponent);
  test::MakeFile("file");
  CFilePathPlus on_file = In("", u"file");
  EXPECT_EQ(ErrorOf([&] { on_file.AppendPath(u"x"); }), errors::kErrorNotAFolder);
}

TEST_F(FilePathPlusTest, SamePathsMayDifferInCaseButNotInLength) {
  EXPECT_TRUE(In("", u"Folder").IsSamePath(In("", u"folder")));
  EXPECT_FALSE(In("", u"a").IsSamePath(In("", u"ab")));
  test::MakeFile("d/x");
  EXPECT_TRUE(In("", u"d").IsSamePath(CFilePathPlus(test::RefTo(test::PathTo("d")))));
  EXPECT_FALSE(In("", u"d").IsSamePath(In("d", u"x")));
}

TEST_F(FilePathPlusTest, ALocallyEncodedPathMakesOnlyAFolderThatStays) {
  CFilePathPlus file = In("", u"ü.txt");
  const std::string file_path = file.GetLocalEncodedPath(true);
  EXPECT_TRUE(file_path.ends_with(":files:\x9F.txt"));
  EXPECT_TRUE(file_path.starts_with("Computer:"));
  EXPECT_FALSE(file.Exists());

  CFilePathPlus made = In("", u"made");
  EXPECT_TRUE(made.GetLocalEncodedPath(false).ends_with(":files:made:"));
  EXPECT_TRUE(std::filesystem::is_directory(root + "/made"));
}

TEST_F(FilePathPlusTest, AFolderIsMadeOnlyInTheFolderThatIsHeld) {
  CFilePathPlus path = In("", u"neu");
  EXPECT_EQ(path.CreateFolder(), platform::kNoErr);
  EXPECT_TRUE(std::filesystem::is_directory(root + "/neu"));
  EXPECT_EQ(path.GetName(), u"");
  EXPECT_EQ(path.CreateFolder(), platform::kNoErr);

  test::MakeFile("file");
  EXPECT_EQ(ErrorOf([&] { In("", u"file").CreateFolder(); }), errors::kErrorNotAFolder);
  std::filesystem::create_directory(root + "/gone");
  CFilePathPlus in_gone = In("gone", u"x");
  std::filesystem::remove(root + "/gone");
  EXPECT_NE(ErrorOf([&] { in_gone.CreateFolder(); }), 0);
}

TEST_F(FilePathPlusTest, DeletingTakesLockedItemsOnlyWhenAsked) {
  test::MakeFile("tree/a");
  test::MakeFile("tree/sub/ö");
  test::MakeFile("tree2/keep");
  In("tree/sub", u"ö").SetFileReadOnly(true);
  CFilePathPlus tree = In("", u"tree");
  EXPECT_NE(ErrorOf([&] { tree.DeleteFolder(false); }), 0);
  EXPECT_TRUE(tree.DeleteFolder(true));
  EXPECT_FALSE(std::filesystem::exists(root + "/tree"));
  EXPECT_TRUE(std::filesystem::exists(root + "/tree2/keep"));
  EXPECT_FALSE(tree.DeleteFolder(true));

  EXPECT_EQ(ErrorOf([&] { In("tree2", u"keep").DeleteFolder(false); }), errors::kErrorNotAFolder);
  EXPECT_EQ(ErrorOf([&] { In("", u"tree2").DeleteFile(false); }), errors::kErrorNotAFile);
  EXPECT_EQ(ErrorOf([&] { In("", u"none").DeleteFile(false); }), 0);
  EXPECT_EQ(ErrorOf([&] { In("", u"none").SetFileReadOnly(true); }), errors::kErrorMissing);
  EXPECT_EQ(ErrorOf([&] { In("", u"tree2").SetFileReadOnly(true); }), errors::kErrorNotAFile);
}

TEST_F(FilePathPlusTest, AFolderListsItsItemsByName) {
  test::MakeFile("list/ä");
  test::MakeFile("list/sub/x");
  std::vector<CFilePathPlus> items{folder};
  In("", u"list").GetFolderContents(items);
  std::vector<std::u16string> names;
  for (const CFilePathPlus& item : items) names.emplace_back(item.GetName());
  EXPECT_THAT(names, UnorderedElementsAre(u"ä", u"sub"));
  EXPECT_TRUE(items[0].Exists());

  EXPECT_EQ(ErrorOf([&] { In("", u"none").GetFolderContents(items); }), errors::kErrorMissing);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(ErrorOf([&] { In("list", u"ä").GetFolderContents(items); }), errors::kErrorNotAFolder);
}

TEST_F(FilePathPlusTest, OnlyTrueChildrenHaveARelativePath) {
  test::MakeFile("a/b/x");
  test::MakeFile("a/bc/x");
  std::u16string rest;
  EXPECT_FALSE(In("a", u"b").GetRelativePath(In("a/bc", u"x"), rest));
  EXPECT_TRUE(In("a", u"b").GetRelativePath(In("a/b", u"x"), rest));
  EXPECT_EQ(rest, u"x");
  EXPECT_FALSE(In("a/b", u"x").GetRelativePath(In("a/b", u"x"), rest));
}

TEST_F(FilePathPlusTest, ACopyReplacesItsDestinationButNeverTheSource) {
  const std::string source = test::MakeFile("from ü", "new content");
  ASSERT_EQ(platform::FSSetComment(test::RefTo(source), "note"), 0);
  test::MakeFile("to", "old content");
  CFilePathPlus destination(test::RefTo(test::PathTo("to")));
  In("", u"from ü").CopyFile(destination);
  EXPECT_EQ(test::ContentOf(root + "/to"), "new content");
  std::string comment;
  ASSERT_EQ(platform::FSGetComment(test::RefTo(root + "/to"), comment), 0);
  EXPECT_EQ(comment, "note");

  CFilePathPlus self(test::RefTo(source));
  EXPECT_EQ(ErrorOf([&] { In("", u"from ü").CopyFile(self); }), platform::kDuplicateNameErr);
  CFilePathPlus other_case = In("", u"FROM Ü");
  EXPECT_EQ(ErrorOf([&] { In("", u"from ü").CopyFile(other_case); }), 0);
  EXPECT_EQ(test::ContentOf(source), "new content");

  CFilePathPlus missing = In("", u"x");
  EXPECT_EQ(ErrorOf([&] { In("", u"none").CopyFile(missing); }), errors::kErrorMissing);
  CFilePathPlus a_folder = folder;
  EXPECT_EQ(ErrorOf([&] { In("", u"from ü").CopyFile(a_folder); }), errors::kErrorNotAFile);
}

// The copy fails half-way at the limit of the file's size, as on a full disk.
TEST_F(FilePathPlusTest, ACopyThatFailsHalfWayLeavesTheFileThatItWasToReplace) {
  test::MakeFile("large", std::string(3 * 4096, 'n'));
  const std::string target = test::MakeFile("to", "old content");
  const std::set<std::string> names = test::NamesIn(root);
  CFilePathPlus by_item(test::RefTo(target));
  CFilePathPlus by_name = In("", u"to");
  CFilePathPlus missing = In("", u"new");
  {
    const test::FileSizeLimit limit(5000);
    for (CFilePathPlus* destination : {&by_item, &by_name, &missing}) {
      EXPECT_EQ(ErrorOf([&] { In("", u"large").CopyFile(*destination); }), platform::kDiskFullErr);
    }
  }
  EXPECT_EQ(test::ContentOf(target), "old content");
  EXPECT_EQ(test::NamesIn(root), names);
}

TEST_F(FilePathPlusTest, ADestinationThatCannotBeMadeIsAnError) {
  test::MakeFile("from", "x");
  // 255 units, but more bytes than a name may have.
  CFilePathPlus too_long = In("", std::u16string(255, u'ü'));
  EXPECT_NE(ErrorOf([&] { In("", u"from").CopyFile(too_long); }), 0);
  EXPECT_THAT(test::NamesIn(root), UnorderedElementsAre("from"));
}

class LogFileTest : public testing::Test {
 protected:
  test::BoundCore core;
};

TEST_F(LogFileTest, ALogMakesItsFoldersAndAddsToWhatItFinds) {
  const std::string path = test::PathTo("logs/tägliche/run.log");
  const ostrel::ktl::gen::CFilePath log_path(platform::TextFromPath(path));
  {
    frm::CLogFile log(log_path);
    log << "first\n";
    EXPECT_EQ(log.GetPath().GetFullName().ConvertToUTF8(), path);
  }
  frm::CLogFile(log_path) << "second\n";
  EXPECT_EQ(test::ContentOf(path), "first\nsecond\n");
  frm::CLogFile(log_path, std::ios::trunc) << "only\n";
  EXPECT_EQ(test::ContentOf(path), "only\n");
}

}  // namespace
}  // namespace plt
