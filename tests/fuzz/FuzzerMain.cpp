// The entry that libFuzzer calls: fuzzer -target=NAME [libFuzzer's options] [CORPUS...]
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::Target* chosen = nullptr;

constexpr std::string_view kTargetOption = "-target=";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  int kept = 0;
  for (int i = 0; i < *argc; ++i) {
    const std::string_view argument = (*argv)[i];
    if (argument.starts_with(kTargetOption)) {
      chosen = fuzz::FindTarget(argument.substr(kTargetOption.size()));
    } else {
      (*argv)[kept++] = (*argv)[i];
    }
  }
  *argc = kept;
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
