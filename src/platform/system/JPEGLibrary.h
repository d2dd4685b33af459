#pragma once

// libjpeg, opened when it is first called: most programs show no picture at start, and loading it
// with them would cost them time before their first window.

#include <cstdio>  // Before the library's headers, which need FILE.

#include "jpeglib.h"
#include "platform/system/Global.h"

namespace platform {

// The library's function of that name. Never null.
void* FindJPEGFunction(const char* name);

}  // namespace platform

// The function of the library, found once: JPEG(jpeg_std_error)(&errors).
#define JPEG(function)                                                                  \
  ([] {                                                                                 \
    struct Found {                                                                      \
      decltype(&function) pointer =                                                     \
          reinterpret_cast<decltype(&function)>(platform::FindJPEGFunction(#function)); \
    };                                                                                  \
    return ::platform::Global<Found, ::platform::kKeptForEver>().pointer;               \
  }())
