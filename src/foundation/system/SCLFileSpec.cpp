/*
 * Names a file or folder by an absolute path in url_ and converts between that path and the other
 * ways of naming an item. The setters bring their argument into this form. The getters and the
 * calls that change the disk derive references and names from it each time, so an item can be
 * named before it exists, and a result is only as current as the call. A slash at the end marks a
 * folder, and the root is the slash alone. An empty url_ names nothing.
 */
#include "foundation/system/SCLFileSpec.h"

#include <algorithm>
#include <filesystem>

#include "foundation/object/SCLAppServices.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Aliases.h"
#include "platform/system/ItemInfo.h"

namespace fs = std::filesystem;

using platform::FSRef;
using platform::FSSpec;
using platform::kBadNameErr;
using platform::kFileNotFoundErr;
using platform::kNoErr;
using platform::OSErr;

namespace {

constexpr std::string_view kRootURL = "/";
constexpr char kHFSSeparator = ':';

// Takes out "." and "..". Only the latter needs the disk, since it may follow an alias.
std::string AbsoluteURL(std::string_view path) {
  // A null character would end the path early in system calls that take C strings, so such a path
  // is refused as a whole.
  if (path.empty() || path.find('\0') != std::string_view::npos) return {};
  std::error_code failure;
  const fs::path absolute = fs::absolute(path, failure);
  if (failure) return {};

  fs::path result = kRootURL;
  for (const fs::path& component : absolute.relative_path()) {
    if (component == "..") {
      // Where /a/link leads to /x/y, the path /a/link/../b becomes /x/b and not /a/b. If the item
      // so far cannot be found, its last component is simply dropped. At the root, ".." stays at
      // the root.
      const fs::path real = fs::canonical(result, failure);
      result = (failure ? result : real).parent_path();
    } else if (component != "." && !component.empty()) {
      result /= component;
    }
  }
  // The loop drops a slash at the end, so it is put back here to keep the mark of a folder. The
  // root does not get a second one.
  return path.ends_with('/') ? result / "" : result;
}

// Empty for the root.
std::string ParentURL(const std::string& path) {
  // Keeps the slash: "/a/b" gives "/a/" and "/a" gives "/". The path must not end in a slash
  // itself, or it would come back unchanged, which is why callers pass GetFileSystemPath. For an
  // empty path rfind finds nothing, npos + 1 wraps to 0, and the result is empty.
  return path == kRootURL ? std::string() : path.substr(0, path.rfind('/') + 1);
}

OSErr CopyToBuffer(std::string_view text, std::span<char> buffer) {
  SCLCopyCString(text, buffer);
  // The comparison is strict because the terminating null needs a byte too: 31 characters need a
  // buffer of 32.
  return text.size() < buffer.size() ? kNoErr : platform::kBufferTooSmallErr;
}

}  // namespace

SCL_DEFINE_CLASS(SCLFileSpec);

SCLFileSpec::SCLFileSpec(const SCLFileSpec& other) : SCLObject(), url_(other.url_) {
  SCLObject::Init();
}

// Naming an item

void SCLFileSpec::SetFileSpec(const SCLFileSpec& other, bool resolve_alias) {
  url_ = other.url_;
  if (resolve_alias) ResolveAlias();
}

void SCLFileSpec::SetPOSIXPath(std::u16string_view path, bool resolve_alias) {
  SetCFURL(platform::PathFromText(path));
  if (resolve_alias) ResolveAlias();
}

void SCLFileSpec::SetCFURL(std::string_view url) { url_ = AbsoluteURL(url); }

OSErr SCLFileSpec::SetChild(const SCLFileSpec& parent, std::u16string_view name) {
  if (!parent.IsValid()) return kFileNotFoundErr;
  std::string component;
  if (const OSErr error = platform::ComponentFromName(name, component)) return error;
  // The path operator adds a separator only where one is lacking, so a parent "/a" and a parent
  // "/a/" both give "/a/b". On an error above, the old path is kept.
  url_ = fs::path(parent.url_) / component;
  return kNoErr;
}

OSErr SCLFileSpec::SetFSSpec(const FSSpec& spec) {
  const std::string_view name = spec.GetName();
  const bool marked_as_folder = name.ends_with(kHFSSeparator);
  FSSpec item = spec;
  if (marked_as_folder) item.SetName(name.substr(0, name.size() - 1));

  FSRef ref;
  // For an existing item SetFSRef finds out by itself whether it is a folder. A missing item
  // cannot be asked, so only then does the colon decide: "Docs:" yields a path that ends in
  // "Docs/".
  if (platform::FSpMakeFSRef(item, ref) == kNoErr) return SetFSRef(ref);
  std::string path;
  if (const OSErr error = platform::FSpMakePath(item, path)) return error;
  url_ = marked_as_folder ? path + '/' : path;
  return kNoErr;
}

OSErr SCLFileSpec::SetSpecialFolder(OSType folder_type, platform::VolumeRefNum volume) {
  url_.clear();
  FSRef ref;
  if (const OSErr error = platform::FSFindFolder(volume, folder_type, false, ref)) return error;
  return SetFSRef(ref);
}

OSErr SCLFileSpec::SetFSRef(const FSRef& ref) {
  url_.clear();
  if (const OSErr error = platform::FSRefMakePath(ref, url_)) return error;
  // IsFolder can be asked only now that url_ holds the new path. The root already ends in its
  // slash and would become "//".
  if (url_ != kRootURL && IsFolder()) url_ += '/';
  return kNoErr;
}

OSErr SCLFileSpec::SetAEDesc(const platform::AEDesc& descriptor) {
  url_.clear();
  platform::AEDesc coerced;
  if (const OSErr error = platform::AECoerceDesc(descriptor, platform::kTypeFSRef, coerced)) {
    return error;
  }
  return SetFSRef(platform::AEGetDescValue<FSRef>(coerced).value_or(FSRef()));
}

OSErr SCLFileSpec::SetHFSPath(std::string_view hfs_path) {
  url_.clear();
  FSSpec spec;
  const OSErr error = platform::FSMakeFSSpec(platform::kDefaultVolume, 0, hfs_path, spec);
  // When just the last item is missing, the specification is still filled in, and it is needed to
  // name a file that is yet to be created.
  if (error && error != kFileNotFoundErr) return error;
  return SetFSSpec(spec);
}

// Paths and names

std::string SCLFileSpec::GetFileSystemPath() const {
  return url_ != kRootURL && url_.ends_with('/') ? url_.substr(0, url_.size() - 1) : url_;
}

OSErr SCLFileSpec::GetPOSIXPath(SCLWString& path, bool of_item) const {
  if (!IsValid()) return platform::kNoPathErr;
  const fs::path item = GetFileSystemPath();
  path = platform::TextFromPath((of_item ? item : item.parent_path()).native());
  return kNoErr;
}

SCLWString SCLFileSpec::GetName() const {
  const std::string path = GetFileSystemPath();
  // For "/a/b" the parent "/a/" takes up three characters and leaves "b". The root has an empty
  // parent, so its name is "/".
  return platform::TextFromPath(path.substr(ParentURL(path).size()));
}

SCLWString SCLFileSpec::GetDisplayName() const {
  FSRef ref;
  std::u16string name;
  if (GetFSRef(ref) || platform::LSCopyDisplayNameForRef(ref, name)) return {};
  return name;
}

std::unique_ptr<SCLFileSpec> SCLFileSpec::GetParent() const {
  std::string url = ParentURL(GetFileSystemPath());
  if (url.empty()) return nullptr;
  // Creating by class name gives the parent the class of this object, and not always the base
  // class. Init comes before the path is stored.
  auto parent = SCLCast<SCLFileSpec>(SCLClassInfo::CreateObject(GetClassName()));
  if (!parent) return nullptr;
  parent->Init();
  parent->url_ = std::move(url);
  return parent;
}

OSErr SCLFileSpec::GetFSRef(FSRef& ref) const { return platform::FSPathMakeRef(url_, ref); }

OSErr SCLFileSpec::GetParentFSRef(FSRef& parent) const {
  return platform::FSPathMakeRef(ParentURL(GetFileSystemPath()), parent);
}

OSErr SCLFileSpec::GetFSSpecRaw(FSSpec& spec) const {
  const OSErr error = IsValid() ? platform::FSPathMakeFSSpec(url_, spec) : kFileNotFoundErr;
  // A missing item still has a usable specification, which is returned along with
  // kFileNotFoundErr. Any other error resets it to -1 for volume and parent, and
  // kFolderNotFoundErr comes out as kBadNameErr. An object without a valid path gives
  // kFileNotFoundErr too, but with the reset specification, so a caller that relies on the
  // specification must check IsValid first, as GetHFSPath does.
  if (IsValid() && (!error || error == kFileNotFoundErr)) return error;
  spec = {.volume = -1, .parent_id = static_cast<platform::NodeID>(-1)};
  return error == platform::kFolderNotFoundErr ? kBadNameErr : error;
}

OSErr SCLFileSpec::GetHFSName(SCLString& name) const {
  FSSpec spec;
  const OSErr error = GetFSSpecRaw(spec);
  name = spec.GetName();
  return error;
}

SCLString SCLFileSpec::GetHFSNameString() const {
  SCLString name;
  GetHFSName(name);
  return name;
}

OSErr SCLFileSpec::GetHFSNameCString(std::span<char> buffer) const {
  SCLString name;
  const OSErr error = GetHFSName(name);
  const OSErr copy_error = CopyToBuffer(name, buffer);
  // A short buffer outranks the lookup error here, since the name can be good even when the item
  // is missing. GetPathCString ranks them the other way round.
  return copy_error ? copy_error : error;
}

OSErr SCLFileSpec::GetHFSPath(SCLString& path, bool with_name) const {
  if (!IsValid()) return kFileNotFoundErr;
  FSSpec spec;
  const OSErr spec_error = GetFSSpecRaw(spec);
  if (spec_error && spec_error != kFileNotFoundErr) return spec_error;
  std::string text;
  if (const OSErr error = platform::FSpMakeHFSPath(spec, text)) return error;

  if (!with_name) {
    // Cuts after the last colon, so "Disk:Docs:File" becomes "Disk:Docs:".
    const size_t separator = text.rfind(kHFSSeparator);
    if (separator == std::string::npos) return kBadNameErr;
    text.resize(separator + 1);
  } else if (IsFolder()) {
    text += kHFSSeparator;
  }
  path = text;
  return kNoErr;
}

OSErr SCLFileSpec::GetPathCString(std::span<char> buffer, bool with_name) const {
  SCLString path;
  const OSErr error = GetHFSPath(path, with_name);
  const OSErr copy_error = CopyToBuffer(path, buffer);
  return error ? error : copy_error;
}

// What the item is

bool SCLFileSpec::Exists() const {
  FSRef ref;
  return GetFSRef(ref) == kNoErr;
}

bool SCLFileSpec::IsAliasFile() const {
  FSRef ref;
  return GetFSRef(ref) == kNoErr && platform::FSIsAliasFile(ref);
}

bool SCLFileSpec::IsSameFile(const SCLFileSpec* other) const {
  if (!other) return false;
  FSRef mine;
  FSRef theirs;
  if (GetFSRef(mine) == kNoErr && other->GetFSRef(theirs) == kNoErr) {
    const OSErr difference = platform::FSCompareFSRefs(mine, theirs);
    // "Different" is an answer and not a failure. Any other error, or an item that does not exist,
    // leaves the decision to the paths, which must then match exactly: "/a" and "/a/" count as
    // different.
    if (!difference || difference == platform::kFSRefsDifferentErr) return !difference;
  }
  return url_ == other->url_;
}

bool SCLFileSpec::ResolveAlias() {
  FSRef ref;
  bool was_alias = false;
  // False means that the path was left alone, be it because the item is no alias or because it
  // could not be looked up or resolved.
  if (GetFSRef(ref) || platform::FSResolveAliasFile(ref, &was_alias) || !was_alias) return false;
  return SetFSRef(ref) == kNoErr;
}

platform::CFBundleRef SCLFileSpec::CreateBundle() const {
  return IsValid() ? platform::CFBundleCreate(GetFileSystemPath()) : nullptr;
}

// Making, renaming and deleting

OSErr SCLFileSpec::MakeRoom(FSRef& parent) {
  if (const OSErr error = GetParentFSRef(parent)) return error;
  FSRef old;
  const OSErr error = platform::FSMakeFSRefUnicode(parent, GetName(), old);
  // Not finding an old item is the wanted state here. The parent has been filled in by then, and
  // the callers create the new item in it.
  if (error) return error == kFileNotFoundErr ? kNoErr : error;
  return platform::FSDeleteObject(old);
}

OSErr SCLFileSpec::CreateFile(platform::FSCatalogInfoBitmap which,
                              const platform::FSCatalogInfo& info) {
  FSRef parent;
  if (const OSErr error = MakeRoom(parent)) return error;
  return platform::FSCreateFileUnicode(parent, GetName(), which, info);
}

OSErr SCLFileSpec::CreateWithCreatorAndType(OSType creator, OSType type) {
  // The bitmap says which fields of the record count, so the others may keep their defaults.
  return CreateFile(platform::kFSCatInfoFinderInfo,
                    {.finder_info = {.type = type, .creator = creator}});
}

OSErr SCLFileSpec::SetDefaultCreatorAndType() {
  return CreateWithCreatorAndType(SCLAppServices::Get().GetApplicationCreator(),
                                  platform::kUnknownType);
}

OSErr SCLFileSpec::CreateAliasFile(const SCLFileSpec& target) {
  FSRef target_ref;
  // Looked up before anything is deleted, so a missing target leaves an existing item of this name
  // in place.
  if (const OSErr error = target.GetFSRef(target_ref)) return error;
  // Making room would delete the target.
  if (IsSameFile(&target)) return platform::kDuplicateNameErr;
  FSRef parent;
  if (const OSErr error = MakeRoom(parent)) return error;
  return platform::FSCreateAliasFile(parent, GetName(), target_ref);
}

OSErr SCLFileSpec::CreateFolder(bool create_parents) {
  FSRef parent;
  OSErr error = GetParentFSRef(parent);
  // For /a/b/c with only /a present, the lookup of /a/b fails, the recursion creates b inside /a,
  // and the lookup is repeated before c is made. The recursion ends at the first ancestor whose
  // parent exists. The root has no parent, so there the error stands.
  if (error == kFileNotFoundErr && create_parents) {
    if (const std::unique_ptr<SCLFileSpec> missing = GetParent()) {
      error = missing->CreateFolder(true);
      if (!error) error = GetParentFSRef(parent);
    }
  }
  return error ? error : platform::FSCreateDirectoryUnicode(parent, GetName());
}

OSErr SCLFileSpec::Rename(std::u16string_view name) {
  FSRef ref;
  if (const OSErr error = GetFSRef(ref)) return error;
  if (const OSErr error = platform::FSRenameUnicode(ref, name)) return error;
  // url_ still holds the old name, so it is rebuilt from the reference. Without this, later calls
  // would look for an item that is gone.
  return SetFSRef(ref);
}

OSErr SCLFileSpec::Rename(std::string_view name) {
  SCLWString text;
  if (const OSErr error = SCLConvertToUnicode(name, kSystemScriptEncoding, text)) return error;
  return Rename(text);
}

OSErr SCLFileSpec::Delete() {
  FSRef ref;
  if (const OSErr error = GetFSRef(ref)) return error;
  // The path is kept, so the object still names the place and can create an item there again.
  return platform::FSDeleteObject(ref);
}

bool SCLSetCurrentDirectory(const std::string& path) {
  std::error_code failure;
  fs::current_path(path, failure);
  return !failure;
}

bool SCLGetCurrentDirectory(std::string& path) {
  std::error_code failure;
  // On failure the caller's string is overwritten with an empty one, so the old value is lost.
  path = fs::current_path(failure);
  return !failure;
}

bool SCLPathExists(const std::string& path) {
  std::error_code failure;
  // With an error code the call does not throw. False therefore also covers a path that could not
  // be examined, for instance for lack of permission.
  return fs::exists(path, failure);
}

OSErr SCLConvertToUnicode(std::string_view text, platform::TextEncoding encoding, SCLWString& out) {
  if (encoding == kSystemScriptEncoding) encoding = platform::GetApplicationTextEncoding();
  const std::optional<std::u16string> converted =
      platform::ConvertFromTextToUnicode(encoding, text);
  // Text that does not convert leaves out as it was, so a caller can keep a default in it.
  if (!converted) return platform::kParamErr;
  out = *converted;
  return kNoErr;
}
