/*
 * Checks which cursor is on show as cursors are pushed, popped, set as default or loaded from
 * resources. The cursor stack and the default belong to SCLCursor as a whole, not to an object, so
 * the fixture clears them after each test. What is shown is read back from the platform.
 */
#include "DrawingTest.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/draw/ImageResources.h"
#include "platform/draw/Pictures.h"
#include "platform/windows/Cursors.h"
#include "support/ScriptedUser.h"

namespace {

using platform::CursorShape;

class SCLCursorTest : public test::DrawingTest {
 protected:
  ~SCLCursorTest() override { SCLCursor::DisposeAll(); }

  static CursorShape Shown() { return platform::GetCurrentCursor().shape; }

  // A named cursor from the pictures 1 and 2, with its hot spot at (1, 2).
  static void AddNamedCursor(int16_t id) {
    // The four numbers are stored as raw bytes in the machine's own order. PtrToHand copies them,
    // so the array may be local.
    const int32_t record[] = {1, 2, 1, 2};
    AddResource(FourCC("qCrs"), id, {reinterpret_cast<const uint8_t*>(record), sizeof record});
  }

  test::ScriptedUser user;
};

TEST_F(SCLCursorTest, ShowsTheTopThenTheDefaultThenTheArrow) {
  {
    const WatchCursorScope busy;
    SCLCursor::PushCursor(SCLCursor::GetIBeamCursor());
    EXPECT_EQ(Shown(), CursorShape::kIBeam);
    SCLCursor::PopCursor();
    // A new default stays hidden while the busy scope still has its watch on the stack, and
    // appears when the scope ends.
    SCLCursor::SetDefaultCursor(SCLCursor::GetCrossCursor());
    EXPECT_EQ(Shown(), CursorShape::kWatch);
  }
  EXPECT_EQ(Shown(), CursorShape::kCross);

  SCLCursor::PushCursor(SCLCursor::GetWatchCursor());
  // This drops the stack and the default together. The pop that follows finds an empty stack and
  // must do no harm, and the standard cursors can be fetched again afterwards.
  SCLCursor::DisposeAll();
  SCLCursor::PopCursor();
  EXPECT_EQ(Shown(), CursorShape::kArrow);
  SCLCursor::GetWatchCursor()->Set();
  EXPECT_EQ(Shown(), CursorShape::kWatch);
}

TEST_F(SCLCursorTest, ReadingANamedCursorRegistersIt) {
  AddNamedCursor(300);
  AddResource(platform::kPictureResourceType, 1,
              platform::EncodePicture(SolidImage(4, 4, 0x000000).get()));
  AddResource(platform::kPictureResourceType, 2,
              platform::EncodePicture(SolidImage(4, 4, 0x000040).get()));
  // A named cursor is stored under its negated number, so -300 refers to resource 300.
  const std::string record = test::Byte(1) + test::Short(-300);
  SCLCursor cursor;
  test::ReadRecord(cursor, 26, record);
  cursor.Set();

  ASSERT_EQ(Shown(), CursorShape::kCustom);
  EXPECT_EQ(platform::GetCurrentCursor().hot_spot, platform::MakePoint(1, 2));
  // The second picture is the mask, and darker means more opaque: 0xFF - 0x40 = 0xBF becomes the
  // alpha over black.
  EXPECT_EQ(platform::GetCurrentCursor().pixels.at(0), 0xBF000000);
  EXPECT_EQ(test::RecordOf(cursor, 26), record);
}

TEST_F(SCLCursorTest, FallsBackToTheResourceAndThenToTheArrow) {
  // The pictures 1 and 2 are not added here, so the named cursor cannot be built and the colour
  // cursor 301 is used. For 302 there is neither.
  AddNamedCursor(301);
  AddResource(platform::kColorCursorResourceType, 301,
              platform::EncodeColorCursor(SolidImage(7, 7, 0xFF0000).get(), {}));
  SCLCursor::CreateColorCursor(301)->Set();
  EXPECT_EQ(platform::GetCurrentCursor().width, 7);
  SCLCursor::CreateColorCursor(302)->Set();
  EXPECT_EQ(Shown(), CursorShape::kArrow);
}

}  // namespace
