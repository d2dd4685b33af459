#include "platform/system/CodeFragments.h"

#include <dlfcn.h>

namespace platform {
namespace {

OSErr Load(const std::string& name) {
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) return kFragmentNotLoadedErr;
  dlclose(library);
  return kNoErr;
}

}  // namespace

OSErr GetSharedLibrary(const std::string& name) {
  return name.empty() || name.find('/') != name.npos ? kParamErr : Load(name);
}

OSErr GetDiskFragment(const std::string& path) {
  return path.starts_with('/') ? Load(path) : kParamErr;
}

}  // namespace platform
