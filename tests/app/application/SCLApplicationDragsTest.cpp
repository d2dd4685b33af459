/*
 * Plays whole drags with a scripted user and checks what the drop target hears and whether the
 * drop is taken. The fixture makes one visible window with a target behind it, and its helper
 * queues the moves and the release before it starts tracking, so that tracking plays them back.
 * The shared log of message codes is then boiled down to the phases of the drag. The last test
 * needs no log: it reads the backdrop switch, which one particular text flips.
 */
#include "app/application/ApplicationFixtures.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLDraw.h"

namespace {

using platform::MakePoint;
using testing::ElementsAre;

// Accepts drags on one side of the line x = 200.
class DropTarget : public test::Recorder {
 public:
  using Recorder::Recorder;
  bool CanAcceptDrag(SCLDragMessage& drag, OSType) override { return drag.GetMouse().x < 200; }
};

class DragsTest : public test::ToolkitTest {
 protected:
  DragsTest() {
    target.answer = true;
    window->SetHandler(&target);
    // The window's own handlers go first, so the target hears only through those of
    // InstallDragHandlers; a later test takes these out again and expects the drop to fail.
    platform::RemoveTrackingHandler(window->GetWindowRef());
    platform::RemoveReceiveHandler(window->GetWindowRef());
    SCLApplication::InstallDragHandlers(true);
    user.Acts();
    log.clear();
  }

  // Drags a text from beside the window, as `moves` tells the user. Answers whether it was taken.
  bool Drag(std::string_view text, const std::function<void()>& moves) {
    platform::EventRecord press;
    user.PressesButton(MakePoint(50, 150));
    while (!WaitNextEvent(1 << platform::kMouseDown, press, 1)) continue;
    SCLEventMessage mouse_down(nullptr, press);
    SCLDragMgrMsg drag;
    drag.BeginOutgoingDrag(mouse_down);
    drag.AddItemFlavor(1, FourCC("TEXT"), text.data(), text.size(), false, nullptr, nullptr);
    // The moves and the release must be queued before TrackDrag, which has to find the end of the
    // drag in what the user does.
    moves();
    user.ReleasesButton();
    return app().TrackDrag(drag);
  }

  test::Log TakePhases() {
    // Keeps the codes that begin with D, then folds neighbouring repeats, so a long rest counts as
    // one DCNT while a second DENT after a DEXT survives.
    std::erase_if(log, [](const std::string& entry) { return entry[0] != 'D'; });
    log.erase(std::unique(log.begin(), log.end()), log.end());
    return std::exchange(log, {});
  }

  test::Log log;
  DropTarget target{log};
  std::unique_ptr<SCLWindow> window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
};

TEST_F(DragsTest, ATargetHearsOfEachPhaseAndOfADragThatRests) {
  EXPECT_TRUE(Drag("text", [this] {
    user.MovesTo(MakePoint(150, 150)).Waits(2).Does([this] {
      // Two seconds at 60 ticks, with a message every 8 ticks, make 15; 13 to 17 pass.
      EXPECT_NEAR(std::ranges::count(log, "DCNT"), 2 * 60 / 8, 2);
    });
    user.MovesTo(MakePoint(250, 150)).MovesTo(MakePoint(160, 150)).Waits(0.2);
  }));
  EXPECT_THAT(TakePhases(), ElementsAre("DENT", "DCNT", "DEXT", "DENT", "DCNT", "DDRP", "DEXT"));
  user.Waits(1).Acts();
  EXPECT_THAT(TakePhases(), ElementsAre());
}

TEST_F(DragsTest, ADropFailsWithoutATargetThatTakesIt) {
  const auto drop_at = [this](int x) {
    return Drag("text", [&] { user.MovesTo(MakePoint(x, 150)); });
  };
  EXPECT_FALSE(drop_at(250));
  target.answer = false;
  EXPECT_FALSE(drop_at(150));
  target.answer = true;
  SCLApplication::InstallDragHandlers(false);
  EXPECT_FALSE(drop_at(150));
}

TEST_F(DragsTest, OneTextSwitchesTheBackdrop) {
  const test::LibraryResources resources({{FourCC("SCLi"), 128, "magic"}});
  // The text in the resource flips the switch: on at the first "magic", untouched by "logic", off
  // at the second "magic".
  for (const auto& [text, is_on] : {std::pair{"magic", true}, {"logic", true}, {"magic", false}}) {
    EXPECT_TRUE(Drag(text, [this] { user.MovesTo(MakePoint(150, 150)); }));
    EXPECT_EQ(SCLDraw::IsPatternBackdropOn(), is_on) << text;
  }
}

}  // namespace
