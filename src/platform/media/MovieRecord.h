// What a movie is made of, for the movie manager and its controllers.
#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <vector>

#include "platform/draw/Images.h"
#include "platform/media/Movies.h"

namespace platform {

struct MovieRecord {
  MovieRecord() = default;
  ~MovieRecord();
  MovieRecord(const MovieRecord&) = delete;
  MovieRecord& operator=(const MovieRecord&) = delete;

  std::vector<uint8_t> bytes;
  int file = -1;
  GstElement* pipeline = nullptr;
  GstElement* picture_sink = nullptr;
  // Played on the system's clock by the player, rather than frame by frame on the display's.
  bool real_time = false;

  bool playing = false;
  bool reached_end = false;
  EventTime duration = 0;
  double frame_rate = 25;
  // The movie's time when it was last placed or stopped, and the clock's time then.
  EventTime time = 0;
  EventTime clock_start = 0;
  int64_t shown_frame = -1;
  EventLoopTimerRef timer = nullptr;

  OwnedCGImage picture;
  Rect natural;
  // Changes with every new picture.
  uint64_t picture_serial = 0;
};

}  // namespace platform
