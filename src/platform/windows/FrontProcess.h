// Which program the user is working in.
#pragma once

#include "platform/system/Processes.h"

namespace platform {

// This process while one of its windows is active, and kNoProcess otherwise.
ProcessSerialNumber GetFrontProcess();

// Asks the desktop to activate the process's front window. A process that has none gives
// kProcessNotFoundErr; the Finder comes forward by itself.
OSErr SetFrontProcess(ProcessSerialNumber process);

}  // namespace platform
