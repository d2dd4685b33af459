// Files in the temporary home, made and inspected without the code under test.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
  std::ostringstream bytes;
  if (file) bytes << file.rdbuf();
  return std::move(bytes).str();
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

// The text of each page of a PDF file as a reader finds it, laid out, without the blank lines and
// spaces around it.
inline std::vector<std::string> PagesOfPDF(const std::string& pdf) {
  const std::string text = PathTo("pages.txt");
  EXPECT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0) << pdf;
  std::vector<std::string> pages;
  std::string all = ContentOf(text);
  for (size_t end; (end = all.find('\f')) != std::string::npos; all.erase(0, end + 1)) {
    std::string page = all.substr(0, end);
    page.erase(0, page.find_first_not_of(" \n"));
    page.erase(page.find_last_not_of(" \n") + 1);
    pages.push_back(page);
  }
  return pages;
}

// While it lives, no file of the process grows beyond `bytes`: a write past it fails as on a full
// disk, half-way if need be, whoever runs the test.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit small = {bytes, usual_.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_ = {};
  void (*handler_)(int);
};

inline std::span<const uint8_t> ByteSpan(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace test
