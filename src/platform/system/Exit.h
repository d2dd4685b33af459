// Ending the process on a fatal error.
#pragma once

#include <functional>

namespace platform {

// Runs in place of the process's end. It may throw to carry on elsewhere; if it returns, the
// process ends after all.
using ExitHook = std::function<void()>;

// Installs a hook, or none for an empty one, and answers the hook that it replaces.
ExitHook SetExitHook(ExitHook hook);

// Calls the exit hook, then ends the process in an orderly way, with a failure status.
[[noreturn]] void ExitToShell();

}  // namespace platform
