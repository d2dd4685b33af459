// The entry that libFuzzer calls: fuzzer -target=NAME [libFuzzer's options] [CORPUS...]
// The processes that libFuzzer starts for -fork and -merge learn the target from the environment.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::Target* chosen = nullptr;

constexpr std::string_view kTargetOption = "-target=";
constexpr const char* kTargetVariable = "TESSARY_FUZZ_TARGET";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string_view name = getenv(kTargetVariable) ? getenv(kTargetVariable) : "";
  int kept = 0;
  for (int i = 0; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (argument.starts_with(kTargetOption)) {
      name = argument.substr(kTargetOption.size());
    } else {
      (*argv)[kept++] = (*argv)[i];
    }
  }
  *argc = kept;
  chosen = fuzz::FindTarget(name);
  if (chosen) setenv(kTargetVariable, std::string(name).c_str(), 1);
  if (!chosen) {
    std::fputs("Name a target with -target=NAME. The targets are:\n", stderr);
    for (const fuzz::Target& target : fuzz::AllTargets()) {
      std::fprintf(stderr, "  %.*s\n", static_cast<int>(target.name.size()), target.name.data());
    }
    std::exit(2);
  }
  fuzz::PrepareProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RunTarget(*chosen, {data, size});
  return 0;
}
