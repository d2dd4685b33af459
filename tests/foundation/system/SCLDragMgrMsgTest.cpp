/*
 * A drag is built as its source would build it, then read through a second message attached to the
 * same DragRef. The source owns the drag, so a receiver may come and go while the items stay. A
 * second test covers the system probe that decides whether drags are possible.
 */
#include <gtest/gtest.h>

#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLSystem.h"
#include "platform/draw/Regions.h"
#include "platform/system/Gestalt.h"
#include "support/ScriptedUser.h"

namespace {

using namespace platform;

TEST(SCLDragMgrMsgTest, AReceiverReadsWhatTheSourceAddedAndLeavesTheDragToIt) {
  const test::ScriptedUser user;
  const OwnedWindow window(CreateNewWindow(kSimpleWindowClass, 0, MakeRect(100, 50, 300, 200)));
  const EventRecord record{.what = kMouseDown, .where = MakePoint(110, 60)};
  SCLEventMessage mouse_down(nullptr, record);
  auto source = std::make_unique<SCLDragMgrMsg>();
  source->BeginOutgoingDrag(mouse_down);
  // The region is local to the window, whose content starts at (100, 50), so the item's bounds
  // become 105, 55, 115, 65 on the screen.
  source->AddItemFlavor(7, kDragFlavorTypeText, "abc", 3, true, window.get(),
                        ScopedRgn(MakeRect(5, 5, 15, 15)));
  source->AddItemFlavor(9, kDragFlavorTypeHFS, nullptr, 0, false, window.get(), nullptr);
  const DragRef drag = source->GetDragRef();

  EXPECT_EQ(source->GetMouse(), (SCLPoint{110, 60}));
  EXPECT_EQ(GetDragItemBounds(drag, 7), MakeRect(105, 55, 115, 65));
  // Only the outline is dragged: x = 105 lies on the left edge, and 106 is already inside the
  // hollow.
  EXPECT_TRUE(PtInRgn(MakePoint(105, 60), source->GetDragRegion()));
  EXPECT_FALSE(PtInRgn(MakePoint(106, 60), source->GetDragRegion()));
  {
    SCLDragMgrMsg incoming;
    incoming.AttachIncomingDrag(drag);
    EXPECT_TRUE(incoming.HasFlavor(kDragFlavorTypeHFS));
    EXPECT_FALSE(incoming.ItemHasFlavor(incoming.GetItemReference(0), kDragFlavorTypeHFS));
    // Two items exist, so index 2 is past the end and gives reference 0.
    EXPECT_EQ(incoming.GetItemReference(2), 0U);
    EXPECT_EQ(incoming.GetFlavorType(7, 0), kDragFlavorTypeText);
    EXPECT_EQ(incoming.GetFlavorType(7, 5), SCLDragMgrMsg::kNoFlavor);
    EXPECT_EQ(incoming.GetFlavorDataSize(9, kDragFlavorTypeHFS), 0);
    std::byte text[3] = {};
    // Two bytes cannot hold "abc", so the read is refused.
    EXPECT_FALSE(incoming.GetFlavorData(7, kDragFlavorTypeText, std::span(text, 2)));
    EXPECT_TRUE(incoming.GetFlavorData(7, kDragFlavorTypeText, text));
    EXPECT_EQ(text[2], std::byte{'c'});
  }
  EXPECT_EQ(CountDragItems(drag), 2);
  source.reset();
  EXPECT_EQ(CountDragItems(drag), 0);
}

TEST(SCLDragMgrMsgTest, DragsCanStartOnlyIfTheProbeFoundTheDragManager) {
  SetGestaltValue(kGestaltDragAttributes, 0);
  SCLProbeSystemFeatures();
  // The answer is back to normal here, yet CanDrag still goes by the last probe until it is
  // repeated.
  ResetSystemAnswers();
  EXPECT_FALSE(SCLDragMgrMsg::CanDrag());
  SCLProbeSystemFeatures();
  EXPECT_TRUE(SCLDragMgrMsg::CanDrag());
}

}  // namespace
