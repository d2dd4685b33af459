#pragma once

// GStreamer, which plays movies. It is opened when a movie is first wanted: most programs show
// none, and loading it with them would cost them time and threads before their first window. Its
// threads never call our code; movies poll it.

#include <cstdint>

namespace platform::media {

// Whether the library and the elements that movies need are installed. The first call starts the
// library, once for the process.
bool IsMediaLibraryAvailable();

// The library's version: major, minor and micro, a byte each from the top. 0 when it is missing.
int32_t GetMediaLibraryVersion();

// The library's function of that name, once IsMediaLibraryAvailable has answered true. Never null.
// GStreamer.h calls it.
void* FindMediaFunction(const char* name);

}  // namespace platform::media
