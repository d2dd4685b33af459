// Files in the temporary home, made and inspected without the code under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/Files.h"
#include "support/TemporaryHome.h"

namespace test {

// A path in the folder "files" of the temporary home. Its folders are created.
inline std::string PathTo(std::string_view relative = {}) {
  const std::filesystem::path root = TemporaryHome() / "files";
  const std::filesystem::path path = relative.empty() ? root : root / relative;
  std::filesystem::create_directories(relative.empty() ? root : path.parent_path());
  return path;
}

// Answers the file's path.
inline std::string MakeFile(std::string_view relative, std::string_view content = {}) {
  const std::string path = PathTo(relative);
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

inline std::string ContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Everything that is really in the folder, hidden or not.
inline std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename());
  }
  return names;
}

inline platform::FSRef RefTo(const std::string& path) {
  platform::FSRef ref;
  EXPECT_EQ(platform::FSPathMakeRef(path, ref), platform::kNoErr) << path;
  return ref;
}

inline std::span<const uint8_t> ByteSpan(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace test
