#pragma once

#include <string>
#include <vector>

#include "platform/system/Finder.h"

namespace test {

// Takes the desktop's place while it lives, and notes each request, such as "open file:///a".
class FakeFinder : public platform::FinderService {
 public:
  FakeFinder() { platform::SetFinderService(this); }
  ~FakeFinder() override { platform::SetFinderService(nullptr); }

  platform::OSErr Open(const std::string& url) override { return Note("open " + url); }
  platform::OSErr MoveToTrash(const std::string& url) override { return Note("trash " + url); }
  platform::OSErr Reveal(const std::string& url) override {
    return has_file_manager ? Note("reveal " + url) : platform::kIOErr;
  }

  std::vector<std::string> requests;
  bool has_file_manager = true;

 private:
  platform::OSErr Note(std::string request) {
    requests.push_back(std::move(request));
    return platform::kNoErr;
  }
};

}  // namespace test
