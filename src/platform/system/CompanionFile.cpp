#include "platform/system/CompanionFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/system/BigEndian.h"
#include "platform/system/PosixFiles.h"

namespace platform::internal {
namespace {

constexpr OSType kSignature = FourCC("TsCo");
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 32;

// FNV-1a. It is part of stored names, so it may never change.
uint64_t StableHash(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
  return hash;
}

// Leaves `file` closed when there is no companion.
OSErr OpenCompanion(const std::string& item_path, Descriptor& file, CompanionHeader& header) {
  header = {};
  struct stat status;
  const OSErr error =
      OpenRegularFile(CompanionPath(item_path), O_RDONLY | O_NOFOLLOW, file, status);
  if (error == kFileNotFoundErr) return kNoErr;
  if (error) return error == kNotAFileErr ? kIOErr : error;

  std::array<uint8_t, kHeaderSize> bytes;
  size_t count = 0;
  if (ReadAt(file, 0, bytes, count)) return kIOErr;
  BigEndianReader reader(bytes);
  if (reader.Read<OSType>() != kSignature || reader.Read<uint16_t>() != kVersion) return kIOErr;
  const CompanionHeader stored = {
      .finder_info = {reader.Read<OSType>(), reader.Read<OSType>(), reader.Read<uint16_t>()},
      .create_date = {reader.Read<uint16_t>(), reader.Read<uint32_t>(), reader.Read<uint16_t>()},
      .comment_size = reader.Read<uint32_t>(),
      .resource_size = reader.Read<uint32_t>()};
  const size_t size = kHeaderSize + stored.comment_size + stored.resource_size;
  if (size != static_cast<size_t>(status.st_size) || size > kHeaderSize + kMaxResourceForkSize) {
    return kIOErr;
  }
  header = stored;
  return kNoErr;
}

std::vector<uint8_t> Encode(const Companion& companion) {
  std::vector<uint8_t> bytes;
  AppendBigEndian(bytes, kSignature, 4);
  AppendBigEndian(bytes, kVersion, 2);
  AppendBigEndian(bytes, companion.finder_info.type, 4);
  AppendBigEndian(bytes, companion.finder_info.creator, 4);
  AppendBigEndian(bytes, companion.finder_info.flags, 2);
  AppendBigEndian(bytes, companion.create_date.high_seconds, 2);
  AppendBigEndian(bytes, companion.create_date.low_seconds, 4);
  AppendBigEndian(bytes, companion.create_date.fraction, 2);
  AppendBigEndian(bytes, companion.comment.size(), 4);
  AppendBigEndian(bytes, companion.resource_fork.size(), 4);
  bytes.insert(bytes.end(), companion.comment.begin(), companion.comment.end());
  bytes.insert(bytes.end(), companion.resource_fork.begin(), companion.resource_fork.end());
  return bytes;
}

}  // namespace

std::string CompanionPath(const std::string& item_path) {
  const SplitPath split(item_path);
  const std::string prefix(kHiddenPrefix);
  std::string name = prefix + "of." + split.component;
  if (name.size() > NAME_MAX) name = prefix + "hash." + std::to_string(StableHash(split.component));
  return JoinPath(split.folder, name);
}

OSErr ReadCompanionHeader(const std::string& item_path, CompanionHeader& header) {
  Descriptor file;
  return OpenCompanion(item_path, file, header);
}

OSErr ReadCompanion(const std::string& item_path, Companion& companion) {
  companion = {};
  Descriptor file;
  CompanionHeader header;
  const OSErr error = OpenCompanion(item_path, file, header);
  if (error || !file.IsOpen()) return error;

  std::vector<uint8_t> comment(header.comment_size);
  std::vector<uint8_t> fork(header.resource_size);
  size_t count = 0;
  if (ReadAt(file, kHeaderSize, comment, count) ||
      ReadAt(file, static_cast<int64_t>(kHeaderSize + comment.size()), fork, count)) {
    return kIOErr;
  }
  companion = {header.finder_info, header.create_date, std::string(comment.begin(), comment.end()),
               std::move(fork)};
  return kNoErr;
}

OSErr ChangeCompanion(const Item& item, const std::function<void(Companion&)>& change) {
  Companion companion;
  if (const OSErr error = ReadCompanion(item.path, companion)) return error;
  const bool was_empty = companion == Companion();
  change(companion);
  if (companion == Companion() && was_empty) return kNoErr;
  return ReplaceCompanion(item, companion);
}

OSErr ReplaceCompanion(const Item& item, const Companion& companion) {
  if (companion == Companion()) return RemoveCompanion(item.path);
  if (companion.comment.size() + companion.resource_fork.size() > kMaxResourceForkSize) {
    return kDiskFullErr;
  }

  // The companion is as private as its item.
  struct stat model = item.status;
  model.st_mode &= S_ISLNK(model.st_mode) ? S_IRGRP | S_IROTH : DEFFILEMODE;
  model.st_mode |= S_IRUSR | S_IWUSR;
  return WriteAtomically(CompanionPath(item.path), Encode(companion), &model);
}

OSErr RemoveCompanion(const std::string& item_path) {
  if (unlink(CompanionPath(item_path).c_str()) == 0 || errno == ENOENT) return kNoErr;
  return ErrorFromErrno();
}

OSErr MoveCompanion(const std::string& old_item_path, const std::string& new_item_path) {
  const std::string from = CompanionPath(old_item_path);
  const std::string to = CompanionPath(new_item_path);
  if (rename(from.c_str(), to.c_str()) == 0) return kNoErr;
  return errno == ENOENT ? RemoveCompanion(new_item_path) : ErrorFromErrno();
}

}  // namespace platform::internal
