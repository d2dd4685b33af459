/*
 * Passes text, file lists and drags between the display code and other programs, in both
 * directions. For the clipboard and the primary selection the other program is xclip, run as a
 * child process. For drags it is a second display connection on a worker thread, while the test's
 * own thread answers as the target. Since the other side works in its own time, its effects are
 * awaited with EXPECT_SOON.
 */
#include <future>

#include "X11Fixture.h"
#include "platform/windows/ForeignDrags.h"
#include "platform/windows/Scrap.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using Target = OutgoingDrag::Target;

std::string Paste(test::XDesktop& desktop, const std::string& type) {
  return desktop.Run({"xclip", "-selection", "clipboard", "-out", "-target", type});
}

// With -quiet xclip stays in the foreground, so the selection has an owner for as long as the
// child process runs.
test::CommandLine CopyCommand(const std::string& bytes, const std::string& type) {
  return {
      "xclip", "-quiet", "-selection", "clipboard", "-target", type, test::MakeFile("x", bytes)};
}

TEST_P(X11Test, TextGoesToAndComesFromOtherPrograms) {
  EXPECT_EQ(GetScrapText(), std::nullopt);
  PutScrapText(u"Café\rtwo");
  EXPECT_EQ(Paste(desktop, "UTF8_STRING"), "Café\ntwo");
  // STRING is Latin-1, where é is the single byte E9.
  EXPECT_EQ(Paste(desktop, "STRING"), "Caf\xE9\ntwo");
  EXPECT_EQ(Paste(desktop, "image/png"), "");
  {
    const test::ChildProcess owner(CopyCommand("日本\nnaïve", "UTF8_STRING"));
    EXPECT_SOON(GetScrapText(), u"日本\rnaïve");
  }
  const test::ChildProcess owner(CopyCommand("na\xEFve", "STRING"));
  EXPECT_SOON(GetScrapText(), u"naïve");
}

TEST_P(X11Test, ThePrimarySelectionGoesToAndComesFromOtherPrograms) {
  SetPrimarySelectionText(u"selected words");
  EXPECT_EQ(desktop.Run({"xclip", "-selection", "primary", "-out"}), "selected words");
  EXPECT_EQ(Paste(desktop, "UTF8_STRING"), "");
  const test::ChildProcess owner(
      {"xclip", "-quiet", "-selection", "primary", test::MakeFile("x", "chosen elsewhere")});
  EXPECT_SOON(GetPrimarySelectionText(), u"chosen elsewhere");
}

TEST_P(X11Test, LargeTextAndFileListsCrossTheClipboard) {
  display::Display& display = *GetDisplay();
  std::string text;
  for (int line = 0; text.size() < 3'000'000; ++line) text += std::to_string(line) + "\n";
  display.SetClipboard({.text = text, .files = {"/a b/é.tif", "/c"}});
  EXPECT_TRUE(display.OwnsClipboard());
  // EXPECT_TRUE keeps a failure from printing megabytes of text.
  EXPECT_TRUE(Paste(desktop, "UTF8_STRING") == text);
  EXPECT_EQ(Paste(desktop, "text/uri-list"), "file:///a%20b/%C3%A9.tif\r\nfile:///c\r\n");
  {
    const test::ChildProcess owner(CopyCommand(text, "UTF8_STRING"));
    // xclip offers the same text that was set above, so only the loss of ownership shows that the
    // next read comes from xclip.
    EXPECT_SOON(display.OwnsClipboard(), false);
    EXPECT_TRUE(display.ReadClipboard().text == text);
  }
  // The comment, the http address and the file on another host are dropped; only the local path
  // remains, with %20 decoded to a space.
  const test::ChildProcess owner(CopyCommand(
      "# note\r\nfile:///a%20b\r\nhttp://x/y\r\nfile://elsewhere/z\r\n", "text/uri-list"));
  EXPECT_SOON(display.ReadClipboard(), TransferData{.files = {"/a b"}});
}

// Plays another program: drags until the answer is the expected one, and drops.
bool DragAndDrop(const TransferData& data, Point where, Target expected) {
  const std::unique_ptr<display::Display> display = display::OpenX11Display();
  const std::unique_ptr<OutgoingDrag> drag = display->BeginDrag(data);
  EXPECT_EQ(drag->MoveTo(MakePoint(900, 700)), Target::kRefuses);
  const double deadline = display->Now() + 30;
  // The target's answer arrives later than the move that asks for it, so the move is repeated.
  // After 30 seconds the drop goes ahead whatever the answer.
  while (drag->MoveTo(where) != expected && display->Now() < deadline) {
    display->Wait({.deadline = display->Now() + 0.05});
    while (display->Poll()) continue;
  }
  return drag->Drop();
}

TEST_P(X11Test, DataIsDraggedFromOneProgramToAnother) {
  OpenMainWindow();
  const TransferData data{.text = "Café", .files = {"/a b", "/c"}};
  EXPECT_EQ(GetDisplay()->BeginDrag(data)->MoveTo(kBounds.Center()), Target::kOwnWindow);

  using Phase = internal::ForeignDrag::Phase;
  internal::ForeignDrag last;
  internal::SetForeignDragHandler([&last](const internal::ForeignDrag& drag) {
    last = drag;
    return drag.where.h < 200;
  });
  const auto drop = [&](Point where, Target expected) {
    // Calling get() at once would block the thread that has to answer the drag.
    auto dropped = std::async(std::launch::async, DragAndDrop, data, where, expected);
    EXPECT_SOON(dropped.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    return dropped.get();
  };

  EXPECT_TRUE(drop(MakePoint(150, 160), Target::kAccepts));
  EXPECT_EQ(last.phase, Phase::kDropped);
  EXPECT_EQ(last.window, window);
  EXPECT_EQ(last.where, MakePoint(150, 160));
  EXPECT_EQ(last.data, data);

  EXPECT_FALSE(drop(MakePoint(300, 160), Target::kRefuses));
  EXPECT_SOON(last.phase, Phase::kLeft);
  // The handler refers to the local variable last, so it must go before the test returns.
  internal::SetForeignDragHandler(nullptr);
}

}  // namespace
}  // namespace platform
