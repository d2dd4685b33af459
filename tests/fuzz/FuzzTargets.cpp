/*
 * Gathers the targets in one table and gives the programs that drive them their setup, their run
 * of one input and the helpers that make seeds. PrepareProcess has to come first: it points HOME
 * at a fresh folder and records the display that Display hands out. RunTarget then passes an input
 * to the target's reader and swallows the exception that stands for a fatal exit, while an abort
 * or a crash still ends the process.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARY_FUZZ_LEAK_CHECKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
// Clang answers through __has_feature, and GCC defines this macro. The result decides how
// KeepForLifeOfProcess hides an allocation from the leak check that comes with AddressSanitizer.
#define TESSARY_FUZZ_LEAK_CHECKS 1
#endif
#ifdef TESSARY_FUZZ_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/system/ResourceFormat.h"
#include "platform/windows/DisplayConnection.h"
#include "support/FatalErrors.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A new target needs an entry here besides its extern declaration in the header; without one,
// neither FindTarget nor a run over all targets meets it. The table holds addresses because the
// targets' values, defined in other sources, are not constants here.
constexpr const Target* kTargets[] = {
    &kResourceFiles,    &kObjectStreams,  &kPreferenceSpaces,
    &kPropertyLists,    &kLibraryStrings, &kLocaleStrings,
    &kPictures,         &kIcons,          &kMessages,
    &kMetadata,         &kJPEG,           &kDialogResources,
    &kBrowserViews,     &kColumnStates,   &kPaletteLayouts,
    &kShortcuts,        &kMovies,         &kApplicationPreferences,
    &kOtherUserScripts, &kCoreStores,
};

constexpr const char* kBundleFiles[] = {"Library.bundle/Resources/Library.rsrc",
                                        "Framework.bundle/Resources/Framework.rsrc"};

// Bundles give at most this many seeds of a type, so that a corpus stays small.
constexpr size_t kMaxBundleSeeds = 8;

void MakePrivateHome() {
  // mkdtemp writes the folder's final name over the X's, so it needs a writable string, and the
  // same string then serves as the value of each variable.
  std::string name = fs::temp_directory_path() / "tessary-fuzz-XXXXXX";
  if (!mkdtemp(name.data())) std::abort();
  setenv("HOME", name.c_str(), 1);
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    setenv(variable, name.c_str(), 1);
  }
  for (const char* variable : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) unsetenv(variable);
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives no bytes and no error, which BundleResources then passes to
  // the decoder like any other content.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::span<const Target> AllTargets() {
  // Built on the first call and never changed, so the pointers that FindTarget returns stay valid
  // for the life of the process.
  static const std::vector<Target> targets = [] {
    std::vector<Target> all;
    for (const Target* target : kTargets) all.push_back(*target);
    return all;
  }();
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& target : AllTargets()) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

// Returns the pointer itself by reference, so that PrepareProcess can set it. It is null until
// then, and Display must not be called earlier.
platform::display::HeadlessDisplay*& InstalledDisplay() {
  static platform::display::HeadlessDisplay* display = nullptr;
  return display;
}

void PrepareProcess() {
  MakePrivateHome();
  auto display = std::make_unique<platform::display::HeadlessDisplay>();
  // The address is noted before the move, which leaves `display` null and passes ownership to the
  // platform.
  InstalledDisplay() = display.get();
  platform::InstallDisplay(std::move(display));
}

platform::display::HeadlessDisplay& Display() { return *InstalledDisplay(); }

void RunTarget(const Target& target, std::span<const uint8_t> input) {
  // Stands outside the try block, so the trap is still in place while ProcessEnded unwinds out of
  // the reader.
  const test::ExitTrap fatal_exits_end_the_input;
  try {
    target.read(input);
  } catch (const test::ProcessEnded&) {
  }
}

std::vector<Bytes> BundleResources(uint32_t type, bool (*keep)(const Bytes&)) {
  std::vector<Bytes> found;
  for (const char* file : kBundleFiles) {
    const Bytes bytes = ReadFile(fs::path(TESSARY_FUZZ_BUNDLES) / file);
    const auto resources = platform::internal::DecodeResources(bytes);
    if (!resources || !resources->contains(type)) continue;
    for (const auto& resource : resources->at(type)) {
      // The limit covers both bundles together and counts only what `keep` let through: if the
      // first bundle gives 6, the second can add 2.
      if (found.size() == kMaxBundleSeeds) return found;
      if (keep && !keep(resource.bytes)) continue;
      found.push_back(resource.bytes);
    }
  }
  return found;
}

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

Bytes UTF16Bytes(std::u16string_view text, ByteOrder order) {
  Bytes bytes;
  for (const char16_t unit : text) {
    // U+00E9 has the high byte 00 and the low byte E9, so it is stored as E9 00 in little-endian
    // order and as 00 E9 in big-endian order. A surrogate pair is simply two units, each swapped
    // by itself.
    const auto high = static_cast<uint8_t>(unit >> 8), low = static_cast<uint8_t>(unit);
    bytes.push_back(order == kBigEndian ? high : low);
    bytes.push_back(order == kBigEndian ? low : high);
  }
  return bytes;
}

void KeepForLifeOfProcess(const void* allocation) {
#ifdef TESSARY_FUZZ_LEAK_CHECKS
  __lsan_ignore_object(allocation);
#else
  // The vector is never deleted, so the pointers in it stay reachable until the process ends.
  static auto* const kept = new std::vector<const void*>;
  kept->push_back(allocation);
#endif
}

}  // namespace fuzz
