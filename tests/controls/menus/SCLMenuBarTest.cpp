/*
 * Drives the shared menu bar through its list, its stream form and its handling of the application
 * menu, and compares the outcome with the titles and items that the platform reports. The
 * fixture's tests work on the one bar from GetMenuBar, so its destructor disposes of that bar and
 * the shared menus. The last test runs a standalone application instead and reads the order of
 * queries and commands from the handler's log.
 */
#include <gmock/gmock.h>

#include "MenuTestSupport.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/streams/SCLObjStream.h"
#include "platform/widgets/MenuBar.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// Without the application menu.
std::vector<std::u16string> ShownTitles() {
  // With no titles, or just the first, the loop never runs and the list stays empty.
  std::vector<std::u16string> texts;
  const auto titles = platform::internal::GetMenuBarTitles();
  for (size_t index = 1; index < titles.size(); ++index) texts.push_back(titles[index].text);
  return texts;
}

class SCLMenuBarTest : public testing::Test {
 protected:
  SCLMenuBarTest() { help->SetID(kHelpMenuID); }
  // The body runs before the members are destroyed, so the bar goes while the menus it lists still
  // exist.
  ~SCLMenuBarTest() override {
    SCLMenuBar::Dispose();
    SCLMenu::DisposeSharedMenus();
  }
  static SCLMenuBar& bar() { return *SCLMenuBar::GetMenuBar(); }

  ScriptedUser user;
  CommandLog handler;
  std::unique_ptr<SCLMenu> file = NewMenu(u"File"), edit = NewMenu(u"Edit");
  std::unique_ptr<SCLMenu> view = NewMenu(u"View"), help = NewMenu(u"Help");
};

TEST_F(SCLMenuBarTest, ShowsMenusInTheOrderOfItsList) {
  bar().AddMenu(help.get());
  bar().AddMenu(file.get());
  // The list grows from Help, File to View, Help, File and then View, Edit, Help, File; Help is
  // listed but not shown.
  bar().InsertMenu(view.get(), 0);
  bar().InsertMenu(edit.get(), 1);
  EXPECT_THAT(ShownTitles(), ElementsAre(u"View", u"Edit", u"File"));
  // A destroyed menu leaves the list by itself. Index 0 then takes View out, and 7, past the end,
  // changes nothing.
  edit.reset();
  bar().RemoveMenuAt(0);
  bar().RemoveMenuAt(7);
  EXPECT_THAT(bar().GetMenuList().Snapshot(), ElementsAre(help.get(), file.get()));
  EXPECT_THAT(ShownTitles(), ElementsAre(u"File"));
}

TEST_F(SCLMenuBarTest, ABarThatIsReadTakesOverAndShowsHelpToo) {
  bar().AddMenu(help.get());
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(26);
  stream.WriteObject(&bar());
  stream.WriteObject(help.get());
  stream.Rewind();
  auto read = stream.ReadOwnedObject<SCLMenuBar>();
  const auto menu = stream.ReadOwnedObject<SCLMenu>();
  stream.CallAfterRead();
  EXPECT_EQ(&bar(), read.get());
  EXPECT_THAT(ShownTitles(), ElementsAre(u"Help"));
  // Once the bar that was read is gone, the earlier one is current again, with its own Help menu.
  read.reset();
  EXPECT_EQ(bar().GetMenuAt(0), help.get());
}

TEST_F(SCLMenuBarTest, AdaptingMovesPreferencesAndDropsOnlyQuitAndItsSeparator) {
  bar().AdaptToApplicationMenu();
  bar().AddMenu(file.get());
  bar().AdaptToApplicationMenu();

  for (const char16_t* text : {u"Open", u"-"}) file->AddItem(SCLNew<SCLMenuItem>(text));
  // The second pass has no separator before Quit, so Quit alone must go and Open must stay.
  for (int pass = 0; pass < 2; ++pass) {
    file->AddItem(NewItem(u"Quit", kRoutedTarget, kCommandQuit));
    bar().AdaptToApplicationMenu();
    EXPECT_EQ(TextsOf(*file), "Open");
  }

  view = NewMenu(u"View", {u"a", u"b", u"c", u"d", u"e"});
  // The two IDs mark a range with both ends included: b, c and d move, a and e stay.
  view->GetItem(1)->SetID(kPreferencesBeginID);
  view->GetItem(3)->SetID(kPreferencesEndID);
  bar().AddMenu(edit.get());
  bar().AddMenu(view.get());
  bar().AdaptToApplicationMenu();
  EXPECT_EQ(TextsOf(*view), "a|e");
  bar().Draw();
  user.Does([] { EXPECT_THAT(GetOpenMenuItems(), ElementsAre("b", "c", "d", "-", "Quit")); });
  user.ChoosesFromMenu({u"c"});
  SCLMenu::GetAppleMenu()->GetItem(1)->SetTarget(&handler);
  handler.knows = {kCommandNull};
  EXPECT_TRUE(bar().HandleMenuSelection(platform::MenuSelect(platform::MakePoint(12, 12))));
}

using MenuBarInApplicationTest = ToolkitTest;

TEST_F(MenuBarInApplicationTest, ItemsFollowTheirHandlerAndRunOnceByMouseOrKey) {
  Shutdown();
  SCLApplication::SetStandalone(true);
  ASSERT_TRUE(Restart(SCLNew<SCLApplication>()));
  CommandLog handler;
  const auto view = NewMenu(u"View");
  view->AddItem(NewItem(u"Open", &handler, kCommandOpen))->SetCommandKey('O');
  view->AddItem(NewItem(u"Save", &handler, kCommandSave))->SetCommandKey('S');
  handler.knows = {kCommandOpen};
  app().GetMenuBar()->AddMenu(view.get());
  app().GetMenuBar()->Draw();

  user.Presses(u's', platform::kCmdKey).Presses(u'o', platform::kCmdKey);
  user.ChoosesFromMenuBar({u"View", u"Save"}).ChoosesFromMenu({u"Open"}).Acts();
  // Command-S asks and sends nothing, Command-O asks and sends. Opening the menu asks both items;
  // the disabled Save does nothing, and Open then sends.
  EXPECT_THAT(handler.got, ElementsAre("SAVE?", "OPEN?", "OPEN", "OPEN?", "SAVE?", "OPEN"));
}

}  // namespace
}  // namespace test
