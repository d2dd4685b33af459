/*
 * Wraps dlopen and dlsym so that a failure either ends the process after a line in the system log
 * or, in TryOpenLibrary, comes back as null.
 */
#include "platform/system/LibraryOnFirstUse.h"

#include <dlfcn.h>

#include <string>

#include "platform/system/Exit.h"
#include "platform/system/SystemLog.h"

namespace platform {
namespace {

[[noreturn]] void FailToLoad(const char* what, const char* why) {
  WriteSystemLog("TessaryUI", std::string("cannot load ") + what + ": " + why);
  ExitToShell();
}

}  // namespace

void* OpenLibraryOnFirstUse(const char* file, const char* what) {
  // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the opening
  // and not some later call.
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) FailToLoad(what, dlerror());
  return library;
}

void* TryOpenLibrary(const char* file) {
  return dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

void* FindLibraryFunction(void* library, const char* name, const char* what) {
  void* function = dlsym(library, name);
  if (!function) FailToLoad(what, name);
  return function;
}

}  // namespace platform
