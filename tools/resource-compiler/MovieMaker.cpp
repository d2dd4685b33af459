/*
 * Generates a short test movie in memory by running a GStreamer pipeline. Pipeline writes the
 * description, Write runs it until the stream ends, and MakeMovie lends it an anonymous file and
 * reads the bytes back. Failure of the library, the file or the pipeline gives an empty string.
 */
#include "resource-compiler/MovieMaker.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/media/GStreamer.h"

namespace compiler {
namespace {

constexpr int kSoundRate = 44100;
// 44100 / 25 is exactly 1764, so a buffer of sound lasts as long as a picture. Equal buffer counts
// then give equal lengths: 50 of each make two seconds.
constexpr int kSamplesPerFrame = kSoundRate / kMovieFrameRate;
constexpr GstClockTime kWritingTimeout = 30 * GST_SECOND;

std::string Pipeline(const MovieRecipe& recipe, const std::string& path) {
  const std::string frames = std::to_string(recipe.frames);
  std::string pipeline =
      "videotestsrc pattern=ball animation-mode=frames background-color=0xFF204080 num-buffers=" +
      frames + " ! video/x-raw,width=" + std::to_string(recipe.width) +
      ",height=" + std::to_string(recipe.height) + ",framerate=" + std::to_string(kMovieFrameRate) +
      "/1 ! theoraenc ! oggmux name=mux ! filesink location=" + path;
  if (recipe.sound) {
    // The sound is a second branch of the same pipeline, and "mux." at its end joins it to the
    // muxer named above.
    pipeline += " audiotestsrc samplesperbuffer=" + std::to_string(kSamplesPerFrame) +
                " num-buffers=" + frames + " ! audio/x-raw,rate=" + std::to_string(kSoundRate) +
                " ! audioconvert ! vorbisenc ! mux.";
  }
  return pipeline;
}

bool Write(const MovieRecipe& recipe, const std::string& path) {
  GstElement* pipeline = GST(gst_parse_launch)(Pipeline(recipe, path).c_str(), nullptr);
  if (!pipeline) return false;
  GST(gst_element_set_state)(pipeline, GST_STATE_PLAYING);
  GstBus* bus = GST(gst_element_get_bus)(pipeline);
  // Waits for the end of the stream, an error or the timeout, which gives null. Only the first
  // means that the muxer has finished the file.
  GstMessage* end = GST(gst_bus_timed_pop_filtered)(
      bus, kWritingTimeout, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool written = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
  if (end) GST(gst_mini_object_unref)(GST_MINI_OBJECT_CAST(end));
  GST(gst_object_unref)(bus);
  // GStreamer requires a pipeline to be in the null state before its last reference goes.
  GST(gst_element_set_state)(pipeline, GST_STATE_NULL);
  GST(gst_object_unref)(pipeline);
  return written;
}

std::string ReadAll(int file) {
  std::string bytes;
  char buffer[1 << 16];
  lseek(file, 0, SEEK_SET);
  for (ssize_t count = 0; (count = read(file, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

}  // namespace

std::string MakeMovie(const MovieRecipe& recipe) {
  if (!platform::media::IsMediaLibraryAvailable()) return {};
  // The muxer writes into an anonymous file, which goes with this call.
  const int file = memfd_create("movie", MFD_CLOEXEC);
  if (file < 0) return {};
  // The file sink takes a path and not a descriptor, and this path leads to the same anonymous
  // file.
  const bool written = Write(recipe, "/proc/self/fd/" + std::to_string(file));
  std::string bytes = written ? ReadAll(file) : std::string();
  close(file);
  return bytes;
}

}  // namespace compiler
