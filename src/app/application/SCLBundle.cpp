#include "app/application/SCLBundle.h"

#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLSystem.h"
#include "platform/system/Folders.h"
#include "platform/system/Global.h"

using namespace platform;

namespace {

CFBundleRef CreateBundleIn(const std::string& folder, const SCLWString& name) {
  std::string component;
  if (folder.empty() || ComponentFromName(name, component) != kNoErr) return nullptr;
  return CFBundleCreate(folder + "/" + component);
}

std::unique_ptr<SCLFileSpec> MakeFileSpec(const std::string& path) {
  if (path.empty()) return nullptr;
  auto file = SCLNew<SCLFileSpec>();
  file->SetCFURL(path);
  return file;
}

}  // namespace

CFBundleRef FindBundleByName(const SCLWString& name) {
  return std::u16string_view(name).ends_with(u".framework") ? FindFrameworkBundle(name)
                                                            : CFBundleGetBundleWithIdentifier(name);
}

CFBundleRef FindFrameworkBundle(const SCLWString& name) {
  const std::string own = CFBundleCopyPrivateFrameworksURL(CFBundleGetMainBundle());
  if (CFBundleRef bundle = CreateBundleIn(own, name)) return bundle;

  SCLFileSpec data_folder;
  if (data_folder.SetSpecialFolder(kApplicationSupportFolderType) != kNoErr) return nullptr;
  return CreateBundleIn(data_folder.GetFileSystemPath() + "/Frameworks", name);
}

SCLBundle::SCLBundle(const SCLFileSpec& file)
    : name_(file.GetName()), bundle_(file.CreateBundle()) {}

SCLBundle::SCLBundle(CFBundleRef bundle) : bundle_(std::move(bundle)) {
  name_ = bundle_ ? GetBundleName() : SCLWString(u"<invalid CFBundleRef>");
}

const SCLBundle& SCLBundle::GetMainBundle() {
  return platform::Global<const SCLBundle, platform::kKeptWhileLoaded, struct MainBundle>(
      [] { return SCLBundle(CFBundleGetMainBundle()); });
}

SCLWString SCLBundle::GetInfoString(std::string_view key) const {
  return CFBundleGetValueForInfoDictionaryKey(bundle_, key);
}

std::unique_ptr<SCLFileSpec> SCLBundle::GetResourceURL(const SCLWString& name,
                                                       const SCLWString& type,
                                                       const SCLWString& subfolder) const {
  return MakeFileSpec(CFBundleCopyResourceURL(bundle_, PathFromText(name), PathFromText(type),
                                              PathFromText(subfolder)));
}

std::vector<std::unique_ptr<SCLFileSpec>> SCLBundle::GetResourceURLsOfType(
    const SCLWString& type, const SCLWString& subfolder) const {
  std::vector<std::unique_ptr<SCLFileSpec>> files;
  for (const std::string& path :
       CFBundleCopyResourceURLsOfType(bundle_, PathFromText(type), PathFromText(subfolder))) {
    files.push_back(MakeFileSpec(path));
  }
  return files;
}

bool SCLBundle::Load() {
  if (IsLoaded() || CFBundleLoadExecutable(bundle_)) return true;
  bundle_.reset();
  SCLSysLogWString(SCLWString(u"Could not load bundle: ") + name_);
  return false;
}

bool SCLBundle::Unload() {
  if (!IsLoaded()) return true;
  if (bundle_.use_count() != 1) return false;
  CFBundleUnloadExecutable(bundle_);
  return true;
}
