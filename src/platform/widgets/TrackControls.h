// The controls that show a value along a track. For the platform layer only.
#pragma once

#include "platform/draw/ThemeTracks.h"
#include "platform/widgets/Control.h"

namespace platform::internal {

// It lies along the longer side of its bounds.
struct TrackControlBase : Control {
  void Draw() override { DrawThemeTrack(Look()); }

  virtual ThemeTrackDrawInfo Look() const;
};

// A track with a thumb that can be dragged.
struct ThumbControl : TrackControlBase {
  explicit ThumbControl(bool live) : is_live(live) {}

  // `grip` is where the mouse holds the thumb, from the thumb's top left corner.
  ControlPartCode TrackThumb(Point start, Point grip, const ControlAction& track_action);

  bool is_live;  // the action hears of every change while the thumb is dragged
};

struct ScrollBar final : ThumbControl {
  using ThumbControl::ThumbControl;

  ThemeTrackDrawInfo Look() const override;
  ControlPartCode PartAt(Point where) const override;
  ControlPartCode Track(Point start, ControlPartCode part,
                        const ControlAction& track_action) override;

  int32_t view_size = 0;
};

// A press anywhere on it brings the thumb there.
struct Slider final : ThumbControl {
  // Takes the variant bits of its definition.
  explicit Slider(int16_t variant);

  ThemeTrackDrawInfo Look() const override;
  ControlPartCode PartAt(Point /*where*/) const override { return kControlIndicatorPart; }
  ControlPartCode Track(Point start, ControlPartCode part,
                        const ControlAction& track_action) override;
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;

  ThemeThumbDirection direction = ThemeThumbDirection::kDownOrRight;
  bool has_tick_marks;
};

struct ProgressBar final : TrackControlBase {
  ~ProgressBar() override { RemoveEventLoopTimer(next_frame); }

  void Draw() override;
  ThemeTrackDrawInfo Look() const override;

  bool is_indeterminate = false;
  EventLoopTimerRef next_frame = nullptr;
};

}  // namespace platform::internal
