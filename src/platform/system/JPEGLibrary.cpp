#include "platform/system/JPEGLibrary.h"

#include "platform/system/Global.h"
#include "platform/system/LibraryOnFirstUse.h"

namespace platform {
namespace {

// The file is named by the version of the interface that we were built with.
#if JPEG_LIB_VERSION == 62
constexpr const char* kLibraryName = "libjpeg.so.62";
#elif JPEG_LIB_VERSION == 70
constexpr const char* kLibraryName = "libjpeg.so.7";
#elif JPEG_LIB_VERSION == 80
constexpr const char* kLibraryName = "libjpeg.so.8";
#else
#error "unknown version of libjpeg's interface"
#endif

}  // namespace

void* FindJPEGFunction(const char* name) {
  struct Library {
    void* handle = OpenLibraryOnFirstUse(kLibraryName, "libjpeg");
  };
  return FindLibraryFunction(Global<Library, kKeptForEver>().handle, name, "libjpeg");
}

}  // namespace platform
