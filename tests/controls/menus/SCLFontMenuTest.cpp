#include <gmock/gmock.h>

#include "MenuTestSupport.h"
#include "app/application/SCLAppExtras.h"
#include "controls/menus/SCLFontMenu.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLFont.h"
#include "platform/widgets/MenuBar.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// Answers the routed 'FONT' messages as a text does: its own font for the query, and it takes the
// font that a choice sends.
class FontHolder : public SCLObject {
 public:
  FontHolder() {
    font.Init(platform::kMonospaceFont, platform::kFaceBold | platform::kFaceItalic, 15, 0);
  }

  // The application wraps routed messages, so the command is taken out of its carrier first. A
  // query is answered by naming the own font as sender, and for a choice the sender is the font to
  // take.
  bool HandleMessage(SCLMessage& message) override {
    auto* delegated = SCLCast<SCLDelegateMsg>(&message);
    auto* command = SCLCast<SCLControlMsg>(delegated ? delegated->GetCarriedMessage() : nullptr);
    if (!command || command->GetWhat() != kCommandFont) return false;
    if (command->GetFlag()) {
      command->SetSender(&font);
    } else if (const auto* sent = SCLCast<SCLFont>(command->GetSender())) {
      // Copying the contents keeps holder.font the same object, so the tests can go on reading it.
      sent->CopyTo(font);
      ++changes;
    }
    return true;
  }

  SCLFont font;
  int changes = 0;
};

class SCLFontMenuTest : public ToolkitTest {
 protected:
  // The holder is a member and dies after this body, so it has to leave the application's
  // delegates here. This also runs for tests that never called Answer().
  ~SCLFontMenuTest() override {
    app().RemoveDelegate(&holder);
    SCLMenuBar::Dispose();
    SCLMenu::DisposeSharedMenus();
  }

  void Answer() { app().AddDelegate(&holder); }

  static std::vector<std::string> Marked(const SCLMenu& menu) {
    std::vector<std::string> texts;
    for (const SCLMenuItem* item : menu.GetItems()) {
      if (item->GetMark() == platform::kCheckMark) texts.push_back(item->GetText().ToUTF8());
    }
    return texts;
  }

  // Reads the marks from the toolbox's menu, where the families are listed, and counts items from
  // one.
  std::vector<std::string> MarkedFamilies() const {
    std::vector<std::string> texts;
    const platform::MenuRef types = menu.GetTypeMenu()->GetMenuRef();
    for (int item = 1; item <= platform::CountMenuItems(types); ++item) {
      if (platform::GetItemMark(types, item) == platform::kCheckMark) {
        texts.push_back(SCLWString(platform::GetMenuItemText(types, item)).ToUTF8());
      }
    }
    return texts;
  }

  bool Choose(const SCLMenu* submenu, int item) {
    return menu.HandleChoice(submenu->GetMenuID(), item);
  }

  FontHolder holder;
  // GetFontMenu() supplies the shared menu. A test that deletes it must not use this reference
  // afterwards.
  SCLFontMenu& menu = *SCLCast<SCLFontMenu>(SCLMenu::GetFontMenu());
};

TEST_F(SCLFontMenuTest, SizesBelowTheFirstMarkTheFirstAndBetweenTwoTheSmaller) {
  // Size 0 gives index 5, which is 12 points. 15 gives index 7, the 14 below it, and 100 stays at
  // the last index, 12, for 72 points.
  for (const auto& [size, index] : {std::pair<int16_t, int>{0, 5},
                                    {5, 0},
                                    {7, 0},
                                    {8, 1},
                                    {15, 7},
                                    {18, 8},
                                    {71, 11},
                                    {72, 12},
                                    {100, 12}}) {
    EXPECT_EQ(SCLFontMenu::GetSizeIndex(size), index) << size;
  }
  EXPECT_EQ(SCLFontMenu::GetSizeAt(8), 18);
}

TEST_F(SCLFontMenuTest, IsBuiltWithItsSubmenusAndTheInstalledFamilies) {
  EXPECT_EQ(TextsOf(menu), "Font Type|Font Style|Font Size");
  EXPECT_EQ(TextsOf(*menu.GetStyleMenu()),
            "Plain|Bold|Italic|Underline|Outline|Shadow|Condense|Extend");
  EXPECT_EQ(TextsOf(*menu.GetSizeMenu()), "7|8|9|10|11|12|13|14|18|20|24|36|72");
  EXPECT_EQ(menu.GetStyleMenu()->GetItem(1)->GetCommandKey(), 'B');
  EXPECT_EQ(menu.GetStyleMenu()->GetItem(3)->GetStyle(), platform::kFaceUnderline);
  EXPECT_EQ(platform::CountMenuItems(menu.GetTypeMenu()->GetMenuRef()),
            static_cast<int>(platform::GetFontFamilyNames().size()));
  const int32_t mono = menu.GetFontIndex(platform::kMonospaceFont);
  ASSERT_GE(mono, 0);
  EXPECT_EQ(menu.GetFontIDAt(mono), platform::kMonospaceFont);
  // An ID that no installed family has gives -1, so an index must be checked before it is used.
  EXPECT_EQ(menu.GetFontIndex(12345), -1);
  EXPECT_EQ(menu.GetKind(), SCLMenuKind::kFont);
}

TEST_F(SCLFontMenuTest, MarksTheAnsweringFontAndDisablesTheSubmenusWithoutAnswer) {
  menu.UpdateItemStates();
  for (const SCLMenu* submenu : {menu.GetTypeMenu(), menu.GetStyleMenu(), menu.GetSizeMenu()}) {
    // Item 0 stands for the menu as a whole in the toolbox.
    EXPECT_FALSE(platform::IsMenuItemEnabled(submenu->GetMenuRef(), 0));
  }

  Answer();
  menu.UpdateItemStates();
  EXPECT_TRUE(platform::IsMenuItemEnabled(menu.GetStyleMenu()->GetMenuRef(), 0));
  EXPECT_THAT(MarkedFamilies(), ElementsAre("Monospace"));
  EXPECT_THAT(Marked(*menu.GetStyleMenu()), ElementsAre("Bold", "Italic"));
  // The holder's size is 15, which is not in the list, so the next smaller one is marked.
  EXPECT_THAT(Marked(*menu.GetSizeMenu()), ElementsAre("14"));
  // The interface family is an outline font, so every size is real.
  EXPECT_EQ(menu.GetSizeMenu()->GetItem(0)->GetStyle(), platform::kFaceOutline);

  // A plain face marks Plain itself, and a size above the list marks its last entry.
  holder.font.Init(platform::kSystemFont, platform::kFacePlain, 100, 0);
  menu.UpdateItemStates();
  EXPECT_THAT(MarkedFamilies(), ElementsAre("Inter"));
  EXPECT_THAT(Marked(*menu.GetStyleMenu()), ElementsAre("Plain"));
  EXPECT_THAT(Marked(*menu.GetSizeMenu()), ElementsAre("72"));
}

TEST_F(SCLFontMenuTest, ChoicesChangeTheFontAndSendIt) {
  // The holder starts out bold and italic, which the first choices depend on.
  Answer();
  menu.UpdateItemStates();
  const SCLMenu* styles = menu.GetStyleMenu();
  EXPECT_TRUE(Choose(styles, 2));  // Bold was set, so it goes.
  EXPECT_EQ(holder.font.GetFace(), platform::kFaceItalic);
  menu.UpdateItemStates();
  EXPECT_THAT(Marked(*styles), ElementsAre("Italic"));
  // Choosing Bold again puts it back, and Underline joins the styles already set.
  Choose(styles, 2);
  Choose(styles, 4);
  EXPECT_EQ(holder.font.GetFace(),
            platform::kFaceBold | platform::kFaceItalic | platform::kFaceUnderline);
  // Plain clears all styles at once instead of toggling one.
  EXPECT_TRUE(Choose(styles, 1));
  EXPECT_EQ(holder.font.GetFace(), platform::kFacePlain);
  // The marks are right without another UpdateItemStates(), so the choice itself renews them.
  EXPECT_THAT(Marked(*styles), ElementsAre("Plain"));

  // Choices count from one, so item 9 is index 8, which is 18 points.
  EXPECT_TRUE(Choose(menu.GetSizeMenu(), 9));
  EXPECT_EQ(holder.font.GetSize(), 18);
  EXPECT_THAT(Marked(*menu.GetSizeMenu()), ElementsAre("18"));

  const int32_t serif = menu.GetFontIndex(platform::kSerifFont);
  EXPECT_TRUE(Choose(menu.GetTypeMenu(), serif + 1));
  EXPECT_EQ(holder.font.GetFontID(), platform::kSerifFont);
  EXPECT_THAT(MarkedFamilies(), ElementsAre("Serif"));
  // Bold off, Bold on, Underline, Plain, the size and the family make six.
  EXPECT_EQ(holder.changes, 6);

  // The menu's own items only open their submenus.
  EXPECT_TRUE(menu.ExecuteItem(1));
  EXPECT_FALSE(Choose(&menu, 2));
  EXPECT_EQ(holder.changes, 6);
}

TEST_F(SCLFontMenuTest, TheApplicationHandsItTheCommandEventsOfItsMenus) {
  Answer();
  const auto handle = SCLAppExtras::Get().handle_font_menu_command;
  const platform::MenuRef sizes = menu.GetSizeMenu()->GetMenuRef();
  EXPECT_EQ(handle(platform::kEventCommandProcess, {0, 0, sizes, 1}), true);
  EXPECT_EQ(holder.font.GetSize(), 7);
  // Only the status of the menu's first item stands for the whole menu.
  EXPECT_EQ(handle(platform::kEventCommandUpdateStatus, {0, 0, sizes, 1}), false);
  EXPECT_THAT(Marked(*menu.GetSizeMenu()), ElementsAre("7"));
  // The font changes here without the menu knowing, so the Bold mark below can come only from the
  // status event.
  holder.font.SetFace(platform::kFaceBold);
  EXPECT_EQ(handle(platform::kEventCommandUpdateStatus, {0, 0, menu.GetMenuRef(), 1}), true);
  EXPECT_THAT(Marked(*menu.GetStyleMenu()), ElementsAre("Bold"));

  const auto other = NewMenu(u"Other", {u"a"});
  // An empty optional says that the menu is not one of the font menus, which differs from false
  // for an event that is theirs.
  EXPECT_EQ(handle(platform::kEventCommandProcess, {0, 0, other->GetMenuRef(), 1}), std::nullopt);
}

TEST_F(SCLFontMenuTest, LeavesTheMenuBarBeforeItsSubmenusGo) {
  SCLMenuBar::GetMenuBar()->AddMenu(&menu);
  SCLMenuBar::GetMenuBar()->Draw();
  const auto titles = [] {
    std::vector<std::u16string> texts;
    for (const auto& title : platform::internal::GetMenuBarTitles()) texts.push_back(title.text);
    return texts;
  };
  EXPECT_THAT(titles(), testing::Contains(u"Font"));
  // The destructor has to take the menu off the bar, and the toolbox's titles show that it is gone
  // there as well.
  delete &menu;
  EXPECT_EQ(SCLMenuBar::GetMenuBar()->CountMenus(), 0);
  EXPECT_THAT(titles(), testing::Not(testing::Contains(u"Font")));
  EXPECT_FALSE(SCLMenu::HasFontMenu());
}

TEST_F(SCLFontMenuTest, AMenuThatIsReadBecomesTheSharedOneAndListsTheFamiliesAgain) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  stream.WriteObject(&menu);
  // There is one shared font menu, so the old one goes first and the one read from the stream can
  // take its place.
  delete &menu;
  ASSERT_FALSE(SCLMenu::HasFontMenu());

  stream.Rewind();
  auto read = stream.ReadOwnedObject<SCLFontMenu>();
  // This must follow the read and come before the menu is used, since it finishes the objects that
  // were read.
  stream.CallAfterRead();
  ASSERT_TRUE(read);
  EXPECT_FALSE(stream.IsDamaged());
  EXPECT_EQ(SCLMenu::GetFontMenu(), read.get());
  EXPECT_EQ(TextsOf(*read), "Font Type|Font Style|Font Size");
  // The item must lead to the very submenu that the menu itself refers to, not to a second copy.
  EXPECT_EQ(read->GetItem(1)->GetSubmenu(), read->GetStyleMenu());
  EXPECT_EQ(platform::CountMenuItems(read->GetTypeMenu()->GetMenuRef()),
            static_cast<int>(platform::GetFontFamilyNames().size()));
  Answer();
  // Item 13 is the last size, 72, and choosing it shows that the menu read back still sends its
  // font.
  EXPECT_TRUE(read->HandleChoice(read->GetSizeMenu()->GetMenuID(), 13));
  EXPECT_EQ(holder.font.GetSize(), 72);
}

}  // namespace
}  // namespace test
