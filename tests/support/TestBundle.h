/*
 * Writes a bundle folder to disk for a test to open. The constructor puts Info.plist there through
 * AddFile, which also serves for resources. The folder lies in the temporary home, so it goes when
 * that is emptied, not when the object does.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "platform/system/Bundles.h"
#include "support/TemporaryHome.h"

namespace test {

// Makes a bundle in the temporary home, with these strings in its Info.plist.
class TestBundle {
 public:
  explicit TestBundle(const std::string& name, const std::map<std::string, std::string>& info = {})
      : folder_(TemporaryHome() / name) {
    std::string plist = "<plist><dict>";
    // Keys and values go in unescaped, so they must be valid as XML text.
    for (const auto& [key, value] : info) {
      plist += "<key>" + key + "</key><string>" + value + "</string>";
    }
    AddFile("Info.plist", plist + "</dict></plist>");
  }

  const std::filesystem::path& folder() const { return folder_; }
  platform::CFBundleRef Open() const { return platform::CFBundleCreate(folder_); }

  // Both answer the path of the new file.
  std::string AddFile(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = folder_ / name;
    // The first call makes the bundle's folder too.
    std::filesystem::create_directories(path.parent_path());
    // The stream closes at the end of this statement, so the file is complete before its path is
    // returned. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string AddResource(const std::string& name, std::string_view bytes = {}) const {
    return AddFile("Resources/" + name, bytes);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace test
