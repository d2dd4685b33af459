#include "platform/system/Exit.h"

#include <cstdlib>
#include <utility>

#include "platform/system/Global.h"

namespace platform {
namespace {

ExitHook& InstalledHook() { return Global<ExitHook, kKeptForEver, struct InstalledExitHook>(); }

}  // namespace

ExitHook SetExitHook(ExitHook hook) { return std::exchange(InstalledHook(), std::move(hook)); }

void ExitToShell() {
  // A copy, since the hook may replace itself.
  if (const ExitHook hook = InstalledHook()) hook();
  std::exit(EXIT_FAILURE);
}

}  // namespace platform
