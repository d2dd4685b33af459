/*
 * Finds ICU functions by name at run time, through library handles that are opened once and never
 * given up.
 */
#include "platform/system/ICUSupport.h"

#include <unicode/uvernum.h>

#include "platform/system/Global.h"
#include "platform/system/LibraryOnFirstUse.h"

namespace platform::internal {
namespace {

// The libraries whose headers we were built with.
constexpr const char* kLibraryNames[] = {
    "libicuuc.so." TESSARY_ICU_NAME(U_ICU_VERSION_MAJOR_NUM),
    "libicui18n.so." TESSARY_ICU_NAME(U_ICU_VERSION_MAJOR_NUM),
};

// The enumerator's value is the index, so kLibraryNames must keep the order of ICULibrary.
void* OpenLibrary(ICULibrary library) {
  return OpenLibraryOnFirstUse(kLibraryNames[static_cast<int>(library)], "ICU");
}

}  // namespace

void* FindICUFunction(ICULibrary library, const char* name) {
  struct Common {
    void* handle = OpenLibrary(ICULibrary::kCommon);
  };
  struct International {
    void* handle = OpenLibrary(ICULibrary::kInternational);
  };
  // The common library is opened even for an international function, and first, since the
  // international one depends on it.
  void* handle = Global<Common, kKeptForEver>().handle;
  if (library == ICULibrary::kInternational) handle = Global<International, kKeptForEver>().handle;
  return FindLibraryFunction(handle, name, "ICU");
}

}  // namespace platform::internal
