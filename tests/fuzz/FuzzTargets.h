// The readers of outside bytes that the fuzzer drives. Each target hands its input to one reader as
// that input would reach it from a file, a resource or another process, and has seeds made by the
// matching writers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The resources of one type in the bundles of the build tree, for seeds.
std::vector<Bytes> BundleResources(uint32_t type);

Bytes BytesOf(std::string_view text);

enum ByteOrder : bool { kLittleEndian, kBigEndian };
Bytes UTF16Bytes(std::u16string_view text, ByteOrder order);

// For what a fatal exit leaves behind: it is neither freed nor reported as a leak.
void KeepForLifeOfProcess(const void* allocation);

extern const Target kResourceFiles, kPropertyLists, kPictures, kIcons, kDialogResources;
extern const Target kObjectStreams, kPreferenceSpaces, kLibraryStrings;
extern const Target kLocaleStrings, kMetadata;
extern const Target kMessages, kJPEG;

}  // namespace fuzz
