/*
 * Checks that numbers turn into big-endian bytes and back, and that four-character codes pack the
 * same way.
 */
#include <gmock/gmock.h>

#include "platform/ByteOrder.h"
#include "platform/Types.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

TEST(ByteOrderTest, NumbersAreReadAndWrittenMostSignificantByteFirst) {
  EXPECT_THAT(BigEndianBytes(uint32_t{0x01020304}), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(BigEndianBytes(int16_t{-2}), ElementsAre(0xFF, 0xFE));
  EXPECT_THAT(BigEndianBytes<char>(uint16_t{0x4142}), ElementsAre('A', 'B'));

  const uint8_t bytes[] = {0x80, 0x01, 0xFF};
  // The length of the span sets the width, and no bytes read as 0.
  EXPECT_EQ(ReadBigEndian(std::span(bytes)), 0x8001FFu);
  EXPECT_EQ(ReadBigEndian(std::span(bytes).first(1)), 0x80u);
  EXPECT_EQ(ReadBigEndian(std::span<const uint8_t>()), 0u);
  // Characters are bytes, whatever the sign of char.
  EXPECT_EQ(ReadBigEndian(std::string_view("\xFF\x01", 2)), 0xFF01u);
  // The reader returns an unsigned value: -300 is stored as FE D4 and read as 65236, and the cast
  // restores the sign.
  EXPECT_EQ(static_cast<int16_t>(ReadBigEndian(BigEndianBytes(int16_t{-300}))), -300);

  std::vector<uint8_t> appended = {9};
  // Only the low three bytes are appended, so 0x0A is dropped.
  AppendBigEndian(appended, 0x0A0B0C0D, 3);
  AppendBigEndian(appended, 0x1122334455667788, 8);
  EXPECT_THAT(appended,
              ElementsAre(9, 0x0B, 0x0C, 0x0D, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88));
}

TEST(ByteOrderTest, FourCharacterCodesAreBigEndian) {
  static_assert(FourCC("QUIT") == 0x51554954);
  // Neither a negative char nor an embedded zero may disturb the other bytes.
  static_assert(FourCC("\xFF\0\0a") == 0xFF000061);
  EXPECT_THAT(FourCCChars(FourCC("TEXT")), ElementsAre('T', 'E', 'X', 'T'));
}

}  // namespace
}  // namespace platform
