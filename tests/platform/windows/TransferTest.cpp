/*
 * Exercises the scrap and cursor calls against the scripted desktop of the fixture. Each test
 * changes one side, by putting flavors or by replacing the desktop's clipboard, and then checks
 * the other side. Text is translated on the way in both directions, while a private flavor stays
 * inside the program.
 */
#include "platform/windows/Cursors.h"
#include "platform/windows/Scrap.h"
#include "platform/windows/WindowsFixture.h"

namespace platform {
namespace {

using TransferTest = WindowsFixture;
using Bytes = std::vector<uint8_t>;

constexpr OSType kPrivateFlavor = FourCC("priv");

TEST_F(TransferTest, OurTextReachesOtherProgramsAndPrivateFlavorsStay) {
  ClearCurrentScrap();
  // In Mac Roman 0x8E is é. The desktop gets UTF-8 with a line feed, while the program still reads
  // its own carriage return.
  PutScrapFlavor(GetCurrentScrap(), kScrapFlavorTypeText, Bytes{0x8E, '\r', 'b'});
  PutScrapFlavor(GetCurrentScrap(), kPrivateFlavor, Bytes{1, 2});
  EXPECT_EQ(user.desktop().clipboard.text, "é\nb");
  EXPECT_EQ(GetScrapText(), u"é\rb");
  EXPECT_EQ(GetScrapFlavorData(GetCurrentScrap(), kPrivateFlavor), (Bytes{1, 2}));

  // A scrap other than the current one leaves the desktop's clipboard as it was.
  Scrap own;
  PutScrapFlavor(&own, kScrapFlavorTypeText, Bytes{'x'});
  EXPECT_EQ(user.desktop().clipboard.text, "é\nb");
}

TEST_F(TransferTest, AnotherProgramsClipboardReplacesEverything) {
  PutScrapFlavor(GetCurrentScrap(), kPrivateFlavor, Bytes{1});
  user.desktop().clipboard = {"é\r\n\n", {"/a", "/b"}};
  // With the clipboard no longer ours, the private flavor put above must not be found any more.
  user.desktop().clipboard_is_ours = false;

  EXPECT_EQ(GetScrapFlavorData(GetCurrentScrap(), kPrivateFlavor), std::nullopt);
  // The pair "\r\n" becomes a single carriage return and the lone "\n" another, so two breaks stay
  // two.
  EXPECT_EQ(GetScrapFlavorData(GetCurrentScrap(), kScrapFlavorTypeText), (Bytes{0x8E, '\r', '\r'}));
  const Bytes files = GetScrapFlavorData(GetCurrentScrap(), kScrapFlavorTypeFiles).value();
  // Every path ends in a zero byte, the last one included.
  EXPECT_EQ(files, (Bytes{'/', 'a', 0, '/', 'b', 0}));

  PutScrapFlavor(GetCurrentScrap(), kScrapFlavorTypeFiles, files);
  // The text of the other program goes when our files arrive; the two are not merged.
  EXPECT_EQ(user.desktop().clipboard, (TransferData{std::nullopt, {"/a", "/b"}}));
}

TEST_F(TransferTest, TheCursorChangesWithoutAWait) {
  SetCursor({CursorShape::kWatch});
  // An unknown name is refused and leaves the watch showing.
  EXPECT_EQ(QDSetNamedPixMapCursor("unknown"), kParamErr);
  EXPECT_EQ(user.desktop().cursor.shape, CursorShape::kWatch);
  InitCursor();
  EXPECT_EQ(user.desktop().cursor.shape, CursorShape::kArrow);
}

}  // namespace
}  // namespace platform
