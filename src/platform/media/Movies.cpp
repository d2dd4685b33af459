/*
 * Turns the bytes of a media file into a movie that GStreamer decodes, and keeps its latest
 * picture as an image. NewMovieFromHandle puts the bytes into an anonymous file, and Build opens a
 * playbin on it, paused at the first frame. The real_time flag, set once in Build, then chooses
 * between two paths: the player runs by itself and FollowThePlayer collects its newest sample, or
 * the pipeline stays paused and FollowTheClock seeks to the frame that is due. StartMovie installs
 * a timer that calls MoviesTask, which takes the right path. Both end in TakeSample, which raises
 * picture_serial so that controllers notice the new picture.
 */
#include "platform/media/Movies.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/media/GStreamer.h"
#include "platform/media/MovieRecord.h"
#include "platform/system/Memory.h"
#include "platform/windows/DisplayConnection.h"

namespace platform {
namespace {

// How long a call waits for the library to bring a picture: a bound, so that a movie that cannot
// be decoded never hangs the program.
constexpr GstClockTime kPrerollTimeout = 5 * GST_SECOND;
constexpr double kDefaultFrameRate = 25;
// A seek aims this far into a frame, so that rounding never lands on the one before.
constexpr double kFrameMargin = 1e-3;

// The player converts to this format, so TakeSample can count on four bytes a pixel. Square pixels
// make width and height give the true proportions.
constexpr const char* kPictureCaps = "video/x-raw,format=BGRx,pixel-aspect-ratio=1/1";

// Without an open display the answer is false, and the movie plays in real time.
bool DisplayKeepsOwnTime() {
  const display::Display* display = GetDisplayIfOpen();
  return display && display->KeepsOwnTime();
}

GstElement* MakeElement(const char* factory) {
  return GST(gst_element_factory_make)(factory, nullptr);
}

// The bytes live in an anonymous file, which the player reads like any other, seeking freely.
int WriteToAnonymousFile(std::span<const uint8_t> bytes) {
  const int file = memfd_create("movie", MFD_CLOEXEC);
  if (file < 0) return -1;
  size_t written = 0;
  while (written < bytes.size()) {
    // One write may take fewer bytes than it was offered, so the next goes on from where it
    // stopped.
    const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
    if (step <= 0) {
      close(file);
      return -1;
    }
    written += static_cast<size_t>(step);
  }
  return file;
}

// A fakesink discards the sound. It also serves when no autoaudiosink can be made, so that the
// pictures still play.
GstElement* MakeSoundSink(bool real_time) {
  GstElement* sink = real_time ? MakeElement("autoaudiosink") : nullptr;
  return sink ? sink : MakeElement("fakesink");
}

GstElement* MakePictureSink() {
  GstElement* sink = MakeElement("appsink");
  GstCaps* caps = GST(gst_caps_from_string)(kPictureCaps);
  // Holding one buffer and dropping the older one gives a slow caller the latest picture instead
  // of blocking the player. With sync on, pictures come out at their time on the player's clock.
  g_object_set(sink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE, nullptr);
  GST(gst_mini_object_unref)(GST_MINI_OBJECT_CAST(caps));
  return sink;
}

// Takes what the player has posted, which would otherwise pile up, and answers whether it holds
// one of those kinds.
bool TakeMessages(GstElement* pipeline, GstMessageType kinds) {
  GstBus* bus = GST(gst_element_get_bus)(pipeline);
  bool found = false;
  // Popping with a filter also discards messages of other kinds on the way, so the bus is emptied
  // even when the answer is false.
  while (GstMessage* message = GST(gst_bus_pop_filtered)(bus, kinds)) {
    found = true;
    GST(gst_mini_object_unref)(GST_MINI_OBJECT_CAST(message));
  }
  GST(gst_object_unref)(bus);
  return found;
}

bool HasFailed(GstElement* pipeline) { return TakeMessages(pipeline, GST_MESSAGE_ERROR); }

// Waits, within the bound, for a change of state to be complete.
bool Settle(GstElement* pipeline) {
  // Blocks until the change is complete. A change still under way after the 5 seconds counts as a
  // failure.
  return GST(gst_element_get_state)(pipeline, nullptr, nullptr, kPrerollTimeout) ==
         GST_STATE_CHANGE_SUCCESS;
}

EventTime Seconds(gint64 nanoseconds) {
  return static_cast<EventTime>(nanoseconds) / static_cast<EventTime>(GST_SECOND);
}

gint64 Nanoseconds(EventTime seconds) {
  return Truncate<gint64>(seconds * static_cast<EventTime>(GST_SECOND));
}

}  // namespace

MovieRecord::~MovieRecord() {
  // The timer's callback holds a bare pointer to this movie, so the timer goes first. The pipeline
  // has to reach the NULL state before its last reference is dropped, and the file is closed once
  // the player no longer reads it.
  RemoveEventLoopTimer(timer);
  if (pipeline) {
    GST(gst_element_set_state)(pipeline, GST_STATE_NULL);
    GST(gst_object_unref)(picture_sink);
    GST(gst_object_unref)(pipeline);
  }
  if (file >= 0) close(file);
}

namespace {

// Takes a sample's picture and its frame rate.
bool TakeSample(MovieRecord& movie, GstSample* sample) {
  // From here on the sample belongs to this function, which releases it at the end whether or not
  // a picture was taken.
  if (!sample) return false;
  const GstStructure* format = GST(gst_caps_get_structure)(GST(gst_sample_get_caps)(sample), 0);
  int width = 0;
  int height = 0;
  GST(gst_structure_get_int)(format, "width", &width);
  GST(gst_structure_get_int)(format, "height", &height);
  int numerator = 0;
  int denominator = 0;
  // A missing or zero rate keeps the earlier one, so frame_rate stays above zero for the divisions
  // by it. A fraction of 30000/1001 gives about 29.97.
  if (GST(gst_structure_get_fraction)(format, "framerate", &numerator, &denominator) &&
      numerator > 0 && denominator > 0) {
    movie.frame_rate = static_cast<double>(numerator) / denominator;
  }
  GstBuffer* buffer = GST(gst_sample_get_buffer)(sample);
  GstMapInfo map{};
  const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  bool taken = false;
  if (buffer && width > 0 && height > 0 && GST(gst_buffer_map)(buffer, &map, GST_MAP_READ)) {
    // The copy reads this many bytes, so a smaller buffer is refused. A picture of 320 by 240
    // needs 307200.
    if (map.size >= needed) {
      // Each pixel arrives as the bytes blue, green, red, unused: 0x..RRGGBB in memory order.
      std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
      std::memcpy(pixels.data(), map.data, needed);
      // The fourth byte has no defined content in this format, so it is set to full opacity.
      for (uint32_t& pixel : pixels) pixel |= 0xFF000000;
      movie.picture.reset(CGImageCreate(width, height, pixels));
      movie.natural = {0, 0, ToCoordinate(height), ToCoordinate(width)};
      ++movie.picture_serial;
      taken = true;
    }
    GST(gst_buffer_unmap)(buffer, &map);
  }
  GST(gst_mini_object_unref)(GST_MINI_OBJECT_CAST(sample));
  return taken;
}

GstSample* PullPreroll(MovieRecord& movie, GstClockTime timeout) {
  GstSample* sample = nullptr;
  g_signal_emit_by_name(movie.picture_sink, "try-pull-preroll", timeout, &sample);
  return sample;
}

GstSample* PullNewest(MovieRecord& movie) {
  GstSample* newest = nullptr;
  for (;;) {
    GstSample* sample = nullptr;
    // With no waiting time the call gives null as soon as nothing is queued. Older samples are
    // released on the way, and the caller takes over the one returned.
    g_signal_emit_by_name(movie.picture_sink, "try-pull-sample", GstClockTime{0}, &sample);
    if (!sample) return newest;
    if (newest) GST(gst_mini_object_unref)(GST_MINI_OBJECT_CAST(newest));
    newest = sample;
  }
}

// Moves the player, and brings the picture there.
void Seek(MovieRecord& movie, EventTime time) {
  // Flushing drops what is queued and makes a paused pipeline bring a new picture. The accurate
  // flag asks for the exact time rather than a nearby key frame.
  const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  if (!GST(gst_element_seek_simple)(movie.pipeline, GST_FORMAT_TIME, flags, Nanoseconds(time))) {
    return;
  }
  // A running player delivers its pictures in its own time, and FollowThePlayer collects them, so
  // there is nothing to wait for.
  if (movie.real_time && movie.playing) return;
  Settle(movie.pipeline);
  TakeSample(movie, PullPreroll(movie, kPrerollTimeout));
  TakeMessages(movie.pipeline, GST_MESSAGE_ANY);
}

// The last frame starts this long before the end.
EventTime LastFrameTime(const MovieRecord& movie) {
  // Two seconds at 25 frames a second are 50 frames, the last starting at 49 / 25 = 1.96. The
  // margin keeps a duration a hair too long from counting as one more frame.
  const double frames = std::ceil(movie.duration * movie.frame_rate - kFrameMargin);
  return std::max(frames - 1, 0.0) / movie.frame_rate;
}

// On the display's own clock, the time that is due, and the picture for it, frame by frame.
EventTime DueTime(const MovieRecord& movie) {
  if (!movie.playing) return movie.time;
  // A movie placed at 2 seconds when the clock read 10 is due at 5 when it reads 13.
  return std::min(movie.time + (GetCurrentEventTime() - movie.clock_start), movie.duration);
}

void FollowTheClock(MovieRecord& movie, EventTime due) {
  const int64_t last = Truncate<int64_t>(LastFrameTime(movie) * movie.frame_rate + kFrameMargin);
  // At 25 frames a second, 0.5 seconds is 12.5 and so frame 12. The end of a movie of 2 seconds
  // would be frame 50, which does not exist, and is held at 49.
  const int64_t frame = std::clamp<int64_t>(
      Truncate<int64_t>(due * movie.frame_rate + kFrameMargin), 0, std::max<int64_t>(last, 0));
  // The timer asks twice a frame, and controllers ask as well; this spares them a seek for the
  // frame already there.
  if (frame == movie.shown_frame) return;
  movie.shown_frame = frame;
  Seek(movie, static_cast<double>(frame) / movie.frame_rate + kFrameMargin);
}

void FollowThePlayer(MovieRecord& movie) {
  TakeSample(movie, PullNewest(movie));
  if (TakeMessages(movie.pipeline, GST_MESSAGE_EOS)) movie.reached_end = true;
}

void PlaceAt(MovieRecord& movie, EventTime time) {
  movie.time = std::clamp(time, 0.0, movie.duration);
  movie.clock_start = GetCurrentEventTime();
  // No frame has this number, so FollowTheClock seeks even when the frame is the one shown before.
  movie.shown_frame = -1;
  movie.reached_end = false;
  if (movie.real_time) {
    // At the very end there would be no picture left to bring, so the seek stops just inside the
    // last frame, while movie.time keeps the time asked for.
    Seek(movie, std::min(movie.time, LastFrameTime(movie) + kFrameMargin));
  } else {
    FollowTheClock(movie, movie.time);
  }
}

bool Build(MovieRecord& movie, bool real_time) {
  movie.real_time = real_time;
  movie.pipeline = MakeElement("playbin");
  movie.picture_sink = MakePictureSink();
  if (!movie.pipeline || !movie.picture_sink) return false;
  GST(gst_object_ref_sink)(movie.picture_sink);  // Kept for pulling, after the player takes it.
  // Opening this path gives the player its own file position, starting at 0, whereas the
  // descriptor's own stands at the end after writing.
  const std::string uri = "file:///proc/self/fd/" + std::to_string(movie.file);
  g_object_set(movie.pipeline, "uri", uri.c_str(), "video-sink", movie.picture_sink, "audio-sink",
               MakeSoundSink(real_time), nullptr);
  GST(gst_element_set_state)(movie.pipeline, GST_STATE_PAUSED);
  if (!Settle(movie.pipeline) || HasFailed(movie.pipeline)) return false;
  gint64 duration = 0;
  if (GST(gst_element_query_duration)(movie.pipeline, GST_FORMAT_TIME, &duration)) {
    movie.duration = std::max(Seconds(duration), 0.0);
  }
  TakeSample(movie, PullPreroll(movie, 0));
  // The picture from pausing is frame 0, so FollowTheClock has nothing to do until frame 1 is due.
  movie.shown_frame = 0;
  return true;
}

}  // namespace

// Making and storing

OSErr NewMovieFromHandle(Movie* movie, Handle bytes, int16_t /*flags*/) {
  if (!movie || !bytes) return kParamErr;
  *movie = nullptr;
  if (!media::IsMediaLibraryAvailable()) return kMovieUnavailableErr;
  auto made = std::make_unique<MovieRecord>();
  const std::span<const uint8_t> data = GetHandleBytes(bytes);
  made->bytes.assign(data.begin(), data.end());
  made->file = WriteToAnonymousFile(made->bytes);
  if (made->file < 0) return kMemFullErr;
  if (!Build(*made, !DisplayKeepsOwnTime())) return kInvalidMovieErr;
  *movie = made.release();
  return kNoErr;
}

void DisposeMovie(Movie movie) { delete movie; }

OSErr PutMovieIntoHandle(Movie movie, Handle bytes) {
  if (!movie || !bytes) return kParamErr;
  if (const OSErr error = SetHandleSize(bytes, movie->bytes.size()); error != kNoErr) return error;
  // The handle's bytes are fetched after the resizing, so that the span has the new size and
  // place.
  std::ranges::copy(movie->bytes, GetHandleBytes(bytes).begin());
  return kNoErr;
}

// Playing

void StartMovie(Movie movie) {
  if (!movie || movie->playing) return;
  // Starting a finished movie plays it again from the beginning. This comes before playing is set,
  // so that Seek waits for the first picture even in real time.
  if (IsMovieDone(movie)) PlaceAt(*movie, 0);
  movie->playing = true;
  // Taken anew so that the time spent stopped does not count as played.
  movie->clock_start = GetCurrentEventTime();
  if (movie->real_time) GST(gst_element_set_state)(movie->pipeline, GST_STATE_PLAYING);
  // Twice a frame, so that each frame is taken within half a frame of its time.
  const double rate = movie->frame_rate > 0 ? movie->frame_rate : kDefaultFrameRate;
  // At 25 frames a second this is 0.02 seconds.
  const EventTime interval = 1 / (2 * rate);
  movie->timer = InstallEventLoopTimer(interval, interval, [movie] { MoviesTask(movie); });
}

void StopMovie(Movie movie) {
  if (!movie || !movie->playing) return;
  // Has to be read while playing is still set: afterwards GetMovieTime answers with movie.time
  // itself.
  movie->time = GetMovieTime(movie);
  movie->playing = false;
  RemoveEventLoopTimer(std::exchange(movie->timer, nullptr));
  if (movie->real_time) {
    GST(gst_element_set_state)(movie->pipeline, GST_STATE_PAUSED);
    Settle(movie->pipeline);
  }
}

bool IsMoviePlaying(Movie movie) { return movie && movie->playing; }

void GoToBeginningOfMovie(Movie movie) {
  if (movie) PlaceAt(*movie, 0);
}

void GoToEndOfMovie(Movie movie) {
  if (movie) PlaceAt(*movie, movie->duration);
}

bool IsMovieDone(Movie movie) {
  if (!movie) return false;
  // The player's position may stop a little short of the duration, so its end message counts as
  // well.
  return movie->reached_end || GetMovieTime(movie) >= movie->duration;
}

EventTime GetMovieDuration(Movie movie) { return movie ? movie->duration : 0; }

EventTime GetMovieTime(Movie movie) {
  if (!movie) return 0;
  if (!movie->real_time || !movie->playing) return DueTime(*movie);
  gint64 position = 0;
  if (!GST(gst_element_query_position)(movie->pipeline, GST_FORMAT_TIME, &position)) {
    return movie->time;
  }
  return std::clamp(Seconds(position), 0.0, movie->duration);
}

void SetMovieTime(Movie movie, EventTime time) {
  if (movie) PlaceAt(*movie, time);
}

Rect GetMovieNaturalBounds(Movie movie) { return movie ? movie->natural : Rect{}; }

bool MoviesTask(Movie movie) {
  if (!movie) return false;
  const uint64_t before = movie->picture_serial;
  if (movie->real_time) {
    if (movie->playing) FollowThePlayer(*movie);
  } else {
    // This also runs for a stopped movie, whose due time stands still, so that the frame stays the
    // same and no seek follows.
    FollowTheClock(*movie, DueTime(*movie));
  }
  return movie->picture_serial != before;
}

}  // namespace platform
