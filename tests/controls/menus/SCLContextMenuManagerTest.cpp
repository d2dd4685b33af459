/*
 * Tests the context menu from request to close, with command logs standing in for the views and
 * handlers it asks. The target first adds its own items, then is queried for the standard
 * commands, and gets a closing message at the end. Right clicks are also followed from the
 * innermost view outwards, and menus are checked after needless items are dropped.
 */
#include <gmock/gmock.h>

#include "MenuTestSupport.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "graphics/views/SCLView.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SCLContextMenuManagerTest : public testing::Test {
 protected:
  // The manager is a single shared instance, so disposing of it gives the next test a fresh one.
  ~SCLContextMenuManagerTest() override { SCLContextMenuManager::Dispose(); }
  static SCLContextMenuManager& manager() { return SCLContextMenuManager::GetInstance(); }

  ScriptedUser user;
  CommandLog handler;
};

TEST_F(SCLContextMenuManagerTest, ShowsTheTargetsItemsAndTheStandardOnesThatItKnows) {
  handler.knows = {kCommandCopy, kCommandSelectAll};
  handler.on_command = [this](OSType command) {
    if (command != kCommandContextMenuForRequest) return;
    manager().AddItem(NewItem(u"Open", &handler, kCommandOpen));
    // The length is in bytes: one UTF-16 unit takes 2.
    manager().SetSelectionData(FourCC("utxt"), u"a", 2);
  };
  user.Does([] {
    EXPECT_THAT(GetOpenMenuItems(), ElementsAre("Open", "Copy", "Select All"));
    EXPECT_TRUE(manager().GetSelectionData());
  });
  user.ChoosesFromMenu({u"Copy"});
  EXPECT_TRUE(manager().ShowAtPoint({100, 100}, &handler));
  // The request comes before the queries, and the close after the chosen command. Copy and Select
  // All are shown because the log answers their queries with true.
  EXPECT_THAT(handler.got, ElementsAre("cMMC", "DPLC?", "CUT ?", "COPY?", "PAST?", "DELE?", "SSAL?",
                                       "cMMW?", "COPY", "cMMZ"));
  EXPECT_EQ(manager().GetMenu().CountItems(), 0);
  EXPECT_FALSE(manager().GetSelectionData());
}

TEST_F(SCLContextMenuManagerTest, AnEmptyMenuIsNotShownButStillCloses) {
  EXPECT_FALSE(manager().ShowAtPoint({100, 100}, nullptr));
  // The handler adds no items and knows no standard command, so the menu stays empty, yet the call
  // succeeds.
  EXPECT_TRUE(manager().ShowAtPoint({100, 100}, &handler));
  EXPECT_EQ(handler.got.back(), "cMMZ");
}

using ContextClickTest = ToolkitTest;

TEST_F(ContextClickTest, ARightClickGoesToTheInnermostHandlerThatTakesIt) {
  struct Taker : SCLView {
    bool HandleMessage(SCLMessage& message) override { return log.HandleMessage(message); }
    CommandLog log;
  };
  CommandLog handler;
  SCLWindow window;
  window.Init();
  window.SetHandler(&handler);
  Taker* outer = window.GetRootView()->AddSubview(SCLNewView<Taker>({0, 0, 40, 40}));
  Taker* inner = outer->AddSubview(SCLNewView<Taker>({10, 10, 20, 20}));
  outer->log.knows = {kCommandContextMenuTarget, kCommandCut};
  handler.knows = {kCommandContextMenuTarget, kCommandPaste};

  // (15, 15) lies in the inner view, which refuses, so the outer one is asked next. (45, 45) is
  // outside both and reaches the window's handler.
  user.RightClicks(InFrontWindow(15, 15)).ChoosesFromMenu({u"Cut"});
  user.RightClicks(InFrontWindow(45, 45)).ChoosesFromMenu({u"Paste"}).Acts();
  EXPECT_THAT(inner->log.got, ElementsAre("cMMT"));
  EXPECT_THAT(outer->log.got, Contains("cMMS").Times(1));
  EXPECT_THAT(outer->log.got, Contains("CUT "));
  EXPECT_THAT(handler.got, Contains("PAST"));
}

TEST_F(SCLContextMenuManagerTest, PreparingDropsNeedlessSeparatorsAndEmptySubmenus) {
  const auto menu = NewMenu(u"", {u"-", u"-", u"a", u"-", u"-", u"b", u"-"});
  const auto empty = NewMenu(u"Empty", {u"-"}), late = NewMenu(u"Late");
  late->SetEventTarget(&handler);
  // Index 3 is filled after index 4, which gives "-|-|a|Late|-|Empty|-|b|-". Once Empty goes, the
  // separators around it meet and one is dropped. Late is just as empty but has an event target,
  // and it stays.
  menu->InsertSubmenu(*empty, 4);
  menu->InsertSubmenu(*late, 3);
  EXPECT_TRUE(manager().PrepareMenu(menu.get()));
  EXPECT_EQ(TextsOf(*menu), "a|Late|-|b");
  EXPECT_FALSE(manager().PrepareMenu(nullptr));
}

}  // namespace
}  // namespace test
