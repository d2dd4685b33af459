// The readers of outside bytes that the fuzzer drives. Each target hands its input to one reader as
// that input would reach it from a file, a resource or another process, and has seeds made by the
// matching writers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class SCLApplication;
class SCLObject;
class SCLWindow;

namespace platform::display {
class HeadlessDisplay;
}

namespace fuzz {

using Bytes = std::vector<uint8_t>;

struct Target {
  std::string_view name;
  void (*read)(std::span<const uint8_t> input);
  std::vector<Bytes> (*seeds)();
};

std::span<const Target> AllTargets();
// Null for an unknown name.
const Target* FindTarget(std::string_view name);

// Sets up what every reader may need: a headless display and a private home. Call it once, before
// the first input.
void PrepareProcess();

// Runs a target over one input. The process's fatal exits, which only a program fault can reach,
// end the input and not the process.
void RunTarget(const Target& target, std::span<const uint8_t> input);

// The headless display that PrepareProcess installed, whose clock a target may move on.
platform::display::HeadlessDisplay& Display();

// The resources of one type in the bundles of the build tree, for seeds; with `keep`, only those
// that it keeps.
std::vector<Bytes> BundleResources(uint32_t type, bool (*keep)(const Bytes&) = nullptr);

// The roots of an object stream, read as far as it goes, with the stream's version and whether it
// was damaged. What the stream still holds is left for the process's life, since links may lead
// to it.
std::vector<std::unique_ptr<SCLObject>> ReadObjectGraph(std::span<const uint8_t> bytes,
                                                        uint32_t* version, bool* is_damaged);
// What was read whole must also be written, in its own version, and read back.
void CheckRewrite(const std::vector<std::unique_ptr<SCLObject>>& roots, uint32_t version);

// Registers the client with the binder and binds the stand-in core, once.
void BindStandInCore();

// The class library's application, started once for the targets whose readers need one.
SCLApplication& StartApplication();
// A window of the application that is shown, for what a reader made to stand in.
std::unique_ptr<SCLWindow> NewShownWindow();

Bytes BytesOf(std::string_view text);

enum ByteOrder : bool { kLittleEndian, kBigEndian };
Bytes UTF16Bytes(std::u16string_view text, ByteOrder order);

// For what a fatal exit leaves behind: it is neither freed nor reported as a leak.
void KeepForLifeOfProcess(const void* allocation);

extern const Target kResourceFiles, kPropertyLists, kPictures, kIcons, kDialogResources;
extern const Target kObjectStreams, kPreferenceSpaces, kLibraryStrings;
extern const Target kLocaleStrings, kMetadata;
extern const Target kMessages, kJPEG;
extern const Target kBrowserViews, kColumnStates;
extern const Target kPaletteLayouts, kShortcuts, kMovies, kApplicationPreferences;
extern const Target kOtherUserScripts, kCoreStores;

}  // namespace fuzz
