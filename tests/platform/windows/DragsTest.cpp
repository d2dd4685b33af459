/*
 * Runs whole drags with a scripted mouse, between two windows of this program and to and from
 * another one, and checks who is told, what data arrives and what is on the screen. The fixture's
 * handlers write each enter, leave and drop into one log string, so the order of the calls can be
 * compared at once. A test queues the mouse steps, then calls Track, which waits for the press and
 * hands it to TrackDrag. Drags that come from another program need no Track and are handled while
 * the script runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/draw/Offscreen.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/system/AEDescriptors.h"
#include "platform/windows/Drags.h"
#include "platform/windows/HFSFlavor.h"
#include "support/ScriptedUser.h"
#include "support/TemporaryHome.h"

namespace platform {
namespace {

using test::In;

constexpr DragItemRef kItem = 5;

// Items are counted from 1. A missing item is looked up under reference 0, and when there is no
// data the result is an empty descriptor rather than an error.
AEDesc Flavor(DragRef drag, int index, FlavorType type) {
  const auto data = GetFlavorData(drag, GetDragItemReferenceNumber(drag, index).value_or(0), type);
  return data ? AECreateDesc(type, *data) : AEDesc();
}

std::string TextOf(DragRef drag) {
  return std::string(AEGetDescText(Flavor(drag, 1, kDragFlavorTypeText)));
}

class DragsTest : public testing::Test {
 protected:
  DragsTest() {
    // Installed for no window in particular, this handler hears about both windows. The receive
    // handler below belongs to the target alone, so the source can be entered but never takes a
    // drop.
    InstallTrackingHandler(
        [this](DragTrackingMessage message, WindowRef window, DragRef) {
          // A tracking handler may draw without setting the port first, as the port is already
          // that of the window it is told about.
          EXPECT_EQ(GetPort(), GetWindowPort(window));
          const std::string name = window == source_.get() ? "source " : "target ";
          if (message == DragTrackingMessage::kEnterWindow) log_ += "+" + name;
          if (message == DragTrackingMessage::kLeaveWindow) log_ += "-" + name;
        },
        nullptr);
    InstallReceiveHandler(
        [this](WindowRef, DragRef drag) {
          // Reading the text here asks for the data before on_drop_ runs, which is what makes a
          // promise come due.
          log_ += "drop:" + TextOf(drag) + " ";
          return on_drop_ ? on_drop_(drag) : kNoErr;
        },
        target_.get());
  }

  ~DragsTest() override {
    // The handler was installed for all windows and captures this fixture, so it has to go before
    // the fixture does.
    RemoveTrackingHandler(nullptr);
    DisposeDrag(drag_);
  }

  static WindowRef NewShownWindow(const Rect& bounds) {
    const WindowRef window = CreateNewWindow(kSimpleWindowClass, 0, bounds);
    ShowWindow(window);
    return window;
  }

  void AddText(std::string_view text, FlavorFlags flags = 0) {
    AddDragItemFlavor(drag_, kItem, kDragFlavorTypeText, text.data(), text.size(), flags);
  }

  // Starts the drag with the user's next mouse-down.
  OSErr Track(RgnHandle outline = nullptr) {
    // Other events are passed over until the press arrives. The display test ends the loop when
    // the script has run out without a press.
    EventRecord record;
    while (record.what != kMouseDown && !IsDisplayLost()) WaitNextEvent(kEveryEvent, record, 60);
    return TrackDrag(drag_, record, outline);
  }

  // The order of these members matters: the windows are made before the two places that refer to
  // them. The source's corner is at (100, 100), so start_ is (110, 110) on the screen, and goal_
  // is (350, 150).
  test::ScriptedUser user_;
  OwnedWindow source_{NewShownWindow(MakeRect(100, 100, 200, 200))};
  OwnedWindow target_{NewShownWindow(MakeRect(300, 100, 400, 200))};
  const test::Place start_ = In(source_.get(), 10, 10);
  const test::Place goal_ = In(target_.get(), 50, 50);
  DragRef drag_ = NewDrag();
  std::function<OSErr(DragRef)> on_drop_;
  std::string log_;
};

TEST_F(DragsTest, APromiseIsKeptOnceWhenTheReceiverAsks) {
  int asked = 0;
  // Null data makes this flavor a promise, to be filled in by the send procedure when somebody
  // asks for it.
  AddDragItemFlavor(drag_, kItem, kDragFlavorTypeText, nullptr, 0, 0);
  SetDragSendProc(drag_, [&](FlavorType type, DragItemRef item, DragRef drag) {
    ++asked;
    // Asking for the data while it is being supplied finds nothing and does not call the procedure
    // a second time.
    EXPECT_FALSE(GetFlavorData(drag, item, type));
    return SetDragItemFlavorData(drag, item, type, AECreateTextDesc(type, "late").data);
  });
  user_.Drags(start_, goal_);
  EXPECT_EQ(Track(), kNoErr);
  EXPECT_EQ(log_, "+source -source +target drop:late -target ");
  // The data stays with the drag after the drop, so this second reading leaves the count at 1.
  EXPECT_EQ(TextOf(drag_), "late");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GetDragMouse(drag_), MakePoint(350, 150));
  EXPECT_EQ(GetDragAttributes(drag_), kDragHasLeftSenderWindow | kDragInsideSenderApplication);
}

TEST_F(DragsTest, ADragThatNobodyTakesIsCancelled) {
  AddText("x");
  on_drop_ = [](DragRef) { return kDragNotAcceptedErr; };
  // There are three ways to fail here: a receiver that refuses, a spot outside both windows, and a
  // window without a receive handler.
  for (const test::Place& place :
       {goal_, test::Place(MakePoint(700, 600)), In(source_.get(), 50, 50)}) {
    user_.Drags(start_, place);
    EXPECT_EQ(Track(), kUserCanceledErr);
  }
  // The last of the three drags stayed in the source. The flag for having left it, which the first
  // drag would have set, is not carried over.
  EXPECT_EQ(GetDragAttributes(drag_), kDragInsideSenderWindow | kDragInsideSenderApplication);

  log_.clear();
  // The button is still down when Escape is pressed. The target gets its leave message but no
  // drop.
  user_.PressesButton(start_).MovesTo(goal_).Presses(test::Key::kEscape);
  EXPECT_EQ(Track(), kUserCanceledErr);
  EXPECT_EQ(log_, "+source -source +target -target ");
}

TEST_F(DragsTest, AWindowBehindAModalOneTakesNoPart) {
  // The source is now modal, so the target gets neither messages nor the drop, although the
  // pointer ends up over it.
  BeginAppModalStateForWindow(source_.get());
  user_.Drags(start_, goal_);
  EXPECT_EQ(Track(), kUserCanceledErr);
  EXPECT_EQ(log_, "+source -source ");
  EndAppModalStateForWindow(source_.get());
}

TEST_F(DragsTest, AReceiverMayCloseItsWindowAndDisposeOfTheDrag) {
  on_drop_ = [this](DragRef drag) {
    // The highlight is deliberately left showing, so the window and the drag go away while it is
    // still drawn.
    ShowDragHilite(drag, ScopedRgn(MakeRect(0, 0, 20, 20)), true);
    target_.reset();
    DisposeDrag(drag);
    return kNoErr;
  };
  user_.Drags(start_, goal_);
  EXPECT_EQ(Track(), kNoErr);
  // drag_ still holds the old reference, which is refused with an error.
  EXPECT_EQ(AddDragItemFlavor(drag_, kItem, kDragFlavorTypeText, "x", 1, 0), kBadDragRefErr);
}

TEST_F(DragsTest, TheImageAndTheOutlineFollowThePointer) {
  const OwnedGWorld image(NewGWorld(kScreenDepth, MakeRect(0, 0, 20, 20)));
  {
    // The inner block puts the former port back before the drag begins.
    const PortScope port(image.get());
    PaintRect(MakeRect(0, 0, 20, 20));
  }
  // The region covers the left 10 of the image's 20 columns. The image's corner is at the press,
  // so at the goal the visible half covers columns 50 to 59 of the target.
  SetDragImage(drag_, image.get(), ScopedRgn(MakeRect(0, 0, 10, 20)), MakePoint(110, 110),
               kDragRegionAndImage);
  const test::Place in_image = In(target_.get(), 55, 55);
  const uint32_t background = user_.Sees(in_image);
  user_.PressesButton(start_).MovesTo(goal_).Does([&] {
    // The black image comes out darker than the background but not fully black, so the window
    // shows through it.
    EXPECT_LT(user_.Sees(in_image), background);
    EXPECT_GT(user_.Sees(in_image), 0U);
    EXPECT_EQ(user_.Sees(In(target_.get(), 65, 55)), background);
    // The outline moves with the pointer by (240, 40). Its right edge goes from 140 to 380, which
    // is 80 in the target, so column 79 is its last one.
    EXPECT_NE(user_.Sees(In(target_.get(), 79, 55)), background);
  });
  user_.ReleasesButton();
  EXPECT_EQ(Track(ScopedRgn(MakeRect(110, 110, 140, 140))), kNoErr);
  EXPECT_EQ(user_.Sees(in_image), background);
}

TEST_F(DragsTest, HidingTheHighlightKeepsWhatWasDrawnOverIt) {
  const PortScope port(GetWindowPort(target_.get()));
  const RGBColor background = GetCPixel(10, 20);
  ShowDragHilite(drag_, ScopedRgn(MakeRect(10, 10, 50, 50)), true);
  // The frame is drawn inside the region and is two pixels wide: column 11 is coloured, while 12
  // and 9 are not.
  EXPECT_EQ(GetCPixel(11, 20), GetThemeBrushAsColor(kThemeBrushDragHilite));
  EXPECT_EQ(GetCPixel(12, 20), background);
  EXPECT_EQ(GetCPixel(9, 20), background);

  // This bar crosses the frame in rows 30 to 39. Hiding restores row 20 but must leave row 35
  // black.
  PaintRect(MakeRect(0, 30, 100, 40));
  HideDragHilite(drag_);
  EXPECT_EQ(GetCPixel(11, 20), background);
  EXPECT_EQ(GetCPixel(11, 35), kBlack);
}

TEST_F(DragsTest, AnotherProgramGetsAllButTheSendersOwnFlavors) {
  user_.desktop().foreign_window = MakeRect(600, 100, 700, 200);
  AddText("secret", kFlavorSenderOnly);
  // 0x8E is é in Mac Roman, so the text is 4 bytes long here and reaches the other program as
  // UTF-8. The file URL arrives as a plain path with %20 decoded.
  AddDragItemFlavor(drag_, kItem + 1, kDragFlavorTypeText, "Caf\x8E", 4, 0);
  AddDragItemFlavor(drag_, kItem + 2, kDragFlavorTypeFileURL, "file:///a%20b", 13, 0);
  user_.Drags(start_, MakePoint(650, 150));
  EXPECT_EQ(Track(), kNoErr);
  EXPECT_EQ(user_.desktop().dropped_on_foreign_window, (TransferData{"Café", {"/a b"}}));
  EXPECT_EQ(GetDragAttributes(drag_), kDragHasLeftSenderWindow);
}

TEST_F(DragsTest, AnotherProgramDropsTextAndFiles) {
  user_.DropsFromAnotherProgram({.text = "Café"}, goal_).Acts();
  EXPECT_EQ(log_, "+target drop:Caf\x8E -target ");
  EXPECT_TRUE(user_.desktop().incoming_drag_accepted);

  const std::string path = test::TemporaryHome() / "cover.tif";
  // The temporary stream is closed at the end of this statement, so the content is written before
  // the drop.
  std::ofstream(path) << "content";
  std::string dropped;
  on_drop_ = [&](DragRef drag) {
    EXPECT_EQ(GetDragAttributes(drag), kDragHasLeftSenderWindow);
    return FSpMakePath(AEGetDescValue<HFSFlavor>(Flavor(drag, 1, kDragFlavorTypeHFS)).value().spec,
                       dropped);
  };
  user_.DropsFromAnotherProgram({.files = {path}}, goal_).Acts();
  EXPECT_EQ(dropped, path);

  // The source has no receive handler, so the drop is refused and the flag goes back to false.
  user_.DropsFromAnotherProgram({.text = "unwanted"}, start_).Acts();
  EXPECT_FALSE(user_.desktop().incoming_drag_accepted);
}

}  // namespace
}  // namespace platform
