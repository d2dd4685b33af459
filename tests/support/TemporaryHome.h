#pragma once

#include <filesystem>

namespace test {

// The home folder of this test process. HOME and the XDG folders point into it, every test finds
// it empty but for those folders, and it is removed when the process ends.
const std::filesystem::path& TemporaryHome();

}  // namespace test
