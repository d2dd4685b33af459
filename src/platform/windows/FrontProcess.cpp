/*
 * Tells whether this process is in front and asks the display to bring another forward.
 */
#include "platform/windows/FrontProcess.h"

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Events.h"
#include "platform/windows/Windows.h"

namespace platform {

ProcessSerialNumber GetFrontProcess() {
  return IsApplicationActive() ? GetCurrentProcess() : kNoProcess;
}

OSErr SetFrontProcess(ProcessSerialNumber process) {
  if (process == kFinderProcess) return kNoErr;
  const int32_t pid = GetProcessPID(process);
  // A pid of 0 means that there is no such process.
  if (pid == 0) return kProcessNotFoundErr;
  if (IsDisplayLost()) return kNoDisplayErr;
  FlushWindows();
  const bool found = GetDisplay()->ActivateProcess(pid);
  // Sends the request now instead of leaving it buffered.
  GetDisplay()->Flush();
  return found ? kNoErr : kProcessNotFoundErr;
}

}  // namespace platform
