#include "platform/system/Bundles.h"

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/system/BundleRecord.h"
#include "platform/system/Folders.h"
#include "platform/system/Global.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDevelopmentRegionKey = "CFBundleDevelopmentRegion";
constexpr std::string_view kVersionKey = "CFBundleVersion";
constexpr std::string_view kPackageTypeKey = "CFBundlePackageType";
constexpr std::string_view kSignatureKey = "CFBundleSignature";

// From this library's folder, which is lib or lib/<architecture>.
constexpr const char* kInstalledBundleFolders[] = {"../share/tessaryui", "../../share/tessaryui"};

// The development, alpha, beta and final stages of a version, and their codes.
constexpr std::string_view kStageLetters = "dabf";
constexpr uint32_t kStageStep = 0x20;

// Both maps are by folder.
struct Registry {
  std::map<fs::path, std::weak_ptr<CFBundle>> bundles;
  std::map<fs::path, void*> loaded_code;
  CFBundleRef main_bundle;
};

// Never destroyed, since bundles are still closed while other globals are.
Registry& GetRegistry() { return Global<Registry, kKeptForEver>(); }

// Empty when there is no such item.
fs::path Canonical(const fs::path& path) {
  std::error_code ignored;
  return fs::canonical(path, ignored);
}

// Found while the library is being loaded: it may have been named by a relative path, and the
// current directory may change later.
const fs::path kLibraryFolder = [] {
  Dl_info library{};
  return dladdr(&kStageStep, &library) ? Canonical(library.dli_fname).parent_path() : fs::path();
}();

CFBundleRef MakeDefaultMainBundle() {
  const fs::path executable = Canonical("/proc/self/exe");
  const std::u16string name = UTF8ToUTF16(executable.filename().native());
  auto bundle = std::make_shared<CFBundle>();
  bundle->folder = executable.parent_path();
  bundle->info.SetString(kCFBundleNameKey, name);
  bundle->info.SetString(kCFBundleExecutableKey, name);
  return bundle;
}

std::string GetInfoUTF8(const CFBundleRef& bundle, std::string_view key) {
  return UTF16ToUTF8(CFBundleGetValueForInfoDictionaryKey(bundle, key));
}

std::optional<OSType> GetInfoCode(const CFBundleRef& bundle, std::string_view key) {
  const std::string text = UTF16ToMacRoman(CFBundleGetValueForInfoDictionaryKey(bundle, key));
  if (text.size() != sizeof(OSType)) return std::nullopt;
  return FourCC({text[0], text[1], text[2], text[3], '\0'});
}

// Takes a number of at most `limit` off the front of the text.
std::optional<uint32_t> TakeNumber(std::string_view& text, uint32_t limit) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || number > limit) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

// The same for a digit after a full stop, which is 0 when no full stop comes next.
std::optional<uint32_t> TakeMinorNumber(std::string_view& text) {
  if (!text.starts_with('.')) return 0;
  text.remove_prefix(1);
  return TakeNumber(text, 9);
}

void* GetLoadedCode(const CFBundleRef& bundle) {
  if (!bundle) return nullptr;
  const auto& loaded_code = GetRegistry().loaded_code;
  const auto code = loaded_code.find(bundle->folder);
  return code == loaded_code.end() ? nullptr : code->second;
}

}  // namespace

bool internal::StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
         path.native().find('\0') == std::string::npos;
}

std::vector<fs::path> internal::SortedItemsOf(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  std::vector<fs::path> items;
  if (folder.empty() || ListFolder(folder, entries) != kNoErr) return items;
  for (const FolderEntry& entry : entries) items.push_back(folder / entry.name);
  std::sort(items.begin(), items.end());
  return items;
}

CFBundleRef CFBundleCreate(const std::string& path) {
  const fs::path folder = Canonical(path);
  if (folder.empty()) return nullptr;
  auto& bundles = GetRegistry().bundles;
  std::erase_if(bundles, [](const auto& entry) { return entry.second.expired(); });
  if (const auto known = bundles.find(folder); known != bundles.end()) return known->second.lock();

  auto bundle = std::make_shared<CFBundle>();
  if (bundle->info.Read(folder / "Info.plist") != kNoErr) return nullptr;
  bundle->folder = folder;
  bundle->resources = folder / "Resources";
  bundles[folder] = bundle;
  return bundle;
}

CFBundleRef CFBundleGetBundleWithIdentifier(std::u16string_view identifier) {
  if (identifier.empty()) return nullptr;
  for (const auto& [folder, known] : GetRegistry().bundles) {
    if (CFBundleGetIdentifier(known.lock()) == identifier) return known.lock();
  }
  for (const char* installed : kInstalledBundleFolders) {
    for (const fs::path& item : internal::SortedItemsOf(kLibraryFolder / installed)) {
      CFBundleRef bundle = CFBundleCreate(item);
      if (CFBundleGetIdentifier(bundle) == identifier) return bundle;
    }
  }
  return nullptr;
}

CFBundleRef CFBundleGetMainBundle() {
  CFBundleRef& bundle = GetRegistry().main_bundle;
  if (!bundle) bundle = MakeDefaultMainBundle();
  return bundle;
}

void SetMainBundle(CFBundleRef bundle) { GetRegistry().main_bundle = std::move(bundle); }

std::string CFBundleCopyBundleURL(const CFBundleRef& bundle) {
  return bundle ? bundle->folder.native() : "";
}

std::string CFBundleCopyExecutableURL(const CFBundleRef& bundle) {
  const std::string name = GetInfoUTF8(bundle, kCFBundleExecutableKey);
  if (name.empty() || !internal::StaysInside(name)) return {};
  const fs::path executable = bundle->folder / name;
  return Canonical(executable).empty() ? "" : executable.native();
}

std::string CFBundleCopyPrivateFrameworksURL(const CFBundleRef& bundle) {
  return bundle ? (bundle->folder / "Frameworks").native() : "";
}

std::u16string CFBundleGetValueForInfoDictionaryKey(const CFBundleRef& bundle,
                                                    std::string_view key) {
  return bundle ? bundle->info.GetString(key).value_or(u"") : u"";
}

std::u16string CFBundleGetIdentifier(const CFBundleRef& bundle) {
  return CFBundleGetValueForInfoDictionaryKey(bundle, kCFBundleIdentifierKey);
}

std::u16string CFBundleGetDevelopmentRegion(const CFBundleRef& bundle) {
  return CFBundleGetValueForInfoDictionaryKey(bundle, kDevelopmentRegionKey);
}

uint32_t CFBundleGetVersionNumber(const CFBundleRef& bundle) {
  const std::string version = GetInfoUTF8(bundle, kVersionKey);
  std::string_view rest = version;
  const auto major = TakeNumber(rest, 99);
  const auto minor = TakeMinorNumber(rest);
  const auto revision = TakeMinorNumber(rest);
  const size_t stage = kStageLetters.find(rest.empty() ? 'f' : rest.front());
  if (!rest.empty()) rest.remove_prefix(1);
  const auto build = rest.empty() ? 0 : TakeNumber(rest, UINT8_MAX);
  if (!major || !minor || !revision || stage == kStageLetters.npos || !build || !rest.empty()) {
    return 0;
  }
  const auto stage_code = static_cast<uint32_t>(stage + 1) * kStageStep;
  return *major / 10 << 28 | *major % 10 << 24 | *minor << 20 | *revision << 16 | stage_code << 8 |
         *build;
}

BundlePackageInfo CFBundleGetPackageInfo(const CFBundleRef& bundle) {
  return {GetInfoCode(bundle, kPackageTypeKey), GetInfoCode(bundle, kSignatureKey)};
}

bool CFBundleLoadExecutable(const CFBundleRef& bundle) {
  if (GetLoadedCode(bundle)) return true;
  const std::string executable = CFBundleCopyExecutableURL(bundle);
  void* code = executable.empty() ? nullptr : dlopen(executable.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (code) GetRegistry().loaded_code[bundle->folder] = code;
  return code != nullptr;
}

bool CFBundleIsExecutableLoaded(const CFBundleRef& bundle) {
  return GetLoadedCode(bundle) != nullptr;
}

void CFBundleUnloadExecutable(const CFBundleRef& bundle) {
  void* code = GetLoadedCode(bundle);
  if (!code) return;
  GetRegistry().loaded_code.erase(bundle->folder);
  dlclose(code);
}

void* CFBundleGetFunctionPointerForName(const CFBundleRef& bundle, const std::string& name) {
  return CFBundleLoadExecutable(bundle) ? dlsym(GetLoadedCode(bundle), name.c_str()) : nullptr;
}

}  // namespace platform
