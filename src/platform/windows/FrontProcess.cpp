#include "platform/windows/FrontProcess.h"

#include "platform/windows/Events.h"

namespace platform {

ProcessSerialNumber GetFrontProcess() {
  return IsApplicationActive() ? GetCurrentProcess() : kNoProcess;
}

}  // namespace platform
