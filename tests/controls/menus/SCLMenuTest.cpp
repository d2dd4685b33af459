/*
 * Checks that a menu and its platform counterpart stay equal while items are inserted, removed,
 * borrowed, drawn, chosen and streamed. TextsOf gives the item texts, platform calls give marks,
 * titles and submenus, and the handler logs the queries and commands that items send. Pop-up tests
 * queue the user's actions first, because PopUp returns only after the menu has closed.
 */
#include <gmock/gmock.h>

#include "MenuTestSupport.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPicture.h"
#include "platform/system/SystemLog.h"
#include "support/ScriptedUser.h"
#include "support/foundation/StreamBytes.h"

namespace test {
namespace {

using testing::ElementsAre;

class SCLMenuTest : public testing::Test {
 protected:
  ScriptedUser user;
  CommandLog handler;
  // Declared after the handler, so the menu and the items that target the handler are destroyed
  // before it.
  std::unique_ptr<SCLMenu> menu = NewMenu(u"File", {u"a", u"b", u"c"});
};

TEST_F(SCLMenuTest, KeepsTheToolboxsMenuInStep) {
  // Index -1 means before the first item. Then "third" lands at index 2, behind first and a, and
  // 99 is past the end, so "last" is appended.
  menu->InsertItemAfter(SCLNew<SCLMenuItem>(u"first"), -1);
  menu->InsertItemAt(SCLNew<SCLMenuItem>(u"third"), 2);
  menu->InsertItemAt(SCLNew<SCLMenuItem>(u"last"), 99);
  EXPECT_EQ(TextsOf(*menu), "first|a|third|b|c|last");

  // The returned item is dropped here and so freed, which leaves a, third, b, c, last. Index 2 is
  // then b, and after its removal four items remain, so index 4 yields null.
  menu->RemoveItemAt(0);
  const std::unique_ptr<SCLMenuItem> removed = menu->RemoveItemAt(2);
  EXPECT_FALSE(removed->IsInserted());
  EXPECT_FALSE(menu->RemoveItemAt(4));
  // An item that has left the menu can still be changed, and the new text must not reach the menu.
  removed->SetText(u"gone");
  menu->GetItem(2)->SetText(u"C");
  menu->GetItem(2)->SetMark(platform::kCheckMark);
  menu->GetItem(1)->MakeSeparator();
  EXPECT_EQ(TextsOf(*menu), "a|-|C|last");
  // The platform counts items from 1, so the item at index 2 is number 3 there.
  EXPECT_EQ(platform::GetItemMark(menu->GetMenuRef(), 3), platform::kCheckMark);
}

TEST_F(SCLMenuTest, ABorrowedItemOutlivesItsMenuOrLeavesIt) {
  auto first = SCLNew<SCLMenuItem>(u"x"), second = SCLNew<SCLMenuItem>(u"y");
  // The menu does not own a borrowed item, so either side may go first. A destroyed item drops out
  // of the menu, and a destroyed menu leaves the item alive with no menu.
  menu->AddBorrowedItem(*first);
  menu->AddBorrowedItem(*second);
  first.reset();
  EXPECT_EQ(TextsOf(*menu), "a|b|c|y");
  menu.reset();
  EXPECT_EQ(second->GetMenu(), nullptr);
}

TEST_F(SCLMenuTest, IdsRunOutAndComeBack) {
  std::vector<std::string> reports;
  const auto old_hook =
      platform::SetLogHook([&](auto, std::string_view text) { reports.emplace_back(text); });
  // The fixture's menu and this one, made directly through the platform, come first, so the loop
  // starts at 3. An ID held by a menu of another origin has to be skipped as well.
  const platform::OwnedMenu foreign(platform::CreateNewMenu(2));
  platform::InsertMenu(foreign.get(), platform::kInsertHierarchicalMenu);
  std::vector<std::unique_ptr<SCLMenu>> menus;
  for (int id = 3; id <= 255; ++id) {
    menus.push_back(NewMenu(u""));
    EXPECT_EQ(menus.back()->GetMenuID(), id);
  }
  // The hook writes into a local vector, so the old one goes back before that vector is used or
  // destroyed.
  platform::SetLogHook(old_hook);
  EXPECT_THAT(reports, ElementsAre("Menus Exhausted!"));
  // The IDs began at 3, so menus[4] held 7. Once freed, 7 is found no more and goes to the next
  // menu made.
  menus[4].reset();
  EXPECT_EQ(SCLMenu::FindMenuByID(7), nullptr);
  EXPECT_EQ(NewMenu(u"")->GetMenuID(), 7);
}

TEST_F(SCLMenuTest, PopUpExecutesTheChosenItemAmongMenusThatShareAnId) {
  const SCLMenu::UnregisteredScope unregistered;
  const auto decoy = NewMenu(u""), popup = NewMenu(u""), submenu = NewMenu(u"More");
  // The test means something only if the IDs really clash: a lookup by ID could then end in the
  // decoy and send Quit instead of Open.
  ASSERT_EQ(submenu->GetMenuID(), decoy->GetMenuID());
  decoy->AddItem(NewItem(u"Wrong", &handler, kCommandQuit));
  const SCLMenuItem* item = submenu->AddItem(NewItem(u"Right", &handler, kCommandOpen));
  popup->InsertSubmenu(*submenu, 0);
  popup->SetEventTarget(&handler);

  user.ChoosesFromMenu({u"More", u"Right"});
  EXPECT_EQ(popup->PopUp(100, 100, /*execute=*/true), item);
  platform::GetIndMenuItemWithCommandID(popup->GetMenuRef(), platform::kHICommandQuit);
  // The command comes after the four menu events, so it is sent when tracking is over.
  EXPECT_THAT(handler.got, ElementsAre("MPOP", "MOPN", "MCLS", "MEND", "OPEN"));

  // The handler deletes the chosen item while its command runs, so PopUp has to answer null and
  // not a pointer to a freed item.
  handler.on_command = [&](OSType) { decoy->RemoveAllItems(); };
  user.ChoosesFromMenu({u"Wrong"});
  EXPECT_EQ(decoy->PopUp(100, 100, /*execute=*/true), nullptr);
}

TEST_F(SCLMenuTest, AutoEnabledItemsFollowTheirTargets) {
  const auto submenu = NewMenu(u"More");
  submenu->AddItem(NewItem(u"Cut", &handler, kCommandCut));
  // The disabled state set here is overruled, because the item follows its target and the handler
  // knows Copy. Paste does not follow its target, so it is never asked and stays enabled.
  submenu->AddItem(NewItem(u"Copy", &handler, kCommandCopy))->SetEnabled(false);
  submenu->AddItem(NewItem(u"Paste", &handler, kCommandPaste))->SetAutoEnable(false);
  submenu->InsertSubmenu(*menu, 3);  // A circle.
  menu->InsertSubmenu(*submenu, 0);
  handler.knows = {kCommandCopy};

  menu->UpdateItemStates();
  // Each menu contains the other, yet the update ends and asks Cut and Copy once each.
  EXPECT_THAT(handler.got, ElementsAre("CUT ?", "COPY?"));
  user.Does([] { EXPECT_THAT(GetOpenMenuItems(), ElementsAre("(Cut)", "Copy", "Paste", "File")); });
  user.Presses(Key::kEscape);
  EXPECT_EQ(submenu->PopUp(100, 100, /*execute=*/true), nullptr);
}

TEST_F(SCLMenuTest, DrawsCustomIconsInTheIconColumn) {
  struct Swatch : SCLPicture {
    void DrawInRect(const SCLRect& rect, int16_t) override {
      SCLDraw::GetCurrent()->SetForeColor(platform::MakeColor(0xFF0000));
      SCLDraw::GetCurrent()->PaintRect(rect);
    }
  } swatch;
  swatch.InitWithSize({10, 10});
  menu->SetCustomIconsEnabled(true);
  menu->AddItem(SCLNew<SCLMenuItem>(u"Red"))->SetCustomIcon(&swatch);
  user.Does([this] {
    const int v = OnMenuItem(u"Red")().v;
    // Two neighbouring pixels fix the left edge of the icon: 126 is painted and 125 is still
    // background.
    EXPECT_EQ(user.Sees(platform::MakePoint(126, v)), 0xFF0000u);
    EXPECT_EQ(user.Sees(platform::MakePoint(125, v)), 0xFFFFFFu);
  });
  user.Presses(Key::kEscape);
  menu->PopUp(100, 100, /*execute=*/false);
}

TEST_F(SCLMenuTest, ADeletedApplicationMenuIsMadeAgain) {
  SCLMenu::GetAppleMenu()->AddItem(SCLNew<SCLMenuItem>(u"About"));
  // The shared pointer must not outlive the menu. The next call makes a new, empty menu of the
  // same kind, and since this fixture has no clean-up for shared menus, the test disposes of it.
  delete SCLMenu::GetAppleMenu();
  EXPECT_EQ(SCLMenu::GetAppleMenu()->CountItems(), 0);
  EXPECT_EQ(SCLMenu::GetAppleMenu()->GetKind(), SCLMenuKind::kApplication);
  SCLMenu::DisposeSharedMenus();
}

TEST_F(SCLMenuTest, SurvivesEveryStreamVersion) {
  const auto submenu = NewMenu(u"More", {u"x"});
  menu->InsertSubmenu(*submenu, 3);
  menu->SetOptionFlag(false);
  SCLMenuItem& item = *menu->GetItem(1);
  item.SetAttributes(128, platform::kBulletMark, 'B', platform::kFaceBold, false);
  item.SetModifiers(platform::kMenuShiftModifier);
  item.SetTarget(kRoutedTarget);
  item.SetCommand(kCommandSave);

  // The versions lie on both sides of two changes in the format. The option flag is kept from 8
  // on, so version 7 reads back true although false was written; the modifiers are kept from 18 on
  // and read as 0 before that.
  for (const uint32_t version : {7, 11, 15, 25, 26}) {
    SCOPED_TRACE(version);
    SCLObjStream stream;
    stream.OpenNew();
    stream.SetVersion(version);
    stream.WriteObject(menu.get());
    stream.WriteObject(submenu.get());
    stream.Rewind();
    const auto copy = stream.ReadOwnedObject<SCLMenu>();
    const auto submenu_copy = stream.ReadOwnedObject<SCLMenu>();
    stream.CallAfterRead();
    ASSERT_TRUE(stream.IsAtEnd() && !stream.IsDamaged());

    EXPECT_EQ(TextsOf(*copy), "a|b|c|More");
    EXPECT_EQ(platform::GetMenuTitle(copy->GetMenuRef()), u"File");
    // The link must lead to the submenu read from the stream and not to the original. Item 4 is
    // the one at index 3.
    EXPECT_EQ(platform::GetMenuItemHierarchicalMenu(copy->GetMenuRef(), 4),
              submenu_copy->GetMenuRef());
    EXPECT_EQ(copy->GetOptionFlag(), version < 8);
    const SCLMenuItem& read = *copy->GetItem(1);
    EXPECT_EQ(read.GetIconID(), 128);
    EXPECT_EQ(read.GetModifiers(), version < 18 ? 0 : platform::kMenuShiftModifier);
    EXPECT_EQ(read.GetTarget(), kRoutedTarget);
    EXPECT_EQ(read.GetCommand(), kCommandSave);
    EXPECT_FALSE(platform::IsMenuItemEnabled(copy->GetMenuRef(), 2));
  }
}

TEST_F(SCLMenuTest, ReadsAnItemSpelledOutByHand) {
  SCLObjStream stream;
  // The text is preceded by its length: "$$$/Go=Go On" has 12 characters. The part up to the
  // equals sign is a key, and the item shows just what follows it.
  Open(stream, Long(17) + NewObject("SCLMenuItem") + "ITEM" + Byte(0) + NullObject() + Long(12) +
                   "$$$/Go=Go On" + Short(0) + Short(18) + Short('G') + Short(2) + Byte(0) +
                   NullObject() + Byte(1) + Byte(0) + NullObject() + "OPEN");
  const auto item = stream.ReadOwnedObject<SCLMenuItem>();
  ASSERT_TRUE(item && stream.IsAtEnd() && !stream.IsDamaged());
  EXPECT_EQ(item->GetText(), u"Go On");
  EXPECT_EQ(std::tuple(item->GetMark(), item->GetCommandKey(), item->GetStyle()),
            std::tuple(18, 'G', 2));
  EXPECT_TRUE(item->IsEnabled() && !item->GetAutoEnable());
  EXPECT_EQ(item->GetCommand(), kCommandOpen);
}

}  // namespace
}  // namespace test
