#include "platform/system/ICUSupport.h"

#include <dlfcn.h>
#include <unicode/uvernum.h>

#include <string>

#include "platform/system/Exit.h"
#include "platform/system/SystemLog.h"

namespace platform::internal {
namespace {

// The libraries whose headers we were built with.
constexpr const char* kLibraryNames[] = {
    "libicuuc.so." TESSARY_ICU_NAME(U_ICU_VERSION_MAJOR_NUM),
    "libicui18n.so." TESSARY_ICU_NAME(U_ICU_VERSION_MAJOR_NUM),
};

[[noreturn]] void FailToLoad(const char* what) {
  WriteSystemLog("TessaryUI", std::string("cannot load ICU: ") + what);
  ExitToShell();
}

void* OpenLibrary(ICULibrary library) {
  // Never closed: ICU keeps caches of its own until the process ends.
  void* handle =
      dlopen(kLibraryNames[static_cast<int>(library)], RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) FailToLoad(dlerror());
  return handle;
}

}  // namespace

void* FindICUFunction(ICULibrary library, const char* name) {
  static void* const common = OpenLibrary(ICULibrary::kCommon);
  void* handle = common;
  if (library == ICULibrary::kInternational) {
    static void* const international = OpenLibrary(ICULibrary::kInternational);
    handle = international;
  }
  void* function = dlsym(handle, name);
  if (!function) FailToLoad(name);
  return function;
}

}  // namespace platform::internal
