#include "platform/system/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>

#include "platform/system/Bundles.h"
#include "platform/system/Folders.h"
#include "platform/system/PosixFiles.h"
#include "platform/system/PropertyList.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

// Keeps other writers of preferences waiting, where the file system can lock at all.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_.IsOpen()) flock(folder_.Get(), LOCK_EX);
  }

 private:
  internal::Descriptor folder_;
};

OSErr FindPreferencesFolder(bool create, std::string& path) {
  FSRef folder;
  const OSErr error = FSFindFolder(kUserDomain, kPreferencesFolderType, create, folder);
  return error != kNoErr ? error : FSRefMakePath(folder, path);
}

std::string GetPreferencesPath(const std::string& folder) {
  const CFBundleRef application = CFBundleGetMainBundle();
  std::u16string name = CFBundleGetIdentifier(application);
  if (name.empty())
    name = CFBundleGetValueForInfoDictionaryKey(application, kCFBundleExecutableKey);
  std::replace(name.begin(), name.end(), u'/', u':');
  return internal::JoinPath(folder, UTF16ToUTF8(name) + ".plist");
}

}  // namespace

std::optional<std::u16string> CFPreferencesCopyAppValue(std::u16string_view key) {
  std::string folder;
  internal::PropertyList preferences;
  if (FindPreferencesFolder(false, folder) != kNoErr ||
      preferences.Read(GetPreferencesPath(folder)) != kNoErr) {
    return std::nullopt;
  }
  return preferences.GetString(UTF16ToUTF8(key));
}

OSStatus CFPreferencesSetAppValue(std::u16string_view key, std::u16string_view value) {
  std::string folder;
  if (const OSErr error = FindPreferencesFolder(true, folder)) return error;
  const FolderLock lock(folder);
  const std::string path = GetPreferencesPath(folder);
  internal::PropertyList preferences;
  // A missing or damaged file is started afresh; one that merely cannot be read now is not.
  const OSErr error = preferences.Read(path);
  if (error != kNoErr && error != kFileNotFoundErr && error != kPropertyListErr) return error;
  preferences.SetString(UTF16ToUTF8(key), value);
  return preferences.Write(path);
}

}  // namespace platform
