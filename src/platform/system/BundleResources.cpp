#include <algorithm>
#include <set>

#include "platform/system/BundleRecord.h"
#include "platform/system/Bundles.h"
#include "platform/system/Locales.h"
#include "platform/system/Resources.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kLocalizationExtension[] = ".lproj";

// How well a localisation suits a locale; the best comes first.
enum class Fit { kExact, kLanguage, kOtherRegion, kNone };

// Locales start in lower case, and languages that are named in English do not.
std::string LocaleOf(const std::string& localization) {
  const bool is_name = !localization.empty() && localization[0] >= 'A' && localization[0] <= 'Z';
  const std::string locale = is_name ? FindLocaleByLanguageName(UTF8ToUTF16(localization)) : "";
  return locale.empty() ? localization : locale;
}

Fit FitOf(const std::string& offered, const std::string& wanted) {
  const std::string_view language = GetLanguageOfLocale(wanted);
  if (IsSameLocale(offered, wanted)) return Fit::kExact;
  if (IsSameLocale(offered, language)) return Fit::kLanguage;
  return IsSameLocale(GetLanguageOfLocale(offered), language) ? Fit::kOtherRegion : Fit::kNone;
}

// Those of the localisations that suit one of the locales, in the order of the locales.
std::vector<std::string> Choose(std::span<const std::string> localizations,
                                const std::vector<std::string>& locales) {
  std::vector<std::string> offered;
  std::transform(localizations.begin(), localizations.end(), std::back_inserter(offered), LocaleOf);
  std::vector<std::string> chosen;
  for (const std::string& wanted : locales) {
    for (const Fit fit : {Fit::kExact, Fit::kLanguage, Fit::kOtherRegion}) {
      for (size_t i = 0; i < offered.size(); ++i) {
        if (FitOf(offered[i], wanted) != fit) continue;
        chosen.push_back(localizations[i]);
        offered[i].clear();
      }
    }
  }
  return chosen;
}

std::vector<std::string> GetLocalizationsToSearch(const CFBundleRef& bundle) {
  const std::vector<std::string> localizations = CFBundleCopyBundleLocalizations(bundle);
  std::vector<std::string> locales = GetPreferredLanguages();
  const std::string development = UTF16ToUTF8(CFBundleGetDevelopmentRegion(bundle));
  locales.push_back(development.empty() ? "en" : LocaleOf(development));
  const std::vector<std::string> chosen = Choose(localizations, locales);
  return chosen.empty() ? CFBundleCopyPreferredLocalizationsFromArray(localizations) : chosen;
}

std::vector<fs::path> GetFoldersToSearch(const CFBundleRef& bundle, std::string_view subfolder,
                                         std::string_view localization) {
  if (!bundle || bundle->resources.empty() || !internal::StaysInside(subfolder) ||
      !internal::StaysInside(localization)) {
    return {};
  }
  std::vector<fs::path> folders = {bundle->resources / subfolder};
  for (const std::string& name : localization.empty() ? GetLocalizationsToSearch(bundle)
                                                      : std::vector{std::string(localization)}) {
    folders.push_back(bundle->resources / (name + kLocalizationExtension) / subfolder);
  }
  return folders;
}

std::string ExtensionOf(std::string_view type) {
  return (type.empty() || type.starts_with('.') ? "" : ".") + std::string(type);
}

}  // namespace

std::vector<std::string> CFBundleCopyBundleLocalizations(const CFBundleRef& bundle) {
  std::vector<std::string> localizations;
  if (!bundle) return localizations;
  for (const fs::path& item : internal::SortedItemsOf(bundle->resources)) {
    if (item.extension() == kLocalizationExtension) localizations.push_back(item.stem());
  }
  return localizations;
}

std::vector<std::string> CFBundleCopyPreferredLocalizationsFromArray(
    std::span<const std::string> localizations) {
  std::vector<std::string> chosen = Choose(localizations, GetPreferredLanguages());
  if (chosen.empty()) chosen = Choose(localizations, {"en"});
  if (chosen.empty() && !localizations.empty()) chosen.push_back(localizations.front());
  return chosen;
}

std::string CFBundleCopyResourceURL(const CFBundleRef& bundle, std::string_view name,
                                    std::string_view type, std::string_view subfolder,
                                    std::string_view localization) {
  const std::string file_name = std::string(name) + ExtensionOf(type);
  if (name.empty() || !internal::StaysInside(file_name)) return {};
  for (const fs::path& folder : GetFoldersToSearch(bundle, subfolder, localization)) {
    std::error_code ignored;
    if (fs::exists(folder / file_name, ignored)) return folder / file_name;
  }
  return {};
}

std::vector<std::string> CFBundleCopyResourceURLsOfType(const CFBundleRef& bundle,
                                                        std::string_view type,
                                                        std::string_view subfolder,
                                                        std::string_view localization) {
  const std::string extension = ExtensionOf(type);
  std::set<fs::path> names;
  std::vector<std::string> paths;
  for (const fs::path& folder : GetFoldersToSearch(bundle, subfolder, localization)) {
    for (const fs::path& item : internal::SortedItemsOf(folder)) {
      if (item.native().ends_with(extension) && names.insert(item.filename()).second) {
        paths.push_back(item);
      }
    }
  }
  return paths;
}

ResFileRefNum CFBundleOpenBundleResourceMap(const CFBundleRef& bundle) {
  if (!bundle) return kNoResFile;
  std::string name =
      UTF16ToUTF8(CFBundleGetValueForInfoDictionaryKey(bundle, kCFBundleExecutableKey));
  if (name.empty()) name = bundle->folder.stem();
  FSRef file;
  ResFileRefNum resource_file = kNoResFile;
  if (FSPathMakeRef(CFBundleCopyResourceURL(bundle, name, "rsrc"), file) == kNoErr) {
    FSOpenResourceFile(file, Fork::kData, kReadPermission, resource_file);
  }
  return resource_file;
}

void CFBundleCloseBundleResourceMap(const CFBundleRef& bundle, ResFileRefNum resource_file) {
  if (bundle && resource_file != kNoResFile) CloseResFile(resource_file);
}

}  // namespace platform
