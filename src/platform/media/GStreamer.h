// The media library's own interface, for the code that calls it.
#pragma once

#include <gst/gst.h>

#include "platform/media/MediaLibrary.h"
#include "platform/system/Global.h"

// The function of the library, found once: GST(gst_element_set_state)(pipeline, GST_STATE_PAUSED).
#define GST(function)                                                                           \
  ([] {                                                                                         \
    struct Found {                                                                              \
      decltype(&function) pointer =                                                             \
          reinterpret_cast<decltype(&function)>(platform::media::FindMediaFunction(#function)); \
    };                                                                                          \
    return ::platform::Global<Found, ::platform::kKeptForEver>().pointer;                       \
  }())
