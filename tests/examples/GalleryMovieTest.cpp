// The gallery's movie, played, stopped and looped by a user on a real desktop, and the box that a
// gallery without the media library shows in its place.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CloseRequest.h"
#include "platform/draw/Rects.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::XDesktop;

// In the scene's window, as its layout has it. The picture fills the box above the bar.
constexpr platform::Rect kPicture = {20, 20, 220, 340};  // top, left, bottom, right
constexpr platform::Point kPlay = {266, 52};             // v, h
constexpr platform::Point kStop = {266, 124};
constexpr platform::Point kRewind = {266, 200};
constexpr platform::Point kLoop = {296, 40};
constexpr int kStep = 12;
// The labels of Play and Stop, which are dimmed while they cannot be chosen.
constexpr platform::Rect kPlayLabel = {256, 36, 276, 72};
constexpr platform::Rect kStopLabel = {256, 108, 276, 144};
// The movie lasts two seconds.
constexpr const char* kPastTheEnd = "sleep 2.6";

class GalleryMovieTest : public testing::Test {
 protected:
  ~GalleryMovieTest() override {
    if (!gallery_ || gallery_->GetStatus()) return;
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0) << test::ErrorsOf(*gallery_);
  }

  void Start() {
    gallery_ = std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "movie"});
    scene_ = desktop_.FindWindow("^Movie$");
    ASSERT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == scene_ + "\n"; }));
    bounds_ = desktop_.GetBounds(scene_);
  }

  void Click(platform::Point place) {
    desktop_.Do("mousemove " + std::to_string(bounds_.left + place.h) + " " +
                std::to_string(bounds_.top + place.v) + " click 1");
  }

  // The picture, every few pixels.
  std::vector<uint32_t> Picture() {
    std::vector<uint32_t> samples;
    for (int v = kPicture.top; v < kPicture.bottom; v += kStep) {
      for (int h = kPicture.left; h < kPicture.right; h += kStep) {
        samples.push_back(
            desktop_.GetPixel(platform::MakePoint(bounds_.left + h, bounds_.top + v)));
      }
    }
    return samples;
  }

  // How many pixels of an area of the window are dark, as text is.
  int CountDark(const platform::Rect& area) {
    int dark = 0;
    for (int v = area.top; v < area.bottom; ++v) {
      for (int h = area.left; h < area.right; ++h) {
        const uint32_t pixel =
            desktop_.GetPixel(platform::MakePoint(bounds_.left + h, bounds_.top + v));
        if ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0x60) ++dark;
      }
    }
    return dark;
  }
  // Of a row of the box, inside its frame.
  int CountDarkInRow(int v) {
    return CountDark(platform::MakeRect(kPicture.left + 1, v, kPicture.right - 1, v + 1));
  }

  // Stop can be chosen while the movie plays, and Play while it does not.
  bool IsPlaying() { return CountDark(kStopLabel) > 0 && CountDark(kPlayLabel) == 0; }
  bool IsStill() { return CountDark(kPlayLabel) > 0 && CountDark(kStopLabel) == 0; }

  XDesktop desktop_{XDesktop::WindowManager::kNone};
  std::unique_ptr<ChildProcess> gallery_;
  std::string scene_;
  platform::Rect bounds_ = {};
};

TEST_F(GalleryMovieTest, PlayMovesThePictureStopHoldsItAndLoopStartsItOver) {
  Start();
  ASSERT_TRUE(desktop_.WaitUntil([&] { return IsStill(); }));
  const std::vector<uint32_t> first = Picture();
  Click(kPlay);
  std::vector<uint32_t> playing = first;
  EXPECT_TRUE(desktop_.WaitUntil([&] { return (playing = Picture()) != first; }));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Picture() != playing; }))
      << "the picture changes as time passes";

  // What is held shows only as time passes.
  Click(kStop);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsStill(); }));
  const std::vector<uint32_t> stopped = Picture();
  desktop_.Do("sleep 0.5");
  EXPECT_EQ(Picture(), stopped);
  Click(kRewind);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Picture() == first; }));

  // Without Loop the movie stops at its end.
  Click(kPlay);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsPlaying(); }));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsStill(); })) << "the movie does not end";
  const std::vector<uint32_t> at_the_end = Picture();
  desktop_.Do("sleep 0.4");
  EXPECT_EQ(Picture(), at_the_end);
  EXPECT_NE(at_the_end, first);

  // With it, Play starts from the beginning and goes on past the end, which only time shows.
  Click(kLoop);
  Click(kPlay);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsPlaying(); }));
  desktop_.Do(kPastTheEnd);
  EXPECT_TRUE(IsPlaying()) << "the movie ends";
  const std::vector<uint32_t> again = Picture();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Picture() != again; })) << "still playing";
  Click(kStop);
}

TEST_F(GalleryMovieTest, WithoutTheMediaLibraryTheBoxSaysSo) {
  // A library without a single element cannot play anything.
  const std::filesystem::path nothing = test::TemporaryHome() / "no-plugins";
  std::filesystem::create_directories(nothing);
  const test::ScopedVariable system_plugins("GST_PLUGIN_SYSTEM_PATH_1_0", nothing.c_str());
  const test::ScopedVariable plugins("GST_PLUGIN_PATH_1_0", nothing.c_str());
  const test::ScopedVariable registry("GST_REGISTRY_1_0", (nothing / "registry.bin").c_str());
  Start();
  // The message stands on a line 8 below the middle of the box.
  const int middle = (kPicture.top + kPicture.bottom + 16) / 2;
  EXPECT_GT(CountDarkInRow(middle + 4), 20);
  EXPECT_EQ(CountDarkInRow(kPicture.top + 20), 0);
  const std::vector<uint32_t> box = Picture();
  // Nothing shows that the click has been seen but time.
  Click(kPlay);
  desktop_.Do("sleep 0.4");
  EXPECT_EQ(Picture(), box);
}

}  // namespace
