#pragma once

// A bundle is a folder that holds Info.plist and Resources/, with one "<name>.lproj" folder in
// Resources/ for each localisation. Its code, if it has any, is the shared library that
// CFBundleExecutable names, beside Info.plist. Paths are UTF-8; an empty one means "none".

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "platform/system/Resources.h"

namespace platform {

struct CFBundle;
// Copying the reference retains the bundle. A folder has one bundle object at a time. Every call
// takes a null reference as a bundle that holds nothing.
using CFBundleRef = std::shared_ptr<CFBundle>;

inline constexpr std::string_view kCFBundleNameKey = "CFBundleName";
inline constexpr std::string_view kCFBundleExecutableKey = "CFBundleExecutable";
inline constexpr std::string_view kCFBundleIdentifierKey = "CFBundleIdentifier";
inline constexpr std::string_view kCFBundleShortVersionStringKey = "CFBundleShortVersionString";

// Null unless the folder holds a readable Info.plist.
CFBundleRef CFBundleCreate(const std::string& path);
// Searches the bundles in use, then those installed with this library. Null when there is none.
CFBundleRef CFBundleGetBundleWithIdentifier(std::u16string_view identifier);
// The bundle that the program named, or else an empty one in the executable's folder and with
// its name. Never null.
CFBundleRef CFBundleGetMainBundle();
// Null returns to the default.
void SetMainBundle(CFBundleRef bundle);

std::string CFBundleCopyBundleURL(const CFBundleRef& bundle);
std::string CFBundleCopyExecutableURL(const CFBundleRef& bundle);
std::string CFBundleCopyPrivateFrameworksURL(const CFBundleRef& bundle);

// Info.plist. A value that is missing or not a string is empty.
std::u16string CFBundleGetValueForInfoDictionaryKey(const CFBundleRef& bundle,
                                                    std::string_view key);
std::u16string CFBundleGetIdentifier(const CFBundleRef& bundle);
std::u16string CFBundleGetDevelopmentRegion(const CFBundleRef& bundle);
// CFBundleVersion laid out as in a 'vers' resource ("1.2.3" gives 0x01238000); 0 when there is
// none or it does not fit.
uint32_t CFBundleGetVersionNumber(const CFBundleRef& bundle);

struct BundlePackageInfo {
  std::optional<OSType> type;
  std::optional<OSType> creator;
};
BundlePackageInfo CFBundleGetPackageInfo(const CFBundleRef& bundle);

// The names of the bundle's localisations ("fr", "pt_BR", "English"), sorted.
std::vector<std::string> CFBundleCopyBundleLocalizations(const CFBundleRef& bundle);
// Those of `localizations` that suit the user, the best first; failing that English, or the first.
std::vector<std::string> CFBundleCopyPreferredLocalizationsFromArray(
    std::span<const std::string> localizations);

// Resources are looked for in Resources/ itself, then in `localization` or, when that is empty, in
// the user's localisations and the development region's. `type` is the extension; it and
// `subfolder` may be empty. No name leads out of the bundle.
std::string CFBundleCopyResourceURL(const CFBundleRef& bundle, std::string_view name,
                                    std::string_view type, std::string_view subfolder = {},
                                    std::string_view localization = {});
// In the order of the search, each folder sorted. A file hides later ones of the same name.
std::vector<std::string> CFBundleCopyResourceURLsOfType(const CFBundleRef& bundle,
                                                        std::string_view type,
                                                        std::string_view subfolder = {},
                                                        std::string_view localization = {});

// Opens "<name>.rsrc" among the resources and makes it the current resource file. The name is
// CFBundleExecutable, or the folder's without its extension. kNoResFile when it cannot be opened.
ResFileRefNum CFBundleOpenBundleResourceMap(const CFBundleRef& bundle);
void CFBundleCloseBundleResourceMap(const CFBundleRef& bundle, ResFileRefNum resource_file);

// Code stays loaded until it is unloaded, even when the last reference to its bundle goes.
bool CFBundleLoadExecutable(const CFBundleRef& bundle);
bool CFBundleIsExecutableLoaded(const CFBundleRef& bundle);
void CFBundleUnloadExecutable(const CFBundleRef& bundle);
// Loads the code if need be. Null when it has no such symbol.
void* CFBundleGetFunctionPointerForName(const CFBundleRef& bundle, const std::string& name);

}  // namespace platform
