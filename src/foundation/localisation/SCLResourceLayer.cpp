/*
 * Gives access to the localised resources of a bundle: files, images, strings and values from its
 * information dictionary. ForBundle keeps one layer for each bundle by searching the list of known
 * layers, and building a layer loads its ZString files. A second list acts as a stack of active
 * layers, changed by Push and Pop, and FindImageInAnyLayer searches it from the newest down. Both
 * lists hold plain pointers, which the destructor removes.
 */
#include "foundation/localisation/SCLResourceLayer.h"

#include <algorithm>
#include <iterator>

#include "foundation/localisation/SCLZStringDict.h"
#include "platform/system/Global.h"

namespace {

// Kept for ever, since a global may own a layer. It gives its memory back once the last layer is
// gone, so nothing of it is left when the library is unloaded.
struct KnownLayers {
  std::vector<SCLResourceLayer*> all;
  // In the order of pushing, the newest last. A layer pushed twice stands here twice.
  std::vector<SCLResourceLayer*> active;
};

KnownLayers& Layers() { return platform::Global<KnownLayers, platform::kKeptForEver>(); }

template <class File>
std::unique_ptr<File> FileAt(const std::string& path) {
  // The bundle functions report a missing resource as an empty path, which becomes null here.
  if (path.empty()) return nullptr;
  auto file = SCLNew<File>();
  file->SetCFURL(path);
  return file;
}

// "photo" becomes "photo.png", while "photo.png" stays as it is.
SCLWString WithExtension(const SCLWString& name, const char16_t* extension) {
  return name.Find(extension, kFindBackward) == kTextNotFound ? name + extension : name;
}

}  // namespace

SCLLocalizationInfo SCLGetPreferredLocalization(const platform::CFBundleRef& bundle) {
  const std::vector<std::string> preferred = platform::CFBundleCopyPreferredLocalizationsFromArray(
      platform::CFBundleCopyBundleLocalizations(bundle));
  if (preferred.empty()) return {};

  SCLWString name = SCLWString::FromUTF8(preferred.front());
  platform::LocaleCodes codes = platform::LocaleStringToLangAndRegionCodes(preferred.front());
  // A localisation may be named by its language, as "French", rather than by a code such as "fr".
  // Then the locale is looked up by that name, and replaces it if one is found.
  if (codes.language == platform::kUnknownLocaleCode) {
    const std::string locale = platform::FindLocaleByLanguageName(name);
    if (!locale.empty()) name.AssignUTF8(locale);
    codes = platform::LocaleStringToLangAndRegionCodes(locale);
  }
  return {name, codes.language, codes.region};
}

SCLResourceLayer::SCLResourceLayer(platform::CFBundleRef bundle) : bundle_(std::move(bundle)) {
  // A layer without a bundle loads nothing and is not listed, so it cannot be found or shared
  // later.
  if (!bundle_) return;
  // Loading comes before listing. If it threw, the destructor would not run, and an entry made
  // earlier would be left pointing at a destroyed object.
  LoadZStrings();
  Layers().all.push_back(this);
}

SCLResourceLayer::~SCLResourceLayer() {
  std::erase(Layers().all, this);
  // This takes out every push of the layer, so one destroyed while active leaves no pointer
  // behind.
  std::erase(Layers().active, this);
  if (Layers().all.empty()) Layers() = {};
}

// Sharing the layer also means that the bundle's ZString files are not loaded again while it
// lives.
SCLResourceLayer::Ref SCLResourceLayer::ForBundle(const platform::CFBundleRef& bundle) {
  for (SCLResourceLayer* layer : Layers().all) {
    if (layer->bundle_ == bundle) return layer->AddRef();
  }
  return (new SCLResourceLayer(bundle))->AddRef();
}

SCLResourceLayer::Ref SCLResourceLayer::ForFileSpec(const SCLFileSpec& file) {
  const platform::CFBundleRef bundle = file.CreateBundle();
  return bundle ? ForBundle(bundle) : nullptr;
}

std::span<SCLResourceLayer* const> SCLResourceLayer::GetAllLayers() { return Layers().all; }

std::unique_ptr<SCLFileAcc> SCLResourceLayer::FindImageInAnyLayer(const SCLWString& name) {
  // The layer pushed last wins: if A and then B are pushed and both have the image, B's is given.
  for (auto layer = Layers().active.rbegin(); layer != Layers().active.rend(); ++layer) {
    if (auto image = (*layer)->FindImage(name)) return image;
  }
  return nullptr;
}

SCLLocalizationInfo SCLResourceLayer::GetPreferredLocalization() const {
  return SCLGetPreferredLocalization(bundle_);
}

// Null when the bundle has no such resource.
std::unique_ptr<SCLFileAcc> SCLResourceLayer::CopyResourceURL(const SCLWString& name,
                                                              const SCLWString& type,
                                                              const SCLWString& subfolder) const {
  return FileAt<SCLFileAcc>(platform::CFBundleCopyResourceURL(bundle_, name.ToUTF8(), type.ToUTF8(),
                                                              subfolder.ToUTF8(), localization_));
}

std::vector<std::unique_ptr<SCLFileSpec>> SCLResourceLayer::CopyResourceURLsOfType(
    const SCLWString& type, const SCLWString& subfolder) const {
  std::vector<std::unique_ptr<SCLFileSpec>> files;
  for (const std::string& path : platform::CFBundleCopyResourceURLsOfType(
           bundle_, type.ToUTF8(), subfolder.ToUTF8(), localization_)) {
    files.push_back(FileAt<SCLFileSpec>(path));
  }
  return files;
}

std::unique_ptr<SCLFileAcc> SCLResourceLayer::CopyTextResource(const SCLWString& name) const {
  return CopyResourceURL(WithExtension(name, u".txt"));
}

std::unique_ptr<SCLFileAcc> SCLResourceLayer::FindImage(const SCLWString& name) {
  // The folder is listed once, at the first request, and the result is kept, so an image added
  // later is not seen.
  if (!images_) {
    images_.emplace();
    for (const std::string& path :
         platform::CFBundleCopyResourceURLsOfType(bundle_, "png", "PNG", localization_)) {
      // The key is the part after the last slash: "/a/PNG/icon.png" is filed under "icon.png". A
      // path without a slash is used whole, since npos + 1 is 0.
      images_->emplace(path.substr(path.rfind('/') + 1), path);
    }
  }
  const auto image = images_->find(WithExtension(name, u".png").ToUTF8());
  return image == images_->end() ? nullptr : FileAt<SCLFileAcc>(image->second);
}

SCLWString SCLResourceLayer::GetInfoValue(const SCLWString& key) const {
  return platform::CFBundleGetValueForInfoDictionaryKey(bundle_, key.ToUTF8());
}

uint32_t SCLResourceLayer::GetVersionNumber() const {
  return platform::CFBundleGetVersionNumber(bundle_);
}

SCLWString SCLResourceLayer::GetShortVersionString() const {
  return platform::CFBundleGetValueForInfoDictionaryKey(bundle_,
                                                        platform::kCFBundleShortVersionStringKey);
}

SCLWString SCLResourceLayer::GetIdentifier() const {
  return platform::CFBundleGetIdentifier(bundle_);
}

SCLWString SCLResourceLayer::GetDevelopmentRegion() const {
  return platform::CFBundleGetDevelopmentRegion(bundle_);
}

SCLWString SCLResourceLayer::GetName() const {
  return platform::CFBundleGetValueForInfoDictionaryKey(bundle_, platform::kCFBundleNameKey);
}

void SCLResourceLayer::Push() {
  // Pushing does not retain the layer; the caller's reference has to keep it alive for as long as
  // it should be active.
  if (bundle_) Layers().active.push_back(this);
}

void SCLResourceLayer::Pop() {
  const auto newest = std::find(Layers().active.rbegin(), Layers().active.rend(), this);
  // A reverse iterator's base lies one past its element, so the iterator is advanced before base
  // is taken. For A, B, A, popping A erases index 2 and leaves A, B. The layer need not be on top,
  // and popping an inactive one does nothing.
  if (newest != Layers().active.rend()) Layers().active.erase(std::next(newest).base());
}

bool SCLResourceLayer::IsActive() const {
  // A layer pushed twice is still active after one Pop.
  return std::find(Layers().active.begin(), Layers().active.end(), this) != Layers().active.end();
}

bool SCLResourceLayer::LoadZStrings() const {
  const auto files = CopyResourceURLsOfType(u"zstrings");
  for (const auto& file : files) LoadZStringsFile(*file);
  // True means that files were found, and says nothing about how loading them went.
  return !files.empty();
}
