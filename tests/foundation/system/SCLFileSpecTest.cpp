/*
 * File specifications are set from POSIX paths, colon paths, FSSpecs and descriptors, then checked
 * against real files in a test folder. SCLFileAcc adds access to the data fork, the resource fork
 * and the resource map, and SCLFolderIterator lists a folder by pattern. A failed setter leaves
 * the specification empty, and later calls on it return errors. Open forks belong to the object,
 * so destroying or closing it must come before another object checks what was written.
 */
#include <gmock/gmock.h>

#include "foundation/object/SCLAppServices.h"
#include "foundation/system/SCLException.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLFolderIterator.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Memory.h"
#include "support/TestBundle.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace test;
using namespace std::literals;
using testing::ElementsAre;

constexpr OSType kText = FourCC("TEXT");
constexpr OSType kEditor = FourCC("edit");

std::unique_ptr<SCLFileAcc> At(const std::string& path) {
  auto file = SCLNew<SCLFileAcc>();
  file->SetCFURL(path);
  return file;
}

std::string HFSPathOf(const SCLFileSpec& item, bool with_name) {
  SCLString path;
  EXPECT_EQ(item.GetHFSPath(path, with_name), kNoErr);
  return path.GetCString();
}

TEST(SCLFileSpecTest, PathsNamesAndParents) {
  SCLFileAcc item;
  // The path need not exist. Doubled slashes and "." vanish, "x/.." cancels out, and the final
  // slash stays in the URL but not in the POSIX path.
  item.SetPOSIXPath(u"/no//where/./x/../日本/");
  EXPECT_EQ(item.GetCFURL(), "/no/where/日本/");
  EXPECT_EQ(item.GetName(), u"日本");
  SCLWString path;
  item.GetPOSIXPath(path, true);
  EXPECT_EQ(path, u"/no/where/日本");
  item.GetPOSIXPath(path, false);
  EXPECT_EQ(path, u"/no/where");

  // Three steps lead from /no/where/日本 over /no/where and /no to the root, which has no parent.
  const auto root = item.GetParent()->GetParent()->GetParent();
  EXPECT_STREQ(root->GetClassName(), "SCLFileAcc");
  EXPECT_EQ(root->GetCFURL(), "/");
  EXPECT_EQ(root->GetParent(), nullptr);
}

TEST(SCLFileSpecTest, AnEmptySpecificationNamesNothing) {
  const auto item = At(MakeFile("a"));
  // The item was valid before. An unknown folder code must clear it, not leave it naming the old
  // file, where the Delete below would hit that file.
  EXPECT_EQ(item->SetSpecialFolder(FourCC("what")), kFileNotFoundErr);
  EXPECT_FALSE(item->IsValid());

  SCLWString path;
  SCLString hfs_path;
  FSSpec spec;
  EXPECT_FALSE(item->Exists());
  EXPECT_EQ(item->GetParent(), nullptr);
  EXPECT_EQ(item->Delete(), kFileNotFoundErr);
  EXPECT_EQ(item->CreateFolder(true), kFileNotFoundErr);
  EXPECT_EQ(item->GetPOSIXPath(path, true), kNoPathErr);
  EXPECT_EQ(item->GetHFSPath(hfs_path, true), kFileNotFoundErr);
  EXPECT_EQ(item->GetFSSpecRaw(spec), kFileNotFoundErr);
  // The output is marked as unusable too, so a caller who ignores the error does not go on with a
  // real volume.
  EXPECT_EQ(spec.volume, -1);
}

TEST(SCLFileSpecTest, NoNameLeadsOutOfItsFolder) {
  const auto folder = At(PathTo("in/"));
  const auto file = At(MakeFile("in/a"));
  SCLFileSpec child;
  // The sv suffix matters for the last name: it keeps the zero character as part of the text,
  // where a plain literal would end at "a".
  for (const auto name : {u"."sv, u".."sv, u"a\0"sv}) {
    EXPECT_EQ(child.SetChild(*folder, name), kBadNameErr);
    EXPECT_EQ(file->Rename(name), kBadNameErr);
  }
  EXPECT_FALSE(child.IsValid());

  // A slash is an ordinary character in a Mac file name and a colon on disk, so "../b" is one
  // harmless name and does not climb a folder.
  child.SetChild(*folder, u"../b");
  EXPECT_EQ(child.SetDefaultCreatorAndType(), kNoErr);
  EXPECT_EQ(file->Rename("../caf\x8E"), kNoErr);
  EXPECT_EQ(file->GetCFURL(), PathTo("in/..:café"));
  // Nothing has appeared beside the folder, so neither name led out of it.
  EXPECT_THAT(NamesIn(PathTo()), ElementsAre("in"));
}

TEST(SCLFileSpecTest, ColonPathsNameItemsThatExistOrNot) {
  // A colon path begins with the volume name. "Computer" plus the POSIX path with its slashes
  // exchanged gives that form, and the final colon marks a folder.
  std::string folder = "Computer" + PathTo("in/");
  std::replace(folder.begin(), folder.end(), '/', ':');
  EXPECT_EQ(HFSPathOf(*At(PathTo("in")), true), folder);

  SCLFileSpec item;
  // The last part of the path may be missing, but its folder must exist; "none:x" further down
  // fails for that reason.
  ASSERT_EQ(item.SetHFSPath(folder + "new file"), kNoErr);
  EXPECT_FALSE(item.Exists());
  EXPECT_EQ(item.GetCFURL(), PathTo("in/new file"));
  EXPECT_EQ(HFSPathOf(item, true), folder + "new file");
  EXPECT_EQ(HFSPathOf(item, false), folder);
  EXPECT_EQ(item.GetHFSNameString(), "new file");

  // Room for seven characters and the terminator: longer text is cut and ended properly, and the
  // error reports the loss.
  char buffer[8];
  EXPECT_EQ(item.GetPathCString(buffer, true), kBufferTooSmallErr);
  EXPECT_STREQ(buffer, "Compute");
  EXPECT_EQ(item.GetHFSNameCString(buffer), kBufferTooSmallErr);
  EXPECT_STREQ(buffer, "new fil");

  FSSpec spec;
  // Although the item is not found, the FSSpec is filled in with its folder, so the next lines can
  // put another name into it. If the folder is missing as well, the error is kBadNameErr.
  EXPECT_EQ(item.GetFSSpecRaw(spec), kFileNotFoundErr);
  spec.SetName("sub:");
  item.SetFSSpec(spec);
  EXPECT_EQ(item.GetCFURL(), PathTo("in/") + "sub/");
  EXPECT_EQ(At(PathTo("in/") + "none/x")->GetFSSpecRaw(spec), kBadNameErr);
  EXPECT_EQ(item.SetHFSPath(folder + "none:x"), kFolderNotFoundErr);
  EXPECT_FALSE(item.IsValid());
}

TEST(SCLFileSpecTest, ADescriptorOfAFileNamesIt) {
  FSSpec spec;
  At(MakeFile("日本"))->GetFSSpecRaw(spec);
  SCLFileSpec item;
  EXPECT_EQ(item.SetAEDesc(AECreateValueDesc(kTypeFSS, spec)), kNoErr);
  EXPECT_EQ(item.GetCFURL(), PathTo("日本"));
  // A number cannot be read as a file; the failure also clears the file that was set before.
  EXPECT_NE(item.SetAEDesc(AECreateValueDesc(kTypeSInt32, 5)), kNoErr);
  EXPECT_FALSE(item.IsValid());
}

TEST(SCLFileSpecTest, CreatingReplacesAFileUnlessItIsLocked) {
  const auto file = At(MakeFile("a", "old"));
  file->SetLocked(true);
  EXPECT_TRUE(file->IsLocked());
  EXPECT_EQ(file->CreateWithCreatorAndType(kEditor, kText), kFileLockedErr);
  // The refusal must come before anything is emptied, so the old content is still there.
  EXPECT_EQ(ContentOf(PathTo("a")), "old");

  file->SetLocked(false);
  ASSERT_EQ(file->CreateWithCreatorAndType(kEditor, kText), kNoErr);
  EXPECT_EQ(ContentOf(PathTo("a")), "");
  // A zero creator means "leave it as it is": the type changes to PICT while the creator remains.
  file->SetCreatorAndType(0, FourCC("PICT"));
  file->SetFinderFlags(0x4000);
  EXPECT_EQ(file->GetCreator(), kEditor);
  EXPECT_EQ(file->GetFileType(), FourCC("PICT"));
  EXPECT_EQ(file->GetFinderFlags(), 0x4000);
  EXPECT_EQ(At(PathTo("none"))->SetCreatorAndType(kEditor, kText), kFileNotFoundErr);
}

TEST(SCLFileSpecTest, FoldersAreCreatedWithTheirParentsOnRequest) {
  const auto folder = At(PathTo() + "/x/y/z");
  // Both x and y are missing, so z cannot be made alone; the flag asks for the whole chain.
  EXPECT_EQ(folder->CreateFolder(false), kFileNotFoundErr);
  EXPECT_EQ(folder->CreateFolder(true), kNoErr);
  EXPECT_TRUE(folder->IsFolder());
  EXPECT_FALSE(folder->IsApplication());
  int64_t size = 0;
  EXPECT_EQ(folder->GetForkSizes(size, false), kNotAFileErr);
}

TEST(SCLFileSpecTest, OnlyTheDatesGivenAreWritten) {
  const auto file = At(MakeFile("a"));
  // The values exceed 2,147,483,647, so they would turn negative if a signed 32-bit number were
  // used on the way.
  const uint32_t dates[] = {3'000'000'000, 2'900'000'000, 3'100'000'000};
  ASSERT_EQ(file->SetDatesRaw(&dates[0], &dates[1], &dates[0]), kNoErr);
  // Null pointers leave their dates alone. The third date was first written as 3,000,000,000 and
  // is now replaced, while the other two must read back unchanged.
  ASSERT_EQ(file->SetDatesRaw(nullptr, nullptr, &dates[2]), kNoErr);
  uint32_t read[3] = {};
  file->GetDatesRaw(&read[0], &read[1], &read[2]);
  EXPECT_THAT(read, testing::ElementsAreArray(dates));

  file->Touch();
  EXPECT_NEAR(file->GetModificationDate(), GetDateTime(), 60);
  EXPECT_EQ(file->GetCreationDate(), dates[1]);
}

TEST(SCLFileSpecTest, AnAliasShowsItsTargetsTypeAndResolvesInPlace) {
  const auto target = At(PathTo("target"));
  target->CreateWithCreatorAndType(kEditor, kText);
  // A file cannot become an alias to itself; that would destroy the target.
  EXPECT_EQ(target->CreateAliasFile(*target), kDuplicateNameErr);
  const auto alias = At(MakeFile("in/alias"));
  ASSERT_EQ(alias->CreateAliasFile(*target), kNoErr);

  EXPECT_TRUE(alias->IsAliasFile());
  EXPECT_EQ(alias->GetFileType(), kText);
  EXPECT_FALSE(alias->IsSameFile(target.get()));
  // Resolving changes the object itself to name the target. The second call returns false because
  // there is no alias left to follow.
  EXPECT_TRUE(alias->ResolveAlias());
  EXPECT_TRUE(alias->IsSameFile(target.get()));
  EXPECT_FALSE(alias->ResolveAlias());
}

TEST(SCLFileAccTest, TheDataForkIsCreatedWrittenAndCopiedAtItsPosition) {
  struct Editor : SCLAppServices {
    OSType GetApplicationCreator() override { return kEditor; }
  } editor;
  // The creator is asked for while the constructor creates the file, so the services are needed
  // for that one statement and can be removed before editor goes out of scope.
  SCLAppServices::Install(&editor);
  SCLFileAcc file(TextFromPath(MakeFile("a", "old")),
                  SCLFileAcc::kModeCreate | SCLFileAcc::kModeRead | SCLFileAcc::kModeWrite);
  SCLAppServices::Install(nullptr);
  EXPECT_EQ(file.GetCreator(), kEditor);
  file.Write("abcdef", 6);
  EXPECT_EQ(file.SetPosition(3, 0), kPositionErr);
  // Six bytes were written: two back from the end is 4, and one back from there is 3.
  file.SetPosition(SCLFileAcc::kFromEnd, -2);
  file.SetPosition(SCLFileAcc::kFromCurrent, -1);

  SCLFileAcc copy(file);
  char buffer[8] = {};
  // One byte of the zeroed buffer is left over as terminator. Seven bytes are requested but three
  // remain, so the read reports the end of the file and sets count to 3.
  size_t count = 7;
  EXPECT_EQ(copy.Read(buffer, count), kEndOfFileErr);
  EXPECT_EQ(count, 3u);
  EXPECT_STREQ(buffer, "def");

  int64_t position = 0;
  file.GetPosition(position);
  // The copy read on to the end, yet the original is still at 3: each object has its own position.
  EXPECT_EQ(position, 3);
  file.Close();
  file.GetPosition(position);
  EXPECT_EQ(position, -1);
}

TEST(SCLFileAccTest, AnOpeningConstructorThrowsTheError) {
  try {
    SCLFileAcc file(TextFromPath(PathTo("none")), SCLFileAcc::kModeRead);
    ADD_FAILURE();
  } catch (const SCLFileException& exception) {
    EXPECT_EQ(exception.GetCode(), kFileNotFoundErr);
  }
  // No volume has this name, so the path itself already fails and the error is thrown before any
  // fork is opened.
  EXPECT_THROW(SCLFileAcc("Nowhere:a", SCLFileAcc::kModeRead), SCLFileException);
}

TEST(SCLFileAccTest, ForksAreSummedAndClosedWithTheObject) {
  auto file = At(MakeFile("a", "data"));
  ASSERT_EQ(file->OpenFork(SCLFileAcc::kDataFork | SCLFileAcc::kResourceFork, kWritePermission),
            kNoErr);
  file->WriteFork(SCLFileAcc::kResourceFork, "two", 3);
  int64_t size = 0;
  file->GetForkSize(SCLFileAcc::kAllForks, size);
  // Four bytes of "data" and three of "two".
  EXPECT_EQ(size, 7);

  // The assignment destroys the previous object, which closes its forks. The new object then
  // measures the file without opening it; true leaves out the resource fork.
  file = At(PathTo("a"));
  file->GetForkSizes(size, false);
  EXPECT_EQ(size, 7);
  file->GetForkSizes(size, true);
  EXPECT_EQ(size, 4);
  // The resource fork holds the plain text "two", which is no resource map, so nothing is opened
  // and no reference number remains.
  EXPECT_EQ(file->OpenFork(SCLFileAcc::kResourceMap, kReadPermission), kMapReadErr);
  EXPECT_EQ(file->GetRefNum(SCLFileAcc::kResourceMap), kNoResFile);
}

TEST(SCLFileAccTest, TheResourceMapMayLieInTheDataFork) {
  const auto file = At(MakeFile("a.rsrc"));
  FSCreateResourceFork(RefTo(PathTo("a.rsrc")), Fork::kData);
  ASSERT_EQ(file->OpenFork(SCLFileAcc::kResourceMap, kReadWritePermission), kNoErr);
  // AddResource writes to the current resource file, so OpenFork must have made this map the
  // current one. The handle then belongs to that file.
  AddResource(NewHandle(3), kText, 1, "");
  ASSERT_EQ(file->CloseFork(SCLFileAcc::kAllForks), kNoErr);
  EXPECT_THAT(NamesIn(PathTo()), ElementsAre("a.rsrc"));

  file->OpenFork(SCLFileAcc::kResourceMap, kReadPermission);
  // Moves away on purpose: Get1Resource searches only the current file, so it finds the resource
  // only if UseResourceMap switches back.
  UseResFile(kSystemResFile);
  EXPECT_EQ(file->UseResourceMap(), kNoErr);
  EXPECT_EQ(GetHandleSize(Get1Resource(kText, 1)), 3u);
}

TEST(SCLFileAccTest, ABundleHasATypeAndAResourceMap) {
  const TestBundle bundle("Tool.bundle", {{"CFBundlePackageType", "SCLM"}});
  FSCreateResourceFork(RefTo(bundle.AddResource("Tool.rsrc")), Fork::kData);
  const auto module = At(bundle.folder());
  EXPECT_TRUE(module->IsApplication());
  // The type comes from the bundle's CFBundlePackageType, as a folder has no type of its own.
  EXPECT_EQ(module->GetFileType(), FourCC("SCLM"));

  ASSERT_EQ(module->OpenFork(SCLFileAcc::kResourceMap, kReadPermission), kNoErr);
  EXPECT_EQ(CurResFile(), module->GetRefNum(SCLFileAcc::kResourceMap));
  EXPECT_EQ(module->CloseFork(SCLFileAcc::kResourceMap), kNoErr);
  // Closing the map must also restore the current file, or later resource calls would use a closed
  // one.
  EXPECT_EQ(CurResFile(), kSystemResFile);
}

TEST(SCLFileAccTest, AFileIsMappedUnlessItIsEmpty) {
  const void* address = nullptr;
  size_t size = 0;
  // The temporary object is gone after this line, so the mapping has to outlive it; it ends with
  // UnmapFile, which needs just the address and size.
  ASSERT_TRUE(At(MakeFile("a", "data"))->MapFile(address, size));
  EXPECT_EQ(std::string_view(static_cast<const char*>(address), size), "data");
  EXPECT_TRUE(SCLFileAcc::UnmapFile(address, size));
  EXPECT_FALSE(At(MakeFile("empty"))->MapFile(address, size));
  // The size was 4 from the first mapping and must be reset on failure.
  EXPECT_EQ(size, 0u);
}

// A multiset sorts the names, so the order of the folder does not matter, and keeps duplicates, so
// an item listed twice would show.
std::multiset<std::string> Matches(const std::string& folder, std::u16string_view pattern,
                                   bool resolve_aliases) {
  std::multiset<std::string> names;
  SCLDirEntry entry;
  // Open already delivers the first match in entry and gives null if there is none. The loop
  // therefore handles the entry before it calls Next, or the first item would be lost.
  if (const auto items = SCLFolderIterator::Open(*At(folder), pattern, resolve_aliases, entry)) {
    do {
      EXPECT_EQ(entry.CreateFileSpec()->GetName(), entry.name);
      names.insert(entry.name.ToUTF8() + (entry.IsFolder() ? "/" : ""));
    } while (items->Next(entry));
  }
  return names;
}

TEST(SCLFolderIteratorTest, AFolderListsByWildcardThroughAliases) {
  MakeFile("in/a.TXT");
  MakeFile("in/b.png");
  PathTo("in/c.txt/");
  // With aliases resolved, the pattern is compared with the target's name: "near" is listed as
  // far.txt, whereas unresolved it does not match "*.txt".
  fs::create_symlink(MakeFile("far.txt"), PathTo("in/near"));
  fs::create_symlink("none", PathTo("in/broken.txt"));
  fs::create_symlink("in", PathTo("door"));

  EXPECT_THAT(Matches(PathTo("in"), u"*.txt", false), ElementsAre("a.TXT", "broken.txt", "c.txt/"));
  // The broken link drops out because it has no target, and the folder itself is reached through
  // the link "door". Without resolving, the same link lists nothing.
  EXPECT_THAT(Matches(PathTo("door"), u"*.txt", true), ElementsAre("a.TXT", "c.txt/", "far.txt"));
  EXPECT_THAT(Matches(PathTo("door"), u"*", false), ElementsAre());
  EXPECT_THAT(Matches(PathTo("in"), u"?.pdf", true), ElementsAre());
}

TEST(SCLFolderIteratorTest, NoItemIsLostBetweenBatches) {
  for (size_t count = 1; count <= 201; ++count) {
    MakeFile(std::to_string(count));
    // Files pile up one by one, but the listing is compared only at 1, 100, 101, 200 and 201,
    // where a batch would be just full or just exceeded.
    if (count % 100 > 1) continue;
    EXPECT_EQ(Matches(PathTo(), u"*", false).size(), count);
  }
}

}  // namespace
