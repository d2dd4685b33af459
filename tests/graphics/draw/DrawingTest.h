#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Images.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "support/Canvas.h"
#include "support/TestFiles.h"
#include "support/foundation/StreamBytes.h"

namespace test {

// A white port with a current draw object, and an empty resource file in front of the chain.
class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_EQ(platform::FSOpenResourceFile(RefTo(MakeFile(name)), platform::Fork::kResource,
                                           platform::kReadWritePermission, file_),
              platform::kNoErr);
    draw.Init(&coord);
    SCLDraw::SetCurrent(&draw);
  }
  void TearDown() override { platform::CloseResFile(file_); }

  static void AddResource(OSType type, int16_t id, std::span<const uint8_t> bytes,
                          std::string_view name = {}) {
    platform::AddResource(platform::PtrToHand(bytes.data(), bytes.size()), type, id, name);
  }

  // 0xRRGGBB in the current port.
  static uint32_t PixelAt(int h, int v) {
    const SCLColorBytes bytes = SCLRGBColorToBytes(platform::GetCPixel(h, v));
    return static_cast<uint32_t>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
  }

  static platform::OwnedCGImage SolidImage(int width, int height, uint32_t rgb) {
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0xFF000000 | rgb);
    return platform::OwnedCGImage(platform::CGImageCreate(width, height, pixels));
  }

  const Canvas canvas{100, 100};
  SCLCoord coord;
  SCLDraw draw;

 private:
  platform::ResFileRefNum file_ = platform::kNoResFile;
};

// The object's record in a stream of that version, after the version and the object's id.
inline std::string RecordOf(SCLObject& object, uint32_t version) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(version);
  object.Write(stream);
  return std::string(stream.GetBytes().substr(8));
}

// Expects the object to read exactly these bytes.
inline void ReadRecord(SCLObject& object, uint32_t version, const std::string& record) {
  const std::string padding = version >= 16 && version <= 19 ? Byte(0) : "";
  SCLObjStream stream;
  Open(stream, Long(version) + "0000" + padding + record);
  object.Read(stream);
  EXPECT_TRUE(stream.IsAtEnd());
  EXPECT_FALSE(stream.IsDamaged());
}

}  // namespace test
