/*
 * Converts between paths and text, and makes, compares, renames, moves and deletes the items that
 * references name. A reference is first resolved to a path and status, or a parent and a name to a
 * place that may still be vacant, and the file system is touched after that. A rename or move
 * changes the item on disk, then its companion file, and last the node table, so that references
 * follow a change that has fully succeeded. If the companion cannot follow, the item gets its old
 * path back.
 */
#include "platform/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/system/CompanionFile.h"
#include "platform/system/FileNodes.h"
#include "platform/system/PosixFiles.h"
#include "platform/system/Unicode.h"

namespace platform {

using namespace internal;

namespace {

// A byte of a path that is not UTF-8 stands in text as this lone surrogate plus its value.
constexpr char16_t kRawByteBase = 0xDC00;

constexpr bool IsRawByte(char32_t code_point) {
  return code_point >= kRawByteBase + 0x80 && code_point <= kRawByteBase + 0xFF;
}

OSErr RenameWithoutReplacing(const std::string& from, const std::string& to) {
  return RenameInto(from, to, /*replace=*/false);
}

// Another program may have left companions behind when it deleted their items. A folder that holds
// nothing else looks empty, and so must be deletable.
OSErr RemoveFolder(const std::string& path) {
  const OSErr error = Check(rmdir(path.c_str()));
  // Only a folder that still holds something is worth a second look; success and other errors are
  // final.
  if (error != kFileBusyErr) return error;

  std::vector<std::filesystem::path> leftovers;
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(path, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    // One visible item is enough to keep the folder, and the first error, kFileBusyErr, is the
    // answer.
    if (!entry->path().filename().native().starts_with(kHiddenPrefix)) return error;
    leftovers.push_back(entry->path());
  }
  if (failure) return error;
  // Deleting waits until the whole listing has shown nothing but hidden names, so a folder that
  // stays keeps its companions.
  for (const auto& leftover : leftovers) unlink(leftover.c_str());
  return Check(rmdir(path.c_str()));
}

}  // namespace

std::u16string TextFromPath(std::string_view path) {
  std::u16string text;
  // One UTF-16 unit per byte is enough: a sequence of one to three bytes gives one unit, one of
  // four bytes gives two, and a raw byte gives one.
  text.reserve(path.size());
  while (!path.empty()) {
    // A surrogate would be taken for a raw byte on the way back.
    if (const auto sequence = DecodeUTF8Character(path)) {
      AppendCodePoint(text, sequence->code_point);
      path.remove_prefix(sequence->length);
    } else {
      // The byte 0xE9 outside a valid sequence becomes 0xDCE9, and PathFromText turns that back
      // into 0xE9. Only one byte is consumed, so decoding resumes at the very next one.
      text += static_cast<char16_t>(kRawByteBase + static_cast<uint8_t>(path.front()));
      path.remove_prefix(1);
    }
  }
  return text;
}

std::string PathFromText(std::u16string_view text) {
  std::string path;
  // The first unit that has not been copied to the path yet. Ordinary text is converted in whole
  // runs, between one raw byte and the next.
  size_t start = 0;
  for (size_t index = 0; index < text.size();) {
    const char32_t code_point = NextCodePoint(text, index);
    if (!IsRawByte(code_point)) continue;
    // NextCodePoint has already moved the index past the surrogate, which is one unit long, so the
    // run ends at index - 1. For "a", 0xDCE9, "b" the index is 2 here, the run is the one unit
    // "a", and "b" is left for the end.
    path += UTF16ToUTF8(text.substr(start, index - 1 - start));
    path += static_cast<char>(code_point - kRawByteBase);
    start = index;
  }
  return path + UTF16ToUTF8(text.substr(start));
}

// Writes the component only on success. The tests look at the stored bytes, not at the UTF-16
// text, because those are what the file system will see.
OSErr ComponentFromName(std::u16string_view name, std::string& component) {
  std::string stored = PathFromText(name);
  if (stored.empty() || stored == "." || stored == ".." || stored.starts_with(kHiddenPrefix) ||
      stored.find('\0') != std::string::npos) {
    return kBadNameErr;
  }
  // The limit counts bytes: 128 letters "é" take 256 bytes and are refused where NAME_MAX is 255.
  if (stored.size() > NAME_MAX) return kNameTooLongErr;
  // One byte replaces another, so the length just tested still holds. "AC/DC" is stored as
  // "AC:DC".
  std::replace(stored.begin(), stored.end(), '/', ':');
  component = std::move(stored);
  return kNoErr;
}

OSErr FSPathMakeRef(std::string_view path, FSRef& ref) {
  NodeID id = 0;
  if (const OSErr error = NodeForPath(path, id)) return error;
  return RefOfExistingNode(id, ref);
}

OSErr FSRefMakePath(const FSRef& ref, std::string& path) {
  Item item;
  if (const OSErr error = FindItem(ref, item)) return error;
  path = std::move(item.path);
  return kNoErr;
}

OSErr FSMakeFSRefUnicode(const FSRef& parent, std::u16string_view name, FSRef& ref) {
  Place place;
  // FindPlace also accepts a name that nothing bears yet, as the creating calls need; it is
  // RefOfExistingNode that insists on an item.
  if (const OSErr error = FindPlace(parent, name, place)) return error;
  return RefOfExistingNode(place.id, ref);
}

OSErr FSCompareFSRefs(const FSRef& a, const FSRef& b) {
  Item first;
  Item second;
  if (const OSErr error = FindItem(a, first)) return error;
  if (const OSErr error = FindItem(b, second)) return error;
  // An inode number is unique only within its device, so both must match. Two hard links to one
  // file therefore count as the same item.
  const bool same =
      first.status.st_dev == second.status.st_dev && first.status.st_ino == second.status.st_ino;
  return same ? kNoErr : kFSRefsDifferentErr;
}

OSErr FSCreateFileUnicode(const FSRef& parent, std::u16string_view name, FSCatalogInfoBitmap which,
                          const FSCatalogInfo& info, FSRef* new_ref) {
  Place place;
  if (const OSErr error = FindPlace(parent, name, place)) return error;
  // O_EXCL makes the call fail when the name is taken, even by a dangling symbolic link, so the
  // unlink below can only concern a file made here.
  const Descriptor file(
      open(place.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
  if (!file.IsOpen()) return ErrorFromErrno();

  // A companion left from an earlier file of this name would lend the new one its data. It has to
  // go before the catalog information is set, since Finder information is kept in a companion too.
  OSErr error = RemoveCompanion(place.path);
  if (!error) error = FSSetCatalogInfo(RefOfNode(place.id), which, info);
  if (error) {
    unlink(place.path.c_str());
    return error;
  }
  if (new_ref) *new_ref = RefOfNode(place.id);
  return kNoErr;
}

OSErr FSCreateDirectoryUnicode(const FSRef& parent, std::u16string_view name, FSRef* new_ref) {
  Place place;
  if (const OSErr error = FindPlace(parent, name, place)) return error;
  if (const OSErr error = Check(mkdir(place.path.c_str(), ACCESSPERMS))) return error;
  if (new_ref) *new_ref = RefOfNode(place.id);
  return RemoveCompanion(place.path);
}

OSErr FSRenameUnicode(const FSRef& ref, std::u16string_view name) {
  Item item;
  if (const OSErr error = FindItem(ref, item)) return error;
  std::string component;
  if (const OSErr error = ComponentFromName(name, component)) return error;
  if (item.id == kRootFolderID) return kPermissionErr;
  if (IsLocked(item.status.st_mode)) return kFileLockedErr;

  const std::string new_path = JoinPath(SplitPath(item.path).folder, component);
  // Giving an item the name it already has succeeds without touching the disk.
  if (new_path == item.path) return kNoErr;
  if (const OSErr error = RenameWithoutReplacing(item.path, new_path)) return error;
  if (const OSErr error = MoveCompanion(item.path, new_path)) {
    // The item goes back to its old name, so that it is not parted from its companion. The caller
    // gets the companion's error, whatever comes of this step.
    RenameWithoutReplacing(new_path, item.path);
    return error;
  }
  RenameNode(item.id, component);
  return kNoErr;
}

OSErr FSMoveObject(const FSRef& ref, const FSRef& destination, FSRef* new_ref) {
  Item item;
  if (const OSErr error = FindItem(ref, item)) return error;
  Item folder;
  if (const OSErr error = FindFolder(destination, folder)) return error;
  if (item.id == kRootFolderID) return kPermissionErr;
  if (IsLocked(item.status.st_mode)) return kFileLockedErr;
  // A rename cannot cross file systems, and this call does not fall back on copying.
  if (item.status.st_dev != folder.status.st_dev) return kDifferentVolumeErr;
  // The slash keeps siblings apart: "/a/bc" starts with "/a/b" but not with "/a/b/", so "/a/b" may
  // be moved into it.
  const std::string within = item.path + '/';
  if (folder.path == item.path || folder.path.starts_with(within)) return kBadMoveErr;

  const std::string component = SplitPath(item.path).component;
  const std::string new_path = JoinPath(folder.path, component);
  // An item that is already in the destination stays as it is, and the caller still gets its
  // reference.
  if (new_path != item.path) {
    if (const OSErr error = RenameWithoutReplacing(item.path, new_path)) return error;
    if (const OSErr error = MoveCompanion(item.path, new_path)) {
      RenameWithoutReplacing(new_path, item.path);
      return error;
    }
    MoveNode(item.id, folder.id);
  }
  if (new_ref) *new_ref = RefOfNode(item.id);
  return kNoErr;
}

OSErr FSDeleteObject(const FSRef& ref) {
  Item item;
  if (const OSErr error = FindItem(ref, item)) return error;
  // This needs its own test, because unlink and rmdir ask for write permission on the enclosing
  // folder, not on the item.
  if (IsLocked(item.status.st_mode)) return kFileLockedErr;
  const OSErr error =
      S_ISDIR(item.status.st_mode) ? RemoveFolder(item.path) : Check(unlink(item.path.c_str()));
  // The companion goes last, so an item that could not be deleted keeps its resource fork and
  // Finder information.
  return error ? error : RemoveCompanion(item.path);
}

}  // namespace platform
