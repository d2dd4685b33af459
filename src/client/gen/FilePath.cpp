#include "client/gen/FilePath.h"

#include "client/gen/FileOperations.h"
#include "platform/system/Aliases.h"
#include "platform/system/Folders.h"
#include "platform/system/Global.h"

namespace ostrel::ktl::gen {
namespace {

using platform::OSErr;

// Owner and group may search, read and write a new folder; everyone else may search and read it.
constexpr uint32_t kNewFolderRights = 0x00030707;
constexpr std::u16string_view kCompanyFolder = u"Ostrel";

bool IsNotFound(int32_t error) {
  return error == kGenErrorNotFound || error == platform::kFileNotFoundErr;
}

// The name after the last delimiter, one delimiter at the very end not counted.
template <class Text>
Text LastName(Text path, typename Text::value_type delimiter) {
  if (!path.empty() && path.back() == delimiter) path.pop_back();
  const size_t last = path.rfind(delimiter);
  return last == Text::npos ? path : path.substr(last + 1);
}

CFilePath PathOfRef(const platform::FSRef& ref) {
  std::string path;
  ThrowIfError(platform::FSRefMakePath(ref, path));
  return CFilePath(platform::TextFromPath(path));
}

// Whether the item lies somewhere within its volume's trash.
bool IsInTrash(const platform::FSRef& item) {
  platform::FSCatalogInfo info;
  ThrowIfError(platform::FSGetCatalogInfo(item, platform::kFSCatInfoVolume, &info));
  platform::FSRef trash;
  platform::NodeID trash_id = 0;
  if (platform::FSFindFolder(info.volume, platform::kTrashFolderType, false, trash) ||
      platform::GetNodeInfo(trash, &trash_id, nullptr)) {
    return false;
  }
  for (platform::FSRef current = item;;) {
    platform::FSRef parent;
    ThrowIfError(platform::FSGetCatalogInfo(current, platform::kFSCatInfoParentDirID, &info,
                                            nullptr, nullptr, &parent));
    if (info.parent_id == trash_id) return true;
    if (info.parent_id == platform::kRootFolderID || info.parent_id == 0) return false;
    current = parent;
  }
}

}  // namespace

CFilePath::CFilePath() : FileSpecPlus(u"") { EnableThrowing(); }

CFilePath::CFilePath(const char16_t* path) : FileSpecPlus(path ? path : u"") { EnableThrowing(); }

CFilePath::CFilePath(const std::u16string& path) : FileSpecPlus(path.c_str()) { EnableThrowing(); }

CFilePath::CFilePath(const platform::FSSpec& spec) : FileSpecPlus(spec) { EnableThrowing(); }

CFilePath::CFilePath(const FileSpecPlus<char16_t>& spec) : FileSpecPlus(spec) { EnableThrowing(); }

CFilePath::CFilePath(const CFilePath& other) : FileSpecPlus(other.GetHandle(), other.OwnsHandle()) {
  EnableThrowing();
}

CFilePath::CFilePath(DefaultPaths folder) : CFilePath() {
  struct Place {
    platform::VolumeRefNum volume;
    OSType type;
    bool is_made;
  };
  Place place;
  switch (folder) {
    case kDownloadFolder:
      place = {platform::kOnAppropriateDisk, platform::kDesktopFolderType, false};
      break;
    case kPreferencesFolder:
      place = {platform::kOnAppropriateDisk, platform::kPreferencesFolderType, true};
      break;
    case kApplicationFolder:
      place = {platform::kOnAppropriateDisk, platform::kApplicationSupportFolderType, true};
      break;
    case kApplicationDataFolder:
      place = {platform::kUserDomain, platform::kApplicationSupportFolderType, true};
      break;
    default:
      throw CError(kErrorUnknownFolder);
  }
  platform::FSRef ref;
  ThrowIfError(platform::FSFindFolder(place.volume, place.type, place.is_made, ref));
  *this = PathOfRef(ref);
  if (!place.is_made) return;
  AppendPath(String<char16_t>(kCompanyFolder), /*make_unique=*/false);
  CreateFolder();
}

// Whatever the other holds is this one's already when both hold the same specification.
CFilePath& CFilePath::operator=(const CFilePath& other) {
  if (other.GetHandle() == GetHandle()) return *this;
  Replace(other.GetHandle(), other.OwnsHandle());
  EnableThrowing();
  return *this;
}

CFilePath::~CFilePath() = default;

CFilePath CFilePath::GetDownloadFolder() { return CFilePath(kDownloadFolder); }
CFilePath CFilePath::GetPreferencesFolder() { return CFilePath(kPreferencesFolder); }
CFilePath CFilePath::GetApplicationFolder() { return CFilePath(kApplicationFolder); }
CFilePath CFilePath::GetApplicationDataFolder() { return CFilePath(kApplicationDataFolder); }

// Only its text is kept, since a specification must not outlive the core.
CFilePath CFilePath::GetDefaultWebLogFolder() {
  const std::u16string& path =
      platform::Global<std::u16string, platform::kKeptWhileLoaded, struct WebLogFolder>([] {
        CFilePath folder(kApplicationFolder);
        folder.AppendPath(String<char16_t>(u"Web"), false);
        folder.AppendPath(String<char16_t>(u"ostrelweblog"), false);
        return folder.Text();
      });
  return CFilePath(path);
}

void CFilePath::EnableThrowing() { SetCanThrow(true); }

std::u16string CFilePath::Text() const { return std::u16string(GetFullName().View()); }

platform::FSRef CFilePath::Ref() const {
  const platform::FSRef ref = GetFSRef();
  if (const int32_t error = GetErrNo()) throw CError(error);
  return ref;
}

void CFilePath::AppendPath(const String<char16_t>& name, bool make_unique) {
  const char16_t delimiter = GetDelimiter();
  const std::u16string path = Text();
  std::u16string leaf(name.View());
  const auto join = [&] {
    const bool path_has_it = !path.empty() && path.back() == delimiter;
    const bool leaf_has_it = !leaf.empty() && leaf.front() == delimiter;
    if (path_has_it && leaf_has_it) return path + leaf.substr(1);
    if (!path_has_it && !leaf_has_it) return path + delimiter + leaf;
    return path + leaf;
  };
  std::u16string joined = join();
  while (make_unique && CFilePath(joined).Exists()) {
    leaf += u'~';
    joined = join();
  }
  SetFullName(String<char16_t>(joined));
}

bool CFilePath::Exists() const {
  try {
    GetFSRef();
    if (GetErrNo() == 0) return true;
  } catch (...) {
  }
  try {
    ClearErrNo();
  } catch (...) {
  }
  return false;
}

bool CFilePath::IsFolder() const {
  platform::FSRef ref;
  int32_t error = 0;
  try {
    ref = GetFSRef();
    error = GetErrNo();
  } catch (const CError& failure) {
    error = failure.GetErrNo();
  }
  // Left set, "not found" would answer the next Exists too, whatever is there by then.
  if (IsNotFound(error)) {
    ClearErrNo();
    return false;
  }
  if (error) throw CError(error);
  bool is_folder = false;
  ThrowIfError(platform::GetNodeInfo(ref, nullptr, &is_folder));
  return is_folder;
}

bool CFilePath::Delete(bool clear_read_only) {
  if (!Exists()) return false;
  if (IsFolder()) {
    DeleteFolder(clear_read_only);
  } else {
    DeleteFile(clear_read_only);
  }
  return true;
}

void CFilePath::DeleteFile(bool clear_read_only) {
  if (clear_read_only) SetFileReadOnly(false);
  ThrowIfError(platform::FSDeleteObject(Ref()));
}

void CFilePath::DeleteFolder(bool clear_read_only) {
  for (CFilePath& item : GetFolderContents()) item.Delete(clear_read_only);
  ThrowIfError(platform::FSDeleteObject(Ref()));
}

void CFilePath::CheckIsFile(int32_t missing_error) const {
  if (!Exists()) throw CError(missing_error);
  if (IsFolder()) throw CError(kErrorNotAFile);
}

void CFilePath::SetFileReadOnly(bool read_only) {
  CheckIsFile(kErrorMissing);
  SetLocked(Ref(), read_only);
}

std::u16string CFilePath::CreationParent() const {
  const char16_t delimiter = GetDelimiter();
  std::u16string path = Text();
  while (!path.empty() && path.back() == delimiter) path.pop_back();
  const size_t last = path.rfind(delimiter);
  if (last == std::u16string::npos || last == 0) return {};
  return path.substr(0, last);
}

void CFilePath::CreateFolder() {
  if (Exists()) {
    if (IsFolder()) return;
    throw CError(kErrorNotAFolder);
  }
  const std::u16string parent_path = CreationParent();
  if (parent_path.empty()) throw CError(kErrorNoParent);
  CFilePath parent(parent_path);
  parent.CreateFolder();

  const platform::FSRef parent_ref = parent.Ref();
  const std::u16string name(GetName().View());
  platform::FSRef folder;
  OSErr error = platform::FSCreateDirectoryUnicode(parent_ref, name, &folder);
  if (error == platform::kDuplicateNameErr) {
    error = platform::FSMakeFSRefUnicode(parent_ref, name, folder);
  }
  ThrowIfError(error);
  uint32_t rights = 0;
  ThrowIfError(platform::FSGetDirAccess(folder, rights));
  ThrowIfError(platform::FSSetDirAccess(folder, rights | kNewFolderRights));
}

platform::FSRef CFilePath::MakeParentFolder() const {
  const std::u16string parent_path = CreationParent();
  if (parent_path.empty()) throw CError(kErrorNoParent);
  try {
    CFilePath parent(parent_path);
    parent.CreateFolder();
    return parent.Ref();
  } catch (const CError&) {
    throw CError(kErrorCannotCreateFile);
  }
}

void CFilePath::CreateFile() {
  if (Exists()) return;
  const platform::FSRef parent = MakeParentFolder();
  const OSErr error = platform::FSCreateFileUnicode(parent, GetName().View());
  if (error != platform::kNoErr && error != platform::kDuplicateNameErr) {
    throw CError(kErrorCannotCreateFile);
  }
}

std::vector<CFilePath> CFilePath::GetFolderContents() const {
  if (!Exists()) throw CError(kErrorMissing);
  if (!IsFolder()) throw CError(kErrorNotAFolder);
  if (Text().empty()) throw CError(kErrorEmptyPath);

  std::vector<CFilePath> items;
  for (const platform::FSCatalogEntry& entry : ListFolderItems(Ref())) {
    platform::FSSpec spec;
    const OSErr error =
        platform::FSGetCatalogInfo(entry.ref, platform::kFSCatInfoNone, nullptr, nullptr, &spec);
    if (error == platform::kFileNotFoundErr) continue;  // It has gone meanwhile.
    ThrowIfError(error);
    items.emplace_back(spec);
  }
  return items;
}

bool CFilePath::GetRelativePath(const CFilePath& child, String<char16_t>& rest) const {
  if (!IsFolder()) return false;
  const char16_t delimiter = GetDelimiter();
  const std::u16string folder = Text();
  const std::u16string path = child.Text();
  if (!path.starts_with(folder)) return false;
  // "/a/bc" lies beside "/a/b", not within it.
  const bool ends_at_delimiter = folder.ends_with(delimiter) || path.size() == folder.size() ||
                                 path[folder.size()] == delimiter;
  if (!ends_at_delimiter) return false;
  rest.Assign(path.substr(folder.size()).c_str());
  return true;
}

CFilePath CFilePath::Parent() const {
  const std::string path = ConvertToUTF8();
  if (const int32_t error = GetErrNo()) throw CError(error);
  const char delimiter = GetDelimiterChar();
  size_t end = path.size();
  if (end > 0 && path[end - 1] == delimiter) --end;
  const size_t last = end == 0 ? std::string::npos : path.rfind(delimiter, end - 1);
  if (last == std::string::npos) return CFilePath();
  return CFilePath(platform::TextFromPath(path.substr(0, last + 1)));
}

String<char16_t> CFilePath::GetName() const {
  return String<char16_t>(LastName(Text(), GetDelimiter()));
}

void CFilePath::CopyFile(CFilePath& destination) const {
  if (!Exists()) throw CError(kErrorMissing);
  if (IsFolder() || destination.IsFolder()) throw CError(kErrorNotAFile);
  const platform::FSRef folder = destination.MakeParentFolder();
  try {
    CopyFileOver(Ref(), folder, destination.GetName().View());
  } catch (const CError& failure) {
    // No file can have that name.
    const int32_t error = failure.GetErrNo();
    if (error == platform::kBadNameErr || error == platform::kNameTooLongErr) {
      throw CError(kErrorCannotCreateFile);
    }
    throw;
  }
}

void CFilePath::ResolveAlias() {
  if (!Exists()) throw CError(kErrorMissing);
  platform::FSRef target = Ref();
  ThrowIfError(platform::FSResolveAliasFile(target));
  if (IsInTrash(target)) throw CError(kErrorInTrash);
  *this = PathOfRef(target);
}

void CFilePath::CreateAlias(const CFilePath& alias) const {
  const platform::FSRef target = Ref();
  ThrowIfError(platform::FSCreateAliasFile(alias.Parent().Ref(), alias.GetName().View(), target));
}

}  // namespace ostrel::ktl::gen
