// The user's running programs, and starting one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Files.h"

namespace platform {

// Names a process. A default one names none.
struct ProcessSerialNumber {
  uint32_t high = 0;
  uint32_t low = 0;

  friend constexpr auto operator<=>(const ProcessSerialNumber&,
                                    const ProcessSerialNumber&) = default;
};

inline constexpr ProcessSerialNumber kNoProcess{0, 0};
// Stands for whichever process uses it.
inline constexpr ProcessSerialNumber kCurrentProcess{0, 2};
// The desktop and its file manager. It always runs, and has neither an id nor a location.
inline constexpr ProcessSerialNumber kFinderProcess{0, 3};

inline constexpr OSType kApplicationType = FourCC("APPL");
inline constexpr OSType kFinderType = FourCC("FNDR");
inline constexpr OSType kFinderSignature = FourCC("MACS");

ProcessSerialNumber GetCurrentProcess();
bool SameProcess(ProcessSerialNumber a, ProcessSerialNumber b);

// The system's id of a process; 0 when it has none.
int32_t GetProcessPID(ProcessSerialNumber process);

// Steps through the Finder and the user's own processes, starting from kNoProcess. After the last
// it answers kProcessNotFoundErr and sets kNoProcess again.
OSErr GetNextProcess(ProcessSerialNumber& process);

// The type and signature are those of the process's bundle, if it has one.
struct ProcessInfo {
  OSType type = kApplicationType;
  OSType signature = kUnknownType;
};
OSErr GetProcessInformation(ProcessSerialNumber process, ProcessInfo& info);

// The bundle whose executable the process runs, or else the executable itself.
OSErr GetProcessBundleLocation(ProcessSerialNumber process, FSRef& location);

enum class LaunchMode { kSwitch, kDontSwitch };

// Starts an executable file or a bundle, with the documents' paths as its arguments, and does not
// wait for it. It is no child of this process, and inherits only the standard descriptors.
OSErr LSOpenApplication(const FSRef& application, std::span<const FSRef> documents,
                        LaunchMode mode = LaunchMode::kSwitch);

}  // namespace platform
