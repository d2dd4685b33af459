// Runs the fuzz targets without libFuzzer, so that the normal build keeps them working.
//
//   fuzz_seeds                          every target over its seeds and its files in seeds/
//   fuzz_seeds --list                   names the targets
//   fuzz_seeds --write FOLDER [NAME...]  writes the seeds to FOLDER/NAME/, to start a corpus
//   fuzz_seeds NAME FILE...              one target over some files, to replay a finding
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Bytes;
using fuzz::Target;

// A file that cannot be opened reads as no bytes, and so becomes an empty input.
Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<Bytes> CommittedSeeds(const Target& target) {
  std::vector<Bytes> seeds;
  const fs::path folder = fs::path(TESSARY_FUZZ_SEEDS) / target.name;
  // A target need not have a folder of its own; without one it runs on its made seeds alone. The
  // order in which a folder's files come is unspecified.
  if (!fs::is_directory(folder)) return seeds;
  for (const auto& entry : fs::directory_iterator(folder)) seeds.push_back(ReadFile(entry.path()));
  return seeds;
}

int RunAll() {
  for (const Target& target : fuzz::AllTargets()) {
    std::vector<Bytes> seeds = target.seeds();
    // Tested before the committed files are added, so a target whose own seeds are gone fails the
    // run even if its folder still has files.
    if (seeds.empty()) {
      std::fprintf(stderr, "%s: no seeds\n", std::string(target.name).c_str());
      return 1;
    }
    for (Bytes& seed : CommittedSeeds(target)) seeds.push_back(std::move(seed));
    // A fatal exit ends only its input, and the run goes on to the next. An abort or a crash ends
    // the program here, which is how a broken target fails the build's run.
    for (const Bytes& seed : seeds) fuzz::RunTarget(target, seed);
    std::printf("%s: %zu inputs\n", std::string(target.name).c_str(), seeds.size());
  }
  return 0;
}

int WriteSeeds(const fs::path& folder, std::span<char*> names) {
  for (const Target& target : fuzz::AllTargets()) {
    // No names means every target. The comparison is of text and not of pointers, because one side
    // is a string_view.
    if (!names.empty() && std::ranges::find(names, target.name) == names.end()) continue;
    const fs::path target_folder = folder / target.name;
    fs::create_directories(target_folder);
    std::vector<Bytes> seeds = target.seeds();
    for (Bytes& seed : CommittedSeeds(target)) seeds.push_back(std::move(seed));
    for (size_t i = 0; i < seeds.size(); ++i) {
      // Numbered from 0, the made seeds first and the committed ones after them. Writing to the
      // same folder again replaces files of the same number and leaves any others in place.
      std::ofstream file(target_folder / ("seed-" + std::to_string(i)), std::ios::binary);
      file.write(reinterpret_cast<const char*>(seeds[i].data()),
                 static_cast<std::streamsize>(seeds[i].size()));
    }
  }
  return 0;
}

int Replay(const Target& target, std::span<char*> files) {
  for (const char* file : files) {
    fuzz::RunTarget(target, ReadFile(file));
    // Printed after the run, so a file that ends the process is not named as read.
    std::printf("%s: read\n", file);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv + 1, argc - 1);
  // Comes before any seeds are made as well as before any input is read, since some seeds are
  // recorded by drawing.
  fuzz::PrepareProcess();
  if (arguments.empty()) return RunAll();
  if (std::string_view(arguments[0]) == "--list") {
    for (const Target& target : fuzz::AllTargets())
      std::printf("%s\n", std::string(target.name).c_str());
    return 0;
  }
  // Without a folder this falls through to the lookup of a target by name, and from there to the
  // usage text and status 2.
  if (std::string_view(arguments[0]) == "--write" && arguments.size() >= 2) {
    return WriteSeeds(arguments[1], arguments.subspan(2));
  }
  if (const Target* target = fuzz::FindTarget(arguments[0])) {
    return Replay(*target, arguments.subspan(1));
  }
  std::fprintf(stderr, "usage: fuzz_seeds [--list | --write FOLDER [NAME...] | NAME FILE...]\n");
  return 2;
}
