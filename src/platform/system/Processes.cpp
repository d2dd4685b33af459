#include "platform/system/Processes.h"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <vector>

#include "platform/system/Bundles.h"
#include "platform/system/Folders.h"
#include "platform/system/PosixFiles.h"

namespace platform {
namespace {

// The high half of the serial numbers whose low half is a process id.
constexpr uint32_t kRealProcess = 1;

// A start-up id with this time asks the desktop not to give the new program the focus.
constexpr char kStartupIdVariable[] = "DESKTOP_STARTUP_ID";
constexpr char kStartupIdWithoutFocus[] = "_TIME0";

std::string ProcessFolder(int32_t pid) { return "/proc/" + std::to_string(pid); }

// Empty for a process that has ended or is not ours to look at.
std::string FindExecutable(ProcessSerialNumber process) {
  std::string path;
  const int32_t pid = GetProcessPID(process);
  if (pid == 0 || internal::RealPath(ProcessFolder(pid) + "/exe", path) != kNoErr) return {};
  return path;
}

bool IsOwnLiveProcess(uint32_t pid) {
  struct stat status;
  return stat(ProcessFolder(pid).c_str(), &status) == 0 && status.st_uid == geteuid() &&
         !FindExecutable({kRealProcess, pid}).empty();
}

std::vector<uint32_t> ListProcessIds() {
  std::vector<FolderEntry> entries;
  ListFolder("/proc", entries);
  std::vector<uint32_t> pids;
  for (const FolderEntry& entry : entries) {
    uint32_t pid = 0;
    std::from_chars(entry.name.data(), entry.name.data() + entry.name.size(), pid);
    if (pid != 0) pids.push_back(pid);
  }
  std::sort(pids.begin(), pids.end());
  return pids;
}

CFBundleRef FindBundleOfExecutable(const std::string& executable) {
  CFBundleRef bundle = CFBundleCreate(internal::SplitPath(executable).folder);
  std::string own_executable;
  internal::RealPath(CFBundleCopyExecutableURL(bundle), own_executable);
  return own_executable == executable ? bundle : nullptr;
}

// Runs in the new process, which must not share the host's terminal session or blocked signals.
void DetachFromHost(void*) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

OSErr Spawn(std::vector<std::string>& arguments, LaunchMode mode) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  g_auto(GStrv) environment = g_environ_unsetenv(g_get_environ(), kStartupIdVariable);
  if (mode == LaunchMode::kDontSwitch) {
    environment = g_environ_setenv(environment, kStartupIdVariable, kStartupIdWithoutFocus, true);
  }
  const bool started = g_spawn_async(nullptr, argv.data(), environment, G_SPAWN_DEFAULT,
                                     DetachFromHost, nullptr, nullptr, nullptr);
  return started ? kNoErr : kLaunchFailedErr;
}

}  // namespace

ProcessSerialNumber GetCurrentProcess() { return {kRealProcess, static_cast<uint32_t>(getpid())}; }

bool SameProcess(ProcessSerialNumber a, ProcessSerialNumber b) {
  const auto resolve = [](ProcessSerialNumber process) {
    return process == kCurrentProcess ? GetCurrentProcess() : process;
  };
  return resolve(a) == resolve(b);
}

int32_t GetProcessPID(ProcessSerialNumber process) {
  if (process == kCurrentProcess) return getpid();
  return process.high == kRealProcess ? static_cast<int32_t>(process.low) : 0;
}

OSErr GetNextProcess(ProcessSerialNumber& process) {
  if (process == kNoProcess) {
    process = kFinderProcess;
    return kNoErr;
  }
  const auto previous = static_cast<uint32_t>(GetProcessPID(process));
  for (const uint32_t pid : ListProcessIds()) {
    if (pid > previous && IsOwnLiveProcess(pid)) {
      process = {kRealProcess, pid};
      return kNoErr;
    }
  }
  process = kNoProcess;
  return kProcessNotFoundErr;
}

OSErr GetProcessInformation(ProcessSerialNumber process, ProcessInfo& info) {
  if (process == kFinderProcess) {
    info = {kFinderType, kFinderSignature};
    return kNoErr;
  }
  const std::string executable = FindExecutable(process);
  if (executable.empty()) return kProcessNotFoundErr;
  const BundlePackageInfo package = CFBundleGetPackageInfo(
      SameProcess(process, kCurrentProcess) ? CFBundleGetMainBundle()
                                            : FindBundleOfExecutable(executable));
  info = {package.type.value_or(kApplicationType), package.creator.value_or(kUnknownType)};
  return kNoErr;
}

OSErr GetProcessBundleLocation(ProcessSerialNumber process, FSRef& location) {
  const std::string executable = FindExecutable(process);
  if (executable.empty()) return kProcessNotFoundErr;
  const CFBundleRef bundle = FindBundleOfExecutable(executable);
  return FSPathMakeRef(bundle ? CFBundleCopyBundleURL(bundle) : executable, location);
}

OSErr LSOpenApplication(const FSRef& application, std::span<const FSRef> documents,
                        LaunchMode mode) {
  // Every argument is an absolute path, so none can be taken for an option.
  std::vector<std::string> arguments(1);
  if (const OSErr error = FSRefMakePath(application, arguments[0])) return error;
  if (const CFBundleRef bundle = CFBundleCreate(arguments[0])) {
    arguments[0] = CFBundleCopyExecutableURL(bundle);
  }
  for (const FSRef& document : documents) {
    if (const OSErr error = FSRefMakePath(document, arguments.emplace_back())) return error;
  }
  return Spawn(arguments, mode);
}

}  // namespace platform
