#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "client/core/QImage.h"
#include "dialogs/IconSets.h"
#include "platform/draw/Images.h"
#include "support/Canvas.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/standins.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kSizes[] = {16, 32, 48};

// The resource IDs of each code's icons at 16, 32 and 48 pixels; 0 for none.
using IDs = std::array<int16_t, 3>;

std::map<int32_t, IDs> ExpectedIcons() {
  std::map<int32_t, IDs> icons = {
      {4, {3010}},
      {5, {3011}},
      {6, {3009}},
      {7, {3001}},
      {8, {3005}},
      {9, {3006}},
      {10, {3007}},
      {11, {3002}},
      {12, {3003}},
      {13, {3004}},
      {14, {3014}},
      {15, {3015}},
      {16, {3012}},
      {17, {3013}},
      {33, {3013}},
      {34, {3013}},
      {44, {3013}},
      {18, {3008}},
      {19, {3021}},
      {32, {3021}},
      {30, {3020}},
      {31, {3020}},
      {43, {3020}},
      {52, {5002}},
      {53, {5000}},
      {54, {5004}},
      {36, {4012, 4013, 4014}},
      {37, {4000, 4001, 4002}},
      {38, {4048, 4049, 4050}},
      {39, {4052, 4053, 4054}},
      {40, {4016, 4017, 4018}},
      {41, {4036, 4037, 4038}},
      {42, {4028, 4029, 4030}},
      {45, {5006, 5008, 5010}},
      {46, {4004, 4005, 4006}},
      {65, {4056, 4057, 4058}},
  };
  for (const int32_t code : {48, 49, 50, 51, 55}) icons[code] = {4008, 4009, 4010};
  for (const int32_t code : {56, 57, 58}) icons[code] = {4044, 4045, 4046};
  for (int32_t frame = 0; frame < 8; ++frame) icons[66 + frame] = {int16_t(3022 + frame)};
  return icons;
}

SCLIcon* IconFor(int32_t code, int32_t size) {
  switch (size) {
    case 16:
      return GetIconForCode(code);
    case 32:
      return GetIconForCode32(code);
    default:
      return GetIconForCode48(code);
  }
}

class IconSetsTest : public FrameworkTest {};

TEST_F(IconSetsTest, EachCodeFindsTheOneIconOfItsIDAtEachSizeThatItHas) {
  const std::map<int32_t, IDs> expected = ExpectedIcons();
  const auto look_up_all = [&](auto check) {
    for (int32_t code = -2; code < 90; ++code) {
      const auto found = expected.find(code);
      for (size_t size = 0; size < std::size(kSizes); ++size) {
        check(code, found == expected.end() ? int16_t{0} : found->second[size],
              IconFor(code, kSizes[size]));
      }
    }
  };
  look_up_all([](int32_t code, int16_t, SCLIcon* icon) {
    EXPECT_EQ(icon, nullptr) << "code " << code << " before the cache is loaded";
  });

  LoadIconCache();
  std::map<int16_t, SCLIcon*> by_id;
  std::set<SCLIcon*> icons;
  look_up_all([&](int32_t code, int16_t id, SCLIcon* icon) {
    EXPECT_EQ(icon != nullptr, id != 0) << "code " << code << ", ID " << id;
    if (!icon) return;
    icons.insert(icon);
    EXPECT_EQ(by_id.emplace(id, icon).first->second, icon) << "code " << code << ", ID " << id;
  });
  EXPECT_EQ(icons.size(), by_id.size()) << "an icon that stands for two IDs";
}

TEST_F(IconSetsTest, TheBadgesAndBusyFramesAreTheFrameworksOwnAtSixteenPixels) {
  LoadIconCache();
  for (const auto& [code, ids] : ExpectedIcons()) {
    if (ids[0] >= 4000) continue;
    const SCLIcon* icon = GetIconForCode(code);
    ASSERT_NE(icon, nullptr) << "code " << code;
    EXPECT_TRUE(icon->IsValid()) << "code " << code;
    EXPECT_EQ(icon->GetResID(), ids[0]) << "code " << code;
    EXPECT_EQ(icon->GetSize(), (SCLSize{16, 16})) << "code " << code;
  }
}

TEST_F(IconSetsTest, TheCacheIsLoadedOnceUntilItIsReleased) {
  LoadIconCache();
  SCLIcon* workspace = GetIconForCode(37);
  ASSERT_NE(workspace, nullptr);
  LoadIconCache();
  EXPECT_EQ(GetIconForCode(37), workspace);

  ReleaseIconCache();
  EXPECT_EQ(GetIconForCode(37), nullptr);
  LoadIconCache();
  EXPECT_NE(GetIconForCode(37), nullptr);

  // A host that terminates and initialises again starts without icons.
  TYUI_Terminate();
  EXPECT_EQ(GetIconForCode(37), nullptr);
  EXPECT_EQ(GetIconForCode48(37), nullptr);
  ASSERT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
  EXPECT_EQ(GetIconForCode(37), nullptr);
  LoadIconCache();
  EXPECT_NE(GetIconForCode(37), nullptr);
}

TEST_F(IconSetsTest, PNGBytesBecomeANewIconInMemoryAlone) {
  const fs::path temporary = TemporaryHome() / "temporary";
  fs::create_directories(temporary);
  const ScopedVariable temporary_folder("TMPDIR", temporary.c_str());
  // What writing through the temporary folder would spoil.
  const fs::path kept = TemporaryHome() / "kept.txt";
  std::ofstream(kept) << "kept";
  fs::create_symlink(kept, temporary / "tmp-icon.png");

  const auto png = [](int side, uint32_t pixel) {
    const std::vector<uint32_t> pixels(size_t(side) * side, pixel);
    const platform::OwnedCGImage image(platform::CGImageCreate(side, side, pixels));
    return platform::CGImageEncodePNG(image.get());
  };
  const ostrel::q::QImage red(standins::NewImage(u"image/png", png(20, 0xFFFF0000)));
  const ostrel::q::QImage blue(standins::NewImage(u"image/png", png(12, 0xFF0000FF)));
  const std::unique_ptr<SCLIcon> first = CreateIconFromPNGData(red);
  const std::unique_ptr<SCLIcon> second = CreateIconFromPNGData(blue);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetSize(), (SCLSize{20, 20}));
  EXPECT_EQ(second->GetSize(), (SCLSize{12, 12}));
  const Canvas canvas(20, 20);
  first->Draw({0, 0});
  second->Draw({0, 0});
  EXPECT_EQ(platform::GetCPixel(4, 4), platform::MakeColor(0x0000FF));
  EXPECT_EQ(platform::GetCPixel(16, 16), platform::MakeColor(0xFF0000));

  const std::vector<uint8_t> damaged = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage(standins::NewImage(u"image/png", damaged))),
            nullptr);
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage(standins::NewImage(u"image/png", {}))),
            nullptr);
  EXPECT_EQ(CreateIconFromPNGData(ostrel::q::QImage()), nullptr);

  std::ifstream kept_file(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept_file), {}), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace test
