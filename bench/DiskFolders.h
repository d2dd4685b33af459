// Large folders on the disk, which the stand-in core lists as one node for each file.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "client/core/QClient.h"
#include "platform/system/Global.h"

namespace bench {

// A folder of that many empty files in the benchmarks' home, made once. Each name has 15
// characters, which a listed item holds without a block of its own.
inline ostrel::q::QNode FolderOf(int32_t count) {
  namespace fs = std::filesystem;
  auto& made = platform::Global<std::map<int32_t, fs::path>, platform::kKeptWhileLoaded,
                                struct MadeFolders>();
  fs::path& folder = made[count];
  if (folder.empty()) {
    folder = fs::path(getenv("HOME")) / ("listing-" + std::to_string(count));
    fs::create_directories(folder);
    char name[32];
    for (int32_t i = 0; i < count; ++i) {
      std::snprintf(name, sizeof name, "f-%09d.txt", static_cast<int>(i));
      std::ofstream(folder / name);
    }
  }
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  return session.GetKnownNode(session.GetURL(ostrel::q::QString::NewString(folder.c_str())));
}

}  // namespace bench
