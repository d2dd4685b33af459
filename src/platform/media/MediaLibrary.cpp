/*
 * Opens GStreamer on first use and checks that it can play movies, all in the constructor of one
 * Library that the process shares. The public functions go through GetLibrary, so whichever is
 * called first does the loading.
 */
#include "platform/media/GStreamer.h"
#include "platform/system/LibraryOnFirstUse.h"

namespace platform::media {
namespace {

constexpr const char* kLibraryFile = "libgstreamer-1.0.so.0";
constexpr const char* kLibraryName = "GStreamer";

// What a movie is played with: the player, the sink that hands us its pictures, the converters
// that it puts in front of that, and the sink for sound that nobody hears.
constexpr const char* kNeededElements[] = {"playbin",    "appsink",      "videoconvert",
                                           "videoscale", "audioconvert", "fakesink"};

using InitCheck = gboolean (*)(int*, char***, GError**);
using FactoryFind = GstElementFactory* (*)(const gchar*);
using ObjectUnref = void (*)(gpointer);
using Version = void (*)(guint*, guint*, guint*, guint*);

struct Library {
  // Any failure returns early and leaves available false. A failed attempt is not repeated, since
  // the object is kept.
  Library() {
    handle = TryOpenLibrary(kLibraryFile);
    if (!handle) return;
    // Looked up by hand: GST() would go through FindMediaFunction to the very Library that is
    // still being built.
    const auto init =
        reinterpret_cast<InitCheck>(FindLibraryFunction(handle, "gst_init_check", kLibraryName));
    GError* error = nullptr;
    // gst_init_check reports failure, where gst_init would end the program.
    if (!init(nullptr, nullptr, &error)) {
      if (error) g_error_free(error);
      return;
    }
    const auto find = reinterpret_cast<FactoryFind>(
        FindLibraryFunction(handle, "gst_element_factory_find", kLibraryName));
    const auto unref = reinterpret_cast<ObjectUnref>(
        FindLibraryFunction(handle, "gst_object_unref", kLibraryName));
    for (const char* element : kNeededElements) {
      GstElementFactory* factory = find(element);
      if (!factory) return;
      // The factory found comes with a reference that has to be given back.
      unref(factory);
    }
    guint major = 0;
    guint minor = 0;
    guint micro = 0;
    guint nano = 0;
    reinterpret_cast<Version>(FindLibraryFunction(handle, "gst_version", kLibraryName))(
        &major, &minor, &micro, &nano);
    // Version 1.20.3 becomes 0x01140300. The nano part is dropped.
    version =
        static_cast<int32_t>((major & 0xFF) << 24 | (minor & 0xFF) << 16 | (micro & 0xFF) << 8);
    available = true;
  }

  // Stays set when a later step fails, so available is the one to test.
  void* handle = nullptr;
  bool available = false;
  int32_t version = 0;
};

Library& GetLibrary() { return Global<Library, kKeptForEver>(); }

}  // namespace

bool IsMediaLibraryAvailable() { return GetLibrary().available; }

int32_t GetMediaLibraryVersion() { return GetLibrary().available ? GetLibrary().version : 0; }

void* FindMediaFunction(const char* name) {
  return FindLibraryFunction(GetLibrary().handle, name, kLibraryName);
}

}  // namespace platform::media
