#include "client/gen/FilePathPlus.h"

#include <algorithm>
#include <optional>

#include "client/gen/FileOperations.h"
#include "platform/system/Folders.h"
#include "platform/system/TextEncodings.h"
#include "platform/system/TextUtilities.h"
#include "tessaryui/core/generic.h"

namespace plt {
namespace {

using ostrel::ktl::gen::CError;
using ostrel::ktl::gen::ThrowIfError;
using platform::OSErr;

namespace errors = ostrel::ktl::gen;

constexpr char16_t kSeparator = u':';
constexpr uint32_t kNewFolderRights = 0x00030707;
constexpr size_t kMaxLocalNameLength = platform::FSSpec::kMaxNameLength;

bool IsMissing(OSErr error) { return error == platform::kFileNotFoundErr; }

// The item, when it exists; nothing when it is missing. Another error is thrown.
std::optional<platform::FSRef> Find(const CFilePathPlus& path) {
  platform::FSRef item;
  const OSErr error = path.FSRefFromFileSpecPlus(item);
  if (IsMissing(error)) return std::nullopt;
  ThrowIfError(error);
  return item;
}

bool IsFolder(const platform::FSRef& item) {
  bool is_folder = false;
  ThrowIfError(platform::GetNodeInfo(item, nullptr, &is_folder));
  return is_folder;
}

// Calls `visit` with each level's reference, from the item up to the root of its volume.
template <class Visit>
void WalkUp(platform::FSRef current, Visit&& visit) {
  for (;;) {
    platform::FSRef parent;
    const bool is_last = visit(current, parent);
    if (is_last) return;
    current = parent;
  }
}

}  // namespace

CFilePathPlus::CFilePathPlus(const platform::FSRef& ref, std::u16string_view name) : ref_(ref) {
  SetName(name);
}

void CFilePathPlus::SetName(std::u16string_view name) {
  if (name.size() > platform::kMaxNameLength) throw CError(platform::kParamErr);
  name_ = {};
  name_.length = static_cast<uint16_t>(name.size());
  std::copy(name.begin(), name.end(), name_.unicode);
}

OSErr CFilePathPlus::FSRefFromFileSpecPlus(platform::FSRef& item) const {
  if (name_.length == 0) {
    // Answers only whether the reference still names something.
    if (const OSErr error = platform::GetNodeInfo(ref_, nullptr, nullptr)) return error;
    item = ref_;
    return platform::kNoErr;
  }
  return platform::FSMakeFSRefUnicode(ref_, name_.View(), item);
}

void CFilePathPlus::Normalize() {
  if (name_.length == 0) return;
  if (const std::optional<platform::FSRef> item = Find(*this)) {
    ref_ = *item;
    name_ = {};
  }
}

platform::FSRef CFilePathPlus::Resolve() const {
  platform::FSRef item;
  ThrowIfError(FSRefFromFileSpecPlus(item));
  return item;
}

bool CFilePathPlus::Exists() const { return Find(*this).has_value(); }

bool CFilePathPlus::IsAValidFolder() const {
  const std::optional<platform::FSRef> item = Find(*this);
  return item && IsFolder(*item);
}

void CFilePathPlus::CheckIsFile() const {
  const std::optional<platform::FSRef> item = Find(*this);
  if (!item) throw CError(errors::kErrorMissing);
  if (IsFolder(*item)) throw CError(errors::kErrorNotAFile);
}

bool CFilePathPlus::IsSamePath(const CFilePathPlus& other) const {
  CFilePathPlus first = *this;
  CFilePathPlus second = other;
  first.Normalize();
  second.Normalize();
  if (platform::FSCompareFSRefs(first.ref_, second.ref_) != platform::kNoErr) return false;
  if (first.name_.length == 0 && second.name_.length == 0) return true;
  return platform::FastUnicodeCompare(first.name_.View(), second.name_.View()) == 0;
}

OSErr CFilePathPlus::CreateFolder() {
  if (const std::optional<platform::FSRef> item = Find(*this)) {
    if (IsFolder(*item)) return platform::kNoErr;
    throw CError(errors::kErrorNotAFolder);
  }
  platform::FSRef folder;
  OSErr error = platform::FSCreateDirectoryUnicode(ref_, name_.View(), &folder);
  if (error == platform::kDuplicateNameErr) {
    error = platform::FSMakeFSRefUnicode(ref_, name_.View(), folder);
  }
  ThrowIfError(error);
  ref_ = folder;
  name_ = {};

  uint32_t rights = 0;
  if (const OSErr access_error = platform::FSGetDirAccess(folder, rights)) return access_error;
  return platform::FSSetDirAccess(folder, rights | kNewFolderRights);
}

bool CFilePathPlus::DeleteFolder(bool clear_read_only) {
  const std::optional<platform::FSRef> folder = Find(*this);
  if (!folder) return false;
  if (!IsFolder(*folder)) throw CError(errors::kErrorNotAFolder);
  std::vector<CFilePathPlus> items;
  GetFolderContents(items);
  for (CFilePathPlus& item : items) {
    if (item.IsAValidFolder()) {
      item.DeleteFolder(clear_read_only);
    } else {
      item.DeleteFile(clear_read_only);
    }
  }
  ThrowIfError(platform::FSDeleteObject(*folder));
  return true;
}

void CFilePathPlus::DeleteFile(bool clear_read_only) {
  const std::optional<platform::FSRef> file = Find(*this);
  if (!file) return;
  if (IsFolder(*file)) throw CError(errors::kErrorNotAFile);
  if (clear_read_only) SetFileReadOnly(false);
  ThrowIfError(platform::FSDeleteObject(*file));
}

void CFilePathPlus::SetFileReadOnly(bool read_only) {
  CheckIsFile();
  errors::SetLocked(Resolve(), read_only);
}

void CFilePathPlus::GetFolderContents(std::vector<CFilePathPlus>& items) const {
  items.clear();
  const std::optional<platform::FSRef> folder = Find(*this);
  if (!folder) throw CError(errors::kErrorMissing);
  if (!IsFolder(*folder)) throw CError(errors::kErrorNotAFolder);

  for (const platform::FSCatalogEntry& entry : errors::ListFolderItems(*folder)) {
    items.emplace_back(*folder, entry.name);
  }
}

void CFilePathPlus::AppendPath(std::u16string_view relative_path) {
  if (relative_path.empty()) return;
  if (Exists() && !IsAValidFolder()) throw CError(errors::kErrorNotAFolder);
  while (!relative_path.empty()) {
    const size_t end = std::min(relative_path.find(kSeparator), relative_path.size());
    const std::u16string_view component = relative_path.substr(0, end);
    relative_path.remove_prefix(std::min(end + 1, relative_path.size()));

    if (!Exists()) CreateFolder();
    if (component.empty() || component.size() > platform::kMaxNameLength) {
      throw CError(errors::kErrorBadComponent);
    }
    ref_ = Resolve();
    SetName(component);
  }
}

void CFilePathPlus::AppendUniqueFileToFolder(std::u16string_view file_name) {
  if (!Exists()) {
    CreateFolder();
  } else if (!IsAValidFolder()) {
    throw CError(errors::kErrorNotAFolder);
  }
  if (file_name.size() > platform::kMaxNameLength) throw CError(platform::kParamErr);

  const platform::FSRef folder = Resolve();
  std::u16string base(file_name);
  std::u16string candidate = base;
  for (int counter = 1;; ++counter) {
    platform::FSRef taken;
    const OSErr error = platform::FSMakeFSRefUnicode(folder, candidate, taken);
    if (IsMissing(error)) break;
    ThrowIfError(error);
    const std::string digits = std::to_string(counter);
    // Once cut, the name stays cut for the higher numbers.
    if (base.size() + digits.size() > platform::kMaxNameLength) {
      base.resize(platform::kMaxNameLength - digits.size());
    }
    candidate = base + std::u16string(digits.begin(), digits.end());
  }
  ref_ = folder;
  SetName(candidate);
}

std::u16string CFilePathPlus::GetUTF16Path() const {
  std::u16string path(name_.View());
  bool is_first = true;
  WalkUp(ref_, [&](const platform::FSRef& current, platform::FSRef& parent) {
    std::u16string name;
    const OSErr error = platform::FSGetCatalogInfo(current, platform::kFSCatInfoNone, nullptr,
                                                   &name, nullptr, &parent);
    // Beyond the root of the volume.
    if (error == platform::kBadFSRefErr || error == platform::kNoSuchVolumeErr) return true;
    ThrowIfError(error);
    path = is_first && name_.length == 0 ? name : name + kSeparator + path;
    is_first = false;
    return false;
  });
  if (IsAValidFolder() && !path.ends_with(kSeparator)) path += kSeparator;
  return path;
}

std::string CFilePathPlus::GetLocalEncodedPath(bool treat_as_file) {
  bool is_made_file = false;
  if (!Exists()) {
    if (treat_as_file) {
      ThrowIfError(platform::FSCreateFileUnicode(ref_, name_.View()));
      is_made_file = true;
    } else {
      CreateFolder();
    }
  }
  std::string path;
  try {
    bool is_item = true;
    WalkUp(Resolve(), [&](const platform::FSRef& current, platform::FSRef& parent) {
      platform::FSCatalogInfo info;
      platform::FSSpec spec;
      ThrowIfError(platform::FSGetCatalogInfo(current, platform::kFSCatInfoParentDirID, &info,
                                              nullptr, &spec, &parent));
      const bool has_separator = !(is_item && treat_as_file);
      path = std::string(spec.GetName()) + (has_separator ? ":" : "") + path;
      is_item = false;
      return info.parent_id == platform::kRootParentID;
    });
  } catch (...) {
    // The file was made only to be named.
    if (is_made_file) DeleteFile(/*clear_read_only=*/false);
    throw;
  }
  if (is_made_file) DeleteFile(/*clear_read_only=*/false);
  return path;
}

bool CFilePathPlus::GetRelativePath(const CFilePathPlus& child, std::u16string& rest) const {
  if (!IsAValidFolder()) return false;
  std::u16string folder = GetUTF16Path();
  if (!folder.ends_with(kSeparator)) folder += kSeparator;
  const std::u16string path = child.GetUTF16Path();
  if (!path.starts_with(folder)) return false;
  rest = path.substr(folder.size());
  return true;
}

void CFilePathPlus::GetFileSpec(platform::FSSpec& spec) const {
  int32_t error = 0;
  try {
    error = FileUtilitiesPlus::FileSpecFromFileSpecPlusPrivate(*this, spec);
  } catch (const CError& failure) {
    error = failure.GetErrNo();
  } catch (...) {
    error = platform::kFileNotFoundErr;
  }
  if (error) throw CError(error);
}

void CFilePathPlus::CopyFile(CFilePathPlus& destination) const {
  CheckIsFile();
  const platform::FSRef source = Resolve();
  if (const std::optional<platform::FSRef> old = Find(destination)) {
    if (IsFolder(*old)) throw CError(errors::kErrorNotAFile);
    // Named by its folder, where the copy takes the name.
    if (destination.name_.length == 0) {
      std::u16string name;
      platform::FSRef folder;
      ThrowIfError(platform::FSGetCatalogInfo(*old, platform::kFSCatInfoNone, nullptr, &name,
                                              nullptr, &folder));
      destination = CFilePathPlus(folder, name);
    }
  }
  ostrel::ktl::gen::CopyFileOver(source, destination.ref_, destination.name_.View());
}

int32_t FileUtilitiesPlus::FileSpecFromFileSpecPlusPrivate(const CFilePathPlus& path,
                                                           platform::FSSpec& spec) {
  platform::FSRef item;
  const OSErr error = path.FSRefFromFileSpecPlus(item);
  if (error == platform::kNoErr) {
    ThrowIfError(
        platform::FSGetCatalogInfo(item, platform::kFSCatInfoNone, nullptr, nullptr, &spec));
    return 0;
  }
  if (!IsMissing(error) || path.GetName().empty()) throw CError(error);

  platform::FSCatalogInfo folder;
  platform::FSSpec folder_spec;
  ThrowIfError(platform::FSGetCatalogInfo(path.GetRef(), platform::kFSCatInfoNodeID, &folder,
                                          nullptr, &folder_spec));
  const std::optional<std::string> name =
      platform::ConvertFromUnicodeToText(platform::kTextEncodingMacRoman, path.GetName());
  if (!name || name->empty() || name->size() > kMaxLocalNameLength) {
    return errors::kErrorBadLocalName;
  }
  spec = folder_spec;
  spec.parent_id = folder.node_id;
  spec.SetName(*name);
  return 0;
}

}  // namespace plt
