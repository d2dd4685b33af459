#pragma once

#include <stdlib.h>

#include <filesystem>
#include <utility>

namespace test {

// Sets HOME to the folder, and each XDG folder to a private one inside it.
inline void UseHome(const std::filesystem::path& home) {
  constexpr std::pair<const char*, const char*> kXdgFolders[] = {
      {"XDG_CACHE_HOME", ".cache"},
      {"XDG_CONFIG_HOME", ".config"},
      {"XDG_DATA_HOME", ".local/share"},
      {"XDG_RUNTIME_DIR", ".run"},
  };
  setenv("HOME", home.c_str(), 1);
  for (const auto& [variable, name] : kXdgFolders) {
    const std::filesystem::path folder = home / name;
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv(variable, folder.c_str(), 1);
  }
}

// The home folder of this test process. HOME and the XDG folders point into it, every test finds
// it empty but for those folders, and it is removed when the process ends.
const std::filesystem::path& TemporaryHome();

}  // namespace test
