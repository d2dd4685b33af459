/*
 * Tests files, forks, aliases and special folders on a real disk. RefTo and MakeFile give
 * references, the calls under test act on them, and ContentOf, NamesIn and std::filesystem look at
 * the disk itself to see what was done. A file's Finder info, resource fork and comment are kept
 * in a hidden companion beside it, so many tests follow that companion through renames, moves,
 * copies, deletion and damage. The fork tests add threads, child processes and size limits to
 * check that claims to write and replacements hold under pressure.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/system/Aliases.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Forks.h"
#include "support/ScopedVariable.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr FinderInfo kTextInfo = {.type = FourCC("TEXT"), .creator = FourCC("ttxt"), .flags = 4};

// The error is dropped here; a wrong path shows in the caller's comparison.
std::string PathOf(const FSRef& ref) {
  std::string path;
  FSRefMakePath(ref, path);
  return path;
}

std::string ForkOf(const FSRef& ref, Fork fork) {
  std::vector<uint8_t> bytes;
  EXPECT_EQ(FSReadWholeFork(ref, fork, bytes), kNoErr);
  return {bytes.begin(), bytes.end()};
}

// The complement of kFSCatInfoNone asks for all the fields at once.
FSCatalogInfo InfoOf(const FSRef& ref) {
  FSCatalogInfo info;
  EXPECT_EQ(FSGetCatalogInfo(ref, ~kFSCatInfoNone, &info), kNoErr);
  return info;
}

// The one hidden file of the test folder.
std::string CompanionPath() { return PathTo(*NamesIn(PathTo()).begin()); }

TEST(FilesTest, ANameIsOneComponent) {
  const FSRef folder = RefTo(PathTo("in/"));
  // The sv suffix keeps the zero inside "a\0b", which a plain C string would cut to "a". The last
  // name has the prefix reserved for companions.
  for (const auto name : {u""sv, u"."sv, u".."sv, u"a\0b"sv, u".~tessary.of.x"sv}) {
    EXPECT_EQ(FSCreateFileUnicode(folder, name), kBadNameErr);
  }
  // One character more than the 255 that a name may have.
  EXPECT_EQ(FSCreateFileUnicode(folder, std::u16string(256, u'a')), kNameTooLongErr);

  FSRef file;
  // A slash is allowed in a name but not on the disk, where a colon takes its place. "../é"
  // therefore becomes the single item "..:é" inside the folder and does not lead out of it.
  ASSERT_EQ(FSCreateFileUnicode(folder, u"../é", kFSCatInfoNone, {}, &file), kNoErr);
  EXPECT_EQ(FSCreateDirectoryUnicode(folder, u"../é"), kDuplicateNameErr);
  EXPECT_THAT(NamesIn(PathTo("in")), ElementsAre("..:é"));
  std::u16string name;
  FSGetCatalogInfo(file, kFSCatInfoNone, nullptr, &name);
  EXPECT_EQ(name, u"../é");
}

TEST(FilesTest, PathsThatAreNotUTF8SurviveAsText) {
  // A byte that is not UTF-8 becomes a lone low surrogate, 0xDC00 plus the byte, so E9 turns into
  // DCE9 and can be turned back.
  EXPECT_EQ(TextFromPath("é😀\xE9"), u"é😀\xDCE9");
  // Among these are an overlong form and a character cut short. ED B2 80 would decode to DC80, the
  // very escape for a stray byte 80, so it has to be escaped byte by byte to come back unchanged.
  for (const auto path : {"caf\xE9.txt", "\xC0\xAF", "\xED\xB2\x80", "\xF0\x9F\x98", "📀\x80"}) {
    EXPECT_EQ(PathFromText(TextFromPath(path)), path);
  }
}

TEST(FilesTest, ReferencesFollowARenameWhichNeverOverwrites) {
  const FSRef file = RefTo(MakeFile("old/a", "A"));
  MakeFile("old/b", "B");
  EXPECT_EQ(FSRenameUnicode(file, u"b"), kDuplicateNameErr);
  // Renames the folder above the file, whose reference was made under the old path and must still
  // find it.
  ASSERT_EQ(FSRenameUnicode(RefTo(PathTo("old")), u"new"), kNoErr);

  EXPECT_EQ(PathOf(file), PathTo("new/a"));
  EXPECT_EQ(ContentOf(PathTo("new/b")), "B");
  // The detour through ".." names the same file, so it is the files and not the spellings that are
  // compared.
  EXPECT_EQ(FSCompareFSRefs(file, RefTo(PathTo("new/../new/a"))), kNoErr);
  EXPECT_EQ(FSCompareFSRefs(file, RefTo(PathTo("new/b"))), kFSRefsDifferentErr);
  fs::remove(PathTo("new/a"));
  // A file that is gone does not even equal itself.
  EXPECT_EQ(FSCompareFSRefs(file, file), kFileNotFoundErr);
}

TEST(FilesTest, AMoveKeepsTheNameAndTheCompanionAndNeverOverwrites) {
  const FSRef file = RefTo(MakeFile("from/report", "A"));
  const FSRef child = RefTo(MakeFile("from/inner/note", "N"));
  MakeFile("to/taken", "T");
  // This file has the same name as one in the target folder, for the refused move below.
  const FSRef taken = RefTo(MakeFile("from/taken", "B"));
  const FSRef target = RefTo(PathTo("to"));
  ASSERT_EQ(FSSetComment(file, "kept"), kNoErr);

  FSRef moved;
  ASSERT_EQ(FSMoveObject(file, target, &moved), kNoErr);
  EXPECT_EQ(PathOf(file), PathTo("to/report"));
  EXPECT_EQ(FSCompareFSRefs(file, moved), kNoErr);
  std::string comment;
  EXPECT_EQ(FSGetComment(file, comment), kNoErr);
  EXPECT_EQ(comment, "kept");
  EXPECT_FALSE(fs::exists(PathTo("from/report")));

  EXPECT_EQ(FSMoveObject(taken, target), kDuplicateNameErr);
  EXPECT_EQ(ContentOf(PathTo("to/taken")), "T");
  EXPECT_EQ(ContentOf(PathTo("from/taken")), "B");

  const FSRef from = RefTo(PathTo("from"));
  // A folder can move neither into itself nor into a folder within it, which would cut both off
  // from the tree. A file cannot be a destination at all.
  EXPECT_EQ(FSMoveObject(from, from), kBadMoveErr);
  EXPECT_EQ(FSMoveObject(from, RefTo(PathTo("from/inner"))), kBadMoveErr);
  EXPECT_EQ(FSMoveObject(RefTo(PathTo("from/inner")), file), kNotAFolderErr);
  ASSERT_EQ(FSMoveObject(RefTo(PathTo("from/inner")), target), kNoErr);
  EXPECT_EQ(PathOf(child), PathTo("to/inner/note")) << "what a moved folder holds goes along";
}

TEST(FilesTest, ACopyCarriesEverythingAndReplacesOnlyWhenTold) {
  const FSRef file = RefTo(MakeFile("from/report", "new bytes"));
  // Finder info, resource fork and comment together fill the companion, so the copy has something
  // of each kind to carry.
  ASSERT_EQ(FSSetCatalogInfo(file, kFSCatInfoFinderInfo, {.finder_info = kTextInfo}), kNoErr);
  ASSERT_EQ(FSReplaceFork(file, Fork::kResource, ByteSpan("second")), kNoErr);
  ASSERT_EQ(FSSetComment(file, "note"), kNoErr);
  const FSRef plain = RefTo(MakeFile("from/plain", "plain"));
  MakeFile("to/taken", "old");
  const FSRef old_taken = RefTo(PathTo("to/taken"));
  ASSERT_EQ(FSSetComment(old_taken, "old note"), kNoErr);
  const FSRef to = RefTo(PathTo("to"));

  FSRef copy;
  ASSERT_EQ(FSCopyObject(file, to, u"Report copy", kFSFileOperationDefaultOptions, &copy), kNoErr);
  EXPECT_EQ(PathOf(copy), PathTo("to/Report copy"));
  std::string comment;
  EXPECT_EQ(FSGetComment(copy, comment), kNoErr);
  EXPECT_EQ(comment, "note");
  EXPECT_EQ(InfoOf(copy).finder_info, kTextInfo);
  EXPECT_EQ(ForkOf(copy, Fork::kResource), "second");
  EXPECT_EQ(ForkOf(copy, Fork::kData), "new bytes");
  EXPECT_EQ(ForkOf(file, Fork::kData), "new bytes");

  // A name that is taken stays as it is unless the copy is to replace it.
  EXPECT_EQ(FSCopyObject(file, to, u"taken", kFSFileOperationDefaultOptions), kDuplicateNameErr);
  EXPECT_EQ(ContentOf(PathTo("to/taken")), "old");
  // What replaces a file with a companion takes its own, or none.
  ASSERT_EQ(FSCopyObject(plain, to, u"taken", kFSFileOperationOverwrite), kNoErr);
  EXPECT_EQ(ContentOf(PathTo("to/taken")), "plain");
  // The copied file has no companion, so the old note must go instead of passing to the new
  // content.
  EXPECT_EQ(FSGetComment(RefTo(PathTo("to/taken")), comment), kItemNotFoundErr);

  // Replacing a file by itself is refused even with the overwrite option, and its bytes stay.
  EXPECT_EQ(FSCopyObject(file, RefTo(PathTo("from")), u"report", kFSFileOperationOverwrite),
            kDuplicateNameErr);
  EXPECT_EQ(ForkOf(file, Fork::kData), "new bytes");
  EXPECT_EQ(FSCopyObject(file, to, u"..", kFSFileOperationOverwrite), kBadNameErr);
  // Folders are not copied, and the next check shows that a folder in the way is not replaced by a
  // file.
  EXPECT_EQ(FSCopyObject(to, RefTo(PathTo("from")), u"to", kFSFileOperationDefaultOptions),
            kNotAFileErr);
  EXPECT_EQ(FSCopyObject(file, RefTo(PathTo()), u"from", kFSFileOperationOverwrite), kNotAFileErr);
  // A damaged companion of the file replaced is replaced too; one of the file copied stops the
  // copy before anything is written.
  MakeFile("to/damaged", "damaged");
  MakeFile("to/.~tessary.of.damaged", "not a companion");
  ASSERT_EQ(FSCopyObject(file, to, u"damaged", kFSFileOperationOverwrite), kNoErr);
  EXPECT_EQ(FSGetComment(RefTo(PathTo("to/damaged")), comment), kNoErr);
  EXPECT_EQ(comment, "note");
  const FSRef damaged = RefTo(MakeFile("from/damaged", "unreadable"));
  MakeFile("from/.~tessary.of.damaged", "not a companion");
  // The error comes although the data fork could be read, and the file due to be replaced keeps
  // its content.
  EXPECT_EQ(FSCopyObject(damaged, to, u"taken", kFSFileOperationOverwrite), kIOErr);
  EXPECT_EQ(ContentOf(PathTo("to/taken")), "plain");
  // Nothing half-made is left: the hidden files are the companions of the copies.
  EXPECT_THAT(NamesIn(PathTo("to")),
              UnorderedElementsAre("Report copy", "taken", "damaged", ".~tessary.of.damaged",
                                   testing::StartsWith(".~tessary.of.R")));
}

TEST(FilesTest, TheWalkUpEndsBeyondTheVolume) {
  FSCatalogInfo info;
  std::u16string name;
  FSRef parent;
  // The root has id 2 and a parent id of 1, but the parent reference stands for nothing. A loop
  // that climbs from parent to parent ends on kBadFSRefErr.
  ASSERT_EQ(FSGetCatalogInfo(RefTo("/"), kFSCatInfoNodeID, &info, &name, nullptr, &parent), kNoErr);
  EXPECT_EQ(name, u"Computer");
  EXPECT_EQ(info.node_id, 2u);
  EXPECT_EQ(info.parent_id, 1u);
  EXPECT_EQ(FSGetCatalogInfo(parent, kFSCatInfoNone, nullptr), kBadFSRefErr);
}

TEST(FilesTest, NodeInfoGivesOnlyWhatIsAskedForAndNothingOnFailure) {
  const FSRef folder = RefTo(PathTo());
  const FSRef file = RefTo(MakeFile("node"));
  NodeID id = 0;
  bool is_folder = false;
  EXPECT_EQ(GetNodeInfo(folder, &id, &is_folder), kNoErr);
  EXPECT_EQ(id, InfoOf(folder).node_id);
  EXPECT_TRUE(is_folder);
  EXPECT_EQ(GetNodeInfo(file, nullptr, &is_folder), kNoErr);
  EXPECT_FALSE(is_folder);
  // With no results wanted, the call only tells whether the item is there.
  EXPECT_EQ(GetNodeInfo(file, nullptr, nullptr), kNoErr);

  fs::remove(PathTo("node"));
  // Marks both results with values that a failed call must leave alone.
  id = 7;
  is_folder = true;
  EXPECT_EQ(GetNodeInfo(file, &id, &is_folder), kFileNotFoundErr);
  EXPECT_EQ(GetNodeInfo(FSRef(), nullptr, nullptr), kBadFSRefErr);
  EXPECT_EQ(id, 7u);
  EXPECT_TRUE(is_folder);
}

TEST(FilesTest, SpecsNameEveryFileEvenWhereTheNameDoesNotFit) {
  // Covers a name with an accent, two in other scripts, one that already contains "#" and a digit,
  // and one of 206 characters.
  for (const std::string& name : {"café.txt"s, "日本.txt"s, "中国.txt"s, "a#2.txt"s,
                                  std::string(200, 'x').append("#1.txt")}) {
    const std::string path = MakeFile(name);
    FSSpec spec;
    ASSERT_EQ(FSPathMakeFSSpec(path, spec), kNoErr);
    EXPECT_TRUE(spec.GetName().ends_with(".txt"));

    std::string hfs_path;
    FSRef ref;
    // Goes all the way round: spec to colon path, back to a spec, then to a reference, which must
    // name the very file that was started from.
    ASSERT_EQ(FSpMakeHFSPath(spec, hfs_path), kNoErr);
    ASSERT_EQ(FSMakeFSSpec(kDefaultVolume, 0, hfs_path, spec), kNoErr) << name;
    ASSERT_EQ(FSpMakeFSRef(spec, ref), kNoErr);
    EXPECT_EQ(PathOf(ref), path);
  }
}

TEST(FilesTest, ColonPathsAreFollowedFromAFolder) {
  MakeFile("a/b/caf\u00E9");
  const NodeID folder = InfoOf(RefTo(PathTo("a"))).node_id;
  // Paths start at folder a. A leading colon keeps a path relative, an empty part between two
  // colons goes up one level, and a name followed by a colon at the front is a volume. In ":b::b:"
  // the path enters b, returns to a and enters b again. If only the last part is missing, the spec
  // is still made, so a file can be created from it; a missing folder on the way gives none.
  const struct {
    std::string_view path;
    OSErr error;
    std::string found;
  } cases[] = {
      {"b", kNoErr, PathTo("a/b")},
      {"", kNoErr, PathTo("a")},
      {":b:caf\x8E", kNoErr, PathTo("a/b/café")},
      {":b::b:", kNoErr, PathTo("a/b")},
      {"::", kNoErr, PathTo()},
      {"Computer:", kNoErr, "/"},
      {":b:new/old", kFileNotFoundErr, PathTo("a/b/new:old")},
      {":none:new", kFolderNotFoundErr, ""},
      {"Other:a", kNoSuchVolumeErr, ""},
      {":..", kBadNameErr, ""},
  };
  for (const auto& each : cases) {
    // A new spec for each case keeps the result of the previous one from passing for this one.
    FSSpec spec;
    std::string path;
    EXPECT_EQ(FSMakeFSSpec(kRootVolume, folder, each.path, spec), each.error) << each.path;
    FSpMakePath(spec, path);
    EXPECT_EQ(path, each.found) << each.path;
  }
}

TEST(FilesTest, TheCompanionTravelsWithItsFileAndExistsOnlyWhileItHoldsSomething) {
  const FSRef file = RefTo(MakeFile("a", "data"));
  fs::permissions(PathTo("a"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(FSSetCatalogInfo(file, kFSCatInfoFinderInfo, {.finder_info = kTextInfo}), kNoErr);
  ASSERT_EQ(FSReplaceFork(file, Fork::kResource, ByteSpan("second")), kNoErr);
  ASSERT_EQ(FSSetComment(file, "note"), kNoErr);
  // The companion holds parts of the file, so it must not be open to more users than the file is.
  EXPECT_EQ(fs::status(CompanionPath()).permissions(), fs::status(PathTo("a")).permissions());

  // The new name fills all 255 places, so the companion's name cannot simply be a prefix followed
  // by the whole of it.
  ASSERT_EQ(FSRenameUnicode(file, std::u16string(255, u'b')), kNoErr);
  std::string comment;
  std::vector<FolderEntry> entries;
  FSGetComment(file, comment);
  ListFolder(PathTo(), entries);
  EXPECT_EQ(comment, "note");
  EXPECT_EQ(InfoOf(file).finder_info, kTextInfo);
  EXPECT_EQ(ForkOf(file, Fork::kResource), "second");
  EXPECT_EQ(ForkOf(file, Fork::kData), "data");
  // The listing shows one entry where the disk holds two.
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_EQ(NamesIn(PathTo()).size(), 2u);

  // Takes away the comment, the fork and the Finder info in turn. With the last of them the
  // companion disappears.
  FSSetComment(file, "");
  FSReplaceFork(file, Fork::kResource, {});
  FSSetCatalogInfo(file, kFSCatInfoFinderInfo, {});
  EXPECT_EQ(NamesIn(PathTo()).size(), 1u);
  EXPECT_EQ(FSGetComment(file, comment), kItemNotFoundErr);

  FSSetComment(file, "again");
  ASSERT_EQ(FSDeleteObject(file), kNoErr);
  EXPECT_THAT(NamesIn(PathTo()), IsEmpty());
}

TEST(FilesTest, ACompanionLeftBehindByAnotherProgramDoesNoHarm) {
  const FSRef folder = RefTo(PathTo("in/"));
  // Creates a file with Finder info and removes it through std::filesystem, which knows nothing of
  // companions, so the companion is left alone in the folder.
  const auto leave_one = [&] {
    FSCreateFileUnicode(folder, u"a", kFSCatInfoFinderInfo, {.finder_info = kTextInfo});
    ASSERT_TRUE(fs::remove(PathTo("in/a")));
    ASSERT_EQ(NamesIn(PathTo("in")).size(), 1u);
  };
  leave_one();
  FSRef file;
  ASSERT_EQ(FSCreateFileUnicode(folder, u"a", kFSCatInfoNone, {}, &file), kNoErr);
  // The new file must not inherit the type and creator of the one that had its name before.
  EXPECT_EQ(InfoOf(file).finder_info, FinderInfo());
  // A real file keeps the folder from being deleted; further down, a stray companion alone does
  // not.
  EXPECT_EQ(FSDeleteObject(folder), kFileBusyErr);
  FSDeleteObject(file);

  leave_one();
  EXPECT_EQ(FSDeleteObject(folder), kNoErr);
}

TEST(FilesTest, ADamagedCompanionGivesAnErrorButHidesNoFile) {
  const FSRef file = RefTo(MakeFile("a"));
  FSReplaceFork(file, Fork::kResource, ByteSpan("second"));
  const std::string companion = CompanionPath();
  const std::string whole = ContentOf(companion);
  // Cuts the companion at each possible length, from empty to one byte short. All of them must
  // count as damage, not as missing information.
  for (size_t size = 0; size < whole.size(); ++size) {
    std::ofstream(companion) << whole.substr(0, size);
    FSCatalogInfo info;
    ForkRefNum fork = kNoFork;
    EXPECT_EQ(FSGetCatalogInfo(file, kFSCatInfoFinderInfo, &info), kIOErr) << size;
    EXPECT_EQ(FSOpenFork(file, Fork::kResource, kReadPermission, fork), kIOErr) << size;
  }

  FSIterator iterator;
  std::vector<FSCatalogEntry> batch;
  FSOpenIterator(RefTo(PathTo()), iterator);
  // Ten entries are asked for and one exists, so the end is reported along with the entry, which
  // is listed despite its unreadable companion.
  EXPECT_EQ(FSGetCatalogInfoBulk(iterator, 10, ~kFSCatInfoNone, batch), kNoMoreItemsErr);
  EXPECT_EQ(batch.size(), 1u);
  EXPECT_EQ(FSDeleteObject(file), kNoErr);
}

TEST(FilesTest, TheLockStopsEveryChange) {
  const FSRef file = RefTo(MakeFile("a", "data"));
  FSSetCatalogInfo(file, kFSCatInfoNodeFlags, {.node_flags = kFSNodeLockedMask});
  ForkRefNum fork = kNoFork;
  EXPECT_EQ(FSDeleteObject(file), kFileLockedErr);
  EXPECT_EQ(FSRenameUnicode(file, u"b"), kFileLockedErr);
  // Opening the resource fork for writing fails as well, although its bytes would go into the
  // companion and not into the locked file.
  EXPECT_EQ(FSOpenFork(file, Fork::kResource, kWritePermission, fork), kPermissionErr);
  EXPECT_EQ(FSReplaceFork(file, Fork::kData, {}), kPermissionErr);

  // The mask selects the flags and the value leaves them empty, which takes the lock off.
  FSSetCatalogInfo(file, kFSCatInfoNodeFlags, {});
  EXPECT_EQ(FSDeleteObject(file), kNoErr);
}

TEST(FilesTest, DatesCountFrom1904) {
  // In this notation the sign is reversed: -2 means two hours east of Greenwich.
  const ScopedVariable zone("TZ", "EAST-2");
  const FSRef file = RefTo(MakeFile("a"));
  // Noon and a half second on 1 January 1970.
  const UTCDateTime noon = {.low_seconds = 2'082'888'000, .fraction = 0x8001};
  FSSetCatalogInfo(file, kFSCatInfoContentMod, {.content_mod_date = noon});

  struct stat status;
  stat(PathTo("a").c_str(), &status);
  // From 1904 to 1970 there are 2,082,844,800 seconds, which leaves 43,200, or twelve hours.
  EXPECT_EQ(status.st_mtim.tv_sec, 43'200);
  // Setting the modification date leaves the access time at about now.
  EXPECT_GT(status.st_atim.tv_sec, 43'200);
  EXPECT_EQ(InfoOf(file).content_mod_date, noon);
  // Local time is 7,200 seconds ahead, which turns 2,082,888,000 into 2,082,895,200.
  EXPECT_EQ(ConvertUTCToLocalTime(noon), 2'082'895'200u);
  EXPECT_EQ(ConvertLocalTimeToUTC(2'082'895'200)->low_seconds, noon.low_seconds);
  // A local time has 32 bits, too few for this date. Local second 0 would in turn lie two hours
  // before UTC time begins.
  EXPECT_EQ(ConvertUTCToLocalTime({.high_seconds = 1}), std::nullopt);
  EXPECT_EQ(ConvertLocalTimeToUTC(0), std::nullopt);
}

TEST(FilesTest, AccessRightsAreTheFoldersPermissions) {
  const FSRef folder = RefTo(PathTo("in/"));
  fs::permissions(PathTo("in"), fs::perms(0710));
  uint32_t rights = 0;
  ASSERT_EQ(FSGetDirAccess(folder, rights), kNoErr);
  // From the top, the bytes are the caller's own rights, everyone's, the group's and the owner's.
  // In each, 1 is search, 2 is read and 4 is write, so read and write trade places with the mode
  // bits: group 1 is the 1 in 0710.
  EXPECT_EQ(rights, 0x07000107u);
  // Adds read and search for everyone, 3 here and 5 in a mode, and full rights for the group,
  // which makes 0775.
  ASSERT_EQ(FSSetDirAccess(folder, rights | 0x00030707), kNoErr);
  EXPECT_EQ(fs::status(PathTo("in")).permissions(), fs::perms(0775));
}

TEST(ForksTest, OnlyForksThatHoldSomethingAreListed) {
  const auto forks_of = [](const FSRef& file) {
    std::vector<Fork> forks;
    // The call moves the index on by itself, so the loop passes it back unchanged.
    size_t index = 0;
    Fork fork;
    OSErr error;
    while ((error = FSIterateForks(file, index, fork)) == kNoErr) forks.push_back(fork);
    EXPECT_EQ(error, kNoMoreItemsErr);
    return forks;
  };
  const FSRef file = RefTo(MakeFile("forks"));
  EXPECT_THAT(forks_of(file), ElementsAre(Fork::kData));
  ASSERT_EQ(FSReplaceFork(file, Fork::kResource, ByteSpan("r")), kNoErr);
  EXPECT_THAT(forks_of(file), ElementsAre(Fork::kData, Fork::kResource));
  size_t index = 0;
  Fork fork;
  EXPECT_EQ(FSIterateForks(RefTo(PathTo()), index, fork), kNotAFileErr);
}

TEST(ForksTest, BothForksBehaveAlike) {
  const FSRef file = RefTo(MakeFile("a"));
  for (const Fork which : {Fork::kData, Fork::kResource}) {
    ForkRefNum fork = kNoFork;
    ASSERT_EQ(FSOpenFork(file, which, kReadWritePermission, fork), kNoErr);
    FSWriteFork(fork, ByteSpan("abcdef"));
    // The mark stands at 6 after the write, so seven back would be -1.
    EXPECT_EQ(FSSetForkPosition(fork, PositionMode::kFromMark, -7), kPositionErr);
    // Adding this to the mark would overflow, and it must be refused as too far instead of
    // wrapping round to a negative position.
    EXPECT_EQ(FSSetForkPosition(fork, PositionMode::kFromMark, INT64_MAX), kEndOfFileErr);
    // Four before the end of six bytes is 2, so X replaces c and leaves the mark at 3.
    FSSetForkPosition(fork, PositionMode::kFromEnd, -4);
    FSWriteFork(fork, ByteSpan("X"));

    std::array<uint8_t, 8> buffer = {};
    size_t count = 0;
    // A read that meets the end reports it and still delivers what there was, here three of eight
    // bytes.
    EXPECT_EQ(FSReadFork(fork, buffer, count), kEndOfFileErr);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + count), "def");
    // The mark stood at 6 and is now beyond the end. It has to come back to 4, or the next write
    // would leave a gap before the "!".
    FSSetForkSize(fork, 4);
    FSWriteFork(fork, ByteSpan("!"));
    EXPECT_EQ(FSCloseFork(fork), kNoErr);
    EXPECT_EQ(FSCloseFork(fork), kRefNumErr);
    EXPECT_EQ(ForkOf(file, which), "abXd!");

    FSOpenFork(file, which, kReadPermission, fork);
    EXPECT_EQ(FSWriteFork(fork, ByteSpan("?")), kWritePermissionErr);
    FSCloseFork(fork);
  }
}

TEST(ForksTest, OnlyWritersWhoShareAdmitEachOther) {
  constexpr Permission kSharing = kWritePermission | kSharedPermission;
  const FSRef file = RefTo(MakeFile("a"));
  for (const auto& [first, second, result] :
       {std::tuple{kWritePermission, kWritePermission, kOpenForWritingErr},
        {kWritePermission, kReadPermission, kNoErr},
        {kSharing, kWritePermission, kOpenForWritingErr},
        {kSharing, kSharing, kNoErr}}) {
    ForkRefNum a = kNoFork;
    ForkRefNum b = kNoFork;
    ASSERT_EQ(FSOpenFork(file, Fork::kData, first, a), kNoErr);
    // If this open is refused, b stays kNoFork, and the result of closing it is ignored.
    EXPECT_EQ(FSOpenFork(file, Fork::kData, second, b), result);
    FSCloseFork(a);
    FSCloseFork(b);
  }
}

// Each thread reads numbers from the mark of one shared fork: each number must come once.
TEST(ForksTest, ThreadsThatShareAForkSeeEachCallWhole) {
  constexpr uint32_t kCount = 20'000;
  std::string numbers;
  for (uint32_t number = 0; number < kCount; ++number) {
    numbers.append(reinterpret_cast<const char*>(&number), sizeof number);
  }
  const FSRef file = RefTo(MakeFile("numbers", numbers));
  for (const Fork which : {Fork::kData, Fork::kResource}) {
    ASSERT_EQ(FSReplaceFork(file, which, ByteSpan(numbers)), kNoErr);
    ForkRefNum fork = kNoFork;
    ASSERT_EQ(FSOpenFork(file, which, kReadPermission, fork), kNoErr);
    // One list for each thread, so that collecting needs no lock.
    std::vector<uint32_t> seen[4];
    {
      // The threads are joined when this list goes out of scope, before the numbers are gathered.
      std::vector<std::jthread> readers;
      for (auto& mine : seen) {
        readers.emplace_back([&] {
          uint32_t number = 0;
          size_t count = 0;
          const std::span bytes(reinterpret_cast<uint8_t*>(&number), sizeof number);
          while (FSReadFork(fork, bytes, count) == kNoErr) mine.push_back(number);
        });
      }
    }
    std::vector<uint32_t> all;
    for (const auto& mine : seen) all.insert(all.end(), mine.begin(), mine.end());
    // The size shows that no number was lost and the set that none came twice. Had reading and
    // moving the mark been separate steps, two threads could have read the same four bytes.
    EXPECT_EQ(all.size(), kCount);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), kCount);

    // A fork closed under a reader's feet ends its reading, and nothing else.
    FSSetForkPosition(fork, PositionMode::kFromStart, 0);
    // The reader writes this variable, and it is looked at only after the join.
    OSErr last = kNoErr;
    std::jthread reader([&] {
      std::array<uint8_t, 1> byte;
      size_t count = 0;
      // Reaching the end only rewinds, so the loop stops when the reference number is no longer
      // valid and for no other reason.
      while ((last = FSReadFork(fork, byte, count)) != kRefNumErr) {
        FSSetForkPosition(fork, PositionMode::kFromStart, 0);
      }
    });
    // Gives the reader time to be in the middle of its calls when the fork is closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(FSCloseFork(fork), kNoErr);
    reader.join();
    EXPECT_EQ(last, kRefNumErr);
  }
}

// A child that has not yet started its program, or goes on without one.
TEST(ForksTest, AChildProcessHoldsNoneOfItsParentsClaimsToWrite) {
  const FSRef file = RefTo(MakeFile("a"));
  ForkRefNum writer = kNoFork;
  ASSERT_EQ(FSOpenFork(file, Fork::kData, kWritePermission, writer), kNoErr);
  // One pipe carries the child's answers up, the other holds the child until the parent is done
  // with its second open.
  int to_child[2];
  int to_parent[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(to_parent), 0);
  const pid_t child = fork();
  if (child == 0) {
    ForkRefNum second = kNoFork;
    // A second claim has to be refused in the child too, while the parent's reference number must
    // mean nothing there.
    const char refused =
        FSOpenFork(file, Fork::kData, kWritePermission, second) == kOpenForWritingErr;
    const char inherited = FSWriteFork(writer, ByteSpan("x")) != kRefNumErr;
    const char answers[] = {refused, inherited};
    char go;
    // Reading blocks until the parent writes a byte, which keeps the child and all it inherited
    // alive meanwhile. The exit status is 0 only if both pipe operations succeeded.
    _exit(write(to_parent[1], answers, 2) == 2 && read(to_child[0], &go, 1) == 1 ? 0 : 1);
  }
  char answers[2] = {};
  ASSERT_EQ(read(to_parent[0], answers, 2), 2);
  EXPECT_TRUE(answers[0]) << "the parent's claim holds in the child";
  EXPECT_FALSE(answers[1]) << "the child can use its parent's fork";

  // The child lives on while its parent writes again.
  ASSERT_EQ(FSCloseFork(writer), kNoErr);
  // Would be refused if the child's inherited descriptors still held the claim that the parent has
  // just given up.
  EXPECT_EQ(FSOpenFork(file, Fork::kData, kWritePermission, writer), kNoErr);
  FSCloseFork(writer);
  ASSERT_EQ(write(to_child[1], "!", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (const int end : {to_child[0], to_child[1], to_parent[0], to_parent[1]}) close(end);
}

TEST(ForksTest, AWriteThatFailsMidwayLeavesTheOldContent) {
  const FSRef file = RefTo(MakeFile("a", "old data"));
  FSReplaceFork(file, Fork::kResource, ByteSpan("old resources"));
  const std::string large(4096, 'x');

  OSErr errors[2];
  {
    // The limit counts for every file the process writes, the test's own report included, so the
    // errors are stored and checked after it is lifted.
    const FileSizeLimit limit(1000);
    errors[0] = ReplaceFile(PathTo("a"), ByteSpan(large));
    errors[1] = FSReplaceFork(file, Fork::kResource, ByteSpan(large));
  }

  EXPECT_THAT(errors, testing::Each(kDiskFullErr));
  EXPECT_EQ(ForkOf(file, Fork::kData), "old data");
  EXPECT_EQ(ForkOf(file, Fork::kResource), "old resources");
  // The file and its companion, with no partly written file beside them.
  EXPECT_EQ(NamesIn(PathTo()).size(), 2u);
}

// The file size limit ends the writer with a signal in the middle of its write.
TEST(ForksTest, AWriterKilledMidwayLeavesTheOldContentAndNoLeftovers) {
  const FSRef file = RefTo(MakeFile("a", "old data"));
  FSReplaceFork(file, Fork::kResource, ByteSpan("old resources"));
  for (const Fork which : {Fork::kData, Fork::kResource}) {
    const pid_t child = fork();
    if (child == 0) {
      // With the default action the signal ends the process; if it were ignored, the write would
      // merely return an error.
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit small = {1000, 1000};
      setrlimit(RLIMIT_FSIZE, &small);
      FSReplaceFork(file, which, ByteSpan(std::string(1 << 20, 'x')));
      // Reached only if the write was not stopped, which the parent notices because no signal
      // ended the child.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  }
  EXPECT_EQ(ForkOf(file, Fork::kData), "old data");
  EXPECT_EQ(ForkOf(file, Fork::kResource), "old resources");
  EXPECT_THAT(NamesIn(PathTo()), ElementsAre(".~tessary.of.a", "a"));
}

TEST(ForksTest, ReplacingThroughAnAliasKeepsTheAliasAndThePermissions) {
  fs::permissions(MakeFile("a"), fs::perms(0750));
  fs::create_symlink("a", PathTo("link"));
  // Moving a new file onto the given path would replace the link itself, so the link has to be
  // followed first.
  ASSERT_EQ(ReplaceFile(PathTo("link"), ByteSpan("new")), kNoErr);
  EXPECT_TRUE(fs::is_symlink(PathTo("link")));
  EXPECT_EQ(ContentOf(PathTo("a")), "new");
  EXPECT_EQ(fs::status(PathTo("a")).permissions(), fs::perms(0750));
}

TEST(AliasesTest, AnAliasIsAnItemOfItsOwnUntilItIsResolved) {
  MakeFile("far/folder/kept");
  const FSRef target = RefTo(PathTo("far/folder"));
  FSRef first;
  FSRef second;
  ASSERT_EQ(FSCreateAliasFile(RefTo(PathTo("near/")), u"first", target, &first), kNoErr);
  ASSERT_EQ(FSCreateAliasFile(RefTo(PathTo()), u"second", first, &second), kNoErr);
  // The stored path is relative to the alias's own folder: up out of near, then down into far.
  EXPECT_EQ(fs::read_symlink(PathTo("near/first")), "../far/folder");

  FSIterator iterator;
  // An alias to a folder is not a folder, and it cannot be iterated before it is resolved.
  EXPECT_FALSE(InfoOf(first).IsFolder());
  EXPECT_EQ(InfoOf(first).finder_info.flags, kFinderFlagIsAlias);
  EXPECT_EQ(FSOpenIterator(first, iterator), kNotAFolderErr);

  FSRef resolved = second;
  // Follows both steps, from second to first to the folder, and changes the reference in place.
  ASSERT_EQ(FSResolveAliasFile(resolved), kNoErr);
  EXPECT_EQ(PathOf(resolved), PathTo("far/folder"));
  ASSERT_EQ(FSDeleteObject(first), kNoErr);
  EXPECT_TRUE(fs::exists(PathTo("far/folder/kept")));
  // The chain is broken in the middle, though the folder at its end still exists.
  EXPECT_EQ(FSResolveAliasFile(second), kFileNotFoundErr);
}

TEST(FoldersTest, AListingTellsTheKinds) {
  MakeFile("file");
  // The trailing slash makes PathTo create the folder.
  PathTo("folder/");
  fs::create_symlink("folder", PathTo("to folder"));
  // A link to itself leads nowhere, yet it must be listed and not fail the whole listing.
  fs::create_symlink("loop", PathTo("loop"));
  std::vector<FolderEntry> entries;
  ASSERT_EQ(ListFolder(PathTo(), entries), kNoErr);
  using testing::FieldsAre;
  // The fields are the name, whether it leads to a folder, and whether it is an alias; both are
  // true for a link to a folder.
  EXPECT_THAT(entries, UnorderedElementsAre(
                           FieldsAre("file", false, false), FieldsAre("folder", true, false),
                           FieldsAre("to folder", true, true), FieldsAre("loop", false, true)));
  EXPECT_EQ(ListFolder(PathTo("file"), entries), kNotAFolderErr);
}

TEST(FoldersTest, SpecialFoldersAreTheUsers) {
  const fs::path& home = TemporaryHome();
  // The file itself has a backslash before the inner quote, so the parser must undo the escape and
  // also replace $HOME.
  std::ofstream(home / ".config/user-dirs.dirs") << "# x\nXDG_DESKTOP_DIR=\"$HOME/Bu\\\"reau\"\n";
  FSRef folder;
  // Without leave to create it, a folder that is configured but absent is not found. An unknown
  // type is not found even with leave.
  EXPECT_EQ(FSFindFolder(kUserDomain, kDesktopFolderType, false, folder), kFileNotFoundErr);
  EXPECT_EQ(FSFindFolder(kUserDomain, FourCC("what"), true, folder), kFileNotFoundErr);
  for (const auto& [type, path] : {std::pair{kDesktopFolderType, "Bu\"reau"},
                                   {kPreferencesFolderType, ".config"},
                                   {kApplicationSupportFolderType, ".local/share"},
                                   {kTrashFolderType, ".local/share/Trash/files"}}) {
    ASSERT_EQ(FSFindFolder(kOnAppropriateDisk, type, true, folder), kNoErr);
    EXPECT_EQ(PathOf(folder), home / path);
  }
}

}  // namespace
}  // namespace platform
