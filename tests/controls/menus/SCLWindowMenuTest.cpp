/*
 * Checks the window menu, which keeps its fixed items and makes the rest anew on each update:
 * registered windows, palettes, palette groups and then the other windows by title. The tests
 * change windows or palettes, call UpdateWindowMenu and compare the compact text from Dynamic.
 * Choose picks an item by its text, so the menu has to be up to date before it is used. Items are
 * replaced by an update, so an item pointer must be looked up again afterwards.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenuBar.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/streams/SCLObjStream.h"
#include "platform/text/Fonts.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

class SCLWindowMenuTest : public ToolkitTest {
 protected:
  // The shared bar and menus go first, while the windows and palettes they may refer to still
  // exist, because members are destroyed after this body.
  ~SCLWindowMenuTest() override {
    SCLMenuBar::Dispose();
    SCLMenu::DisposeSharedMenus();
  }

  // The vector owns the window and the caller gets a bare pointer. Windows stay in the order they
  // were made, so a test can also reach one by index.
  SCLWindow* NewWindow(const char* title, SCLWindowLayer layer = SCLWindowLayer::kDocument) {
    auto& window = windows_.emplace_back(std::make_unique<SCLWindow>());
    window->Create({100, 100, 200, 100}, SCLString(title), true,
                   kWindowKindStandard | kWindowKindCloseBox, layer);
    return window.get();
  }

  // A palette in a palette window of its own, shown.
  SCLDragPaletteView* NewPalette(const char16_t* title) {
    SCLDragPaletteContainer* group =
        SCLDragPaletteContainer::CreatePaletteWindow({600, 100, 240, 76}, *like_, false);
    // The view begins 16 below the top of its container and takes the other 60 of its 76.
    auto view = SCLNewView<SCLDragPaletteView>({0, 16, 240, 60});
    view->SetTitle(SCLWString(title));
    // The pointer is taken before the view is moved into the group, because the unique_ptr is
    // empty after that.
    SCLDragPaletteView* palette = view.get();
    group->AddPaletteView(std::move(view));
    group->SelectPalette(0, true);
    group->GetWindow()->Show();
    return palette;
  }

  // The texts after the fixed items, with "*" for a check mark and "." for a bullet.
  std::string Dynamic() const {
    std::string texts;
    for (int32_t index = menu.GetFixedItemCount(); index < menu.CountItems(); ++index) {
      const SCLMenuItem* item = menu.GetItem(index);
      if (!texts.empty()) texts += "|";
      if (item->GetMark() == platform::kCheckMark) texts += "*";
      if (item->GetMark() == platform::kBulletMark) texts += ".";
      texts += item->IsSeparator() ? "-" : item->GetText().ToUTF8();
    }
    return texts;
  }

  // Finds the first item with this text or null, so tests that look up an item need titles that
  // differ.
  SCLMenuItem* Item(const char* text) const {
    for (SCLMenuItem* item : menu.GetItems()) {
      if (item->GetText().ToUTF8() == text) return item;
    }
    return nullptr;
  }

  bool Choose(const char* text) {
    const int32_t index = menu.IndexOfItem(Item(text));
    // SelectItem counts from 1 while IndexOfItem counts from 0. A text that is not in the menu
    // gives false.
    return index >= 0 && menu.SelectItem(index + 1);
  }

  // Bound once to the shared menu, so it is not to be used after DisposeSharedMenus. The last test
  // disposes early and works with the menu it reads instead.
  SCLWindowMenu& menu = *SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu());
  std::unique_ptr<SCLDragPaletteContainer> like_ =
      SCLNewView<SCLDragPaletteContainer>({0, 0, 100, 100});
  std::vector<std::unique_ptr<SCLWindow>> windows_;
};

TEST_F(SCLWindowMenuTest, ListsRegisteredWindowsPalettesAndTheOthersByTitle) {
  menu.AddItem(SCLNew<SCLMenuItem>(u"Minimize"));
  SCLWindow* inspector = NewWindow("Inspector");
  menu.AddWindow(inspector, 0, SCLWindowMenu::kOwnID);
  // Equal titles apart from their case keep the window order, which is front to back. An empty
  // title sorts first.
  NewWindow("beta");
  NewWindow("Alpha");
  NewWindow("BETA");
  NewWindow("");
  // Neither this modal window nor the next one, which carries the ID for unlisted windows, appears
  // in the expected text.
  NewWindow("Alert", SCLWindowLayer::kModal)->SetID(FourCC("ALRT"));
  NewWindow("Unlisted")->SetID(SCLWindowMenu::kUnlistedWindowID);
  menu.AddPalette(NewPalette(u"Swatches"), 7, SCLWindowMenu::kOwnID);
  menu.AddPalette(NewPalette(u"brushes"), 8, SCLWindowMenu::kOwnID);
  user.Acts();

  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(menu.GetFixedItemCount(), 1);
  // Case does not count in the order, so brushes comes before Swatches. BETA was made after beta
  // and stands in front of it, so it is listed first.
  EXPECT_EQ(Dynamic(), "-|*Inspector|-|*brushes|*Swatches|-|<No Title>|Alpha|BETA|beta");
  EXPECT_EQ(TextsOf(menu), "Minimize|-|Inspector|-|brushes|Swatches|-|<No Title>|Alpha|BETA|beta");

  // The menu is made afresh, and its own item stays.
  windows_[1]->Hide();
  // The window just hidden is beta, the second one made. A window that is not registered
  // disappears from the list when hidden, whereas a registered one stays without its mark.
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|*Inspector|-|*brushes|*Swatches|-|<No Title>|Alpha|BETA");
  EXPECT_EQ(menu.GetItem(0)->GetText().ToUTF8(), "Minimize");
}

// A document with one window, which it names.
class Letter : public SCLDocument {
 public:
  Letter() { Init(); }
  // The window gets an empty title and is handed over to the document, which then owns it.
  void CreateContent() override {
    auto window = std::make_unique<SCLWindow>();
    window->Create({300, 300, 200, 100}, SCLString(), true, kWindowKindStandard);
    AddWindow(window.release());
  }
};

TEST_F(SCLWindowMenuTest, MarksTheActiveWindowAndUnderlinesADocumentWithChanges) {
  SCLWindow* first = NewWindow("First");
  NewWindow("Second");
  first->Select();
  user.Acts();
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|*First|Second");
  EXPECT_EQ(Item("First")->GetStyle(), 0);

  auto* letter = new Letter;
  letter->Create({});
  letter->SetModified(true);
  // With another window active, the letter's item has no other reason to stand out than its
  // changes.
  first->Select();
  user.Acts();
  SCLMenu::UpdateWindowMenu();
  // The document chose the title itself, so the test asks the window for it.
  const SCLMenuItem* item =
      Item(SCLString(letter->GetWindows().GetFirst()->GetTitle()).GetCString());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetStyle(), platform::kFaceUnderline);
  EXPECT_EQ(Item("Second")->GetStyle(), 0);
  // The changes are cleared first, so Close meets an unmodified document.
  letter->SetModified(false);
  letter->Close();
  user.Acts();

  // While a floating window is active, the document gets a bullet.
  SCLWindow* floating = NewWindow("Tools", SCLWindowLayer::kFloating);
  floating->Select();
  user.Acts();
  SCLMenu::UpdateWindowMenu();
  ASSERT_EQ(SCLWindow::GetActiveFloatingWindow(), floating);
  // The check mark goes to the active floating window, and First, the document window behind it,
  // gets the bullet.
  EXPECT_EQ(Dynamic(), "-|.First|Second|*Tools");
}

TEST_F(SCLWindowMenuTest, ChoosingARegisteredWindowHidesTheActiveOneAndShowsItAgain) {
  SCLWindow* window = NewWindow("Inspector");
  menu.AddWindow(window, 0, SCLWindowMenu::kOwnID);
  window->Select();
  user.Acts();
  SCLMenu::UpdateWindowMenu();
  // The window is visible and active, so choosing it hides it. Its item stays without a mark, and
  // choosing that again shows the window.
  EXPECT_TRUE(Choose("Inspector"));
  EXPECT_FALSE(window->IsVisible());
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|Inspector");
  EXPECT_TRUE(Choose("Inspector"));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_FALSE(menu.SelectItem(99)) << "no item there";
}

TEST_F(SCLWindowMenuTest, ControlTabHidesTheFloatingWindowsAndShowsExactlyThoseAgain) {
  SCLWindow* inspector = NewWindow("Inspector");
  SCLWindow* hidden_before = NewWindow("Log");
  menu.AddWindow(inspector, 0, SCLWindowMenu::kOwnID);
  menu.AddWindow(hidden_before, 0, SCLWindowMenu::kOwnID);
  // Hidden before the toggle, so the toggle must neither remember this window nor show it later.
  hidden_before->Hide();
  SCLDragPaletteView* palette = NewPalette(u"Swatches");
  menu.AddPalette(palette, 0, SCLWindowMenu::kOwnID);
  SCLDragPaletteView* gone = NewPalette(u"Gone");
  menu.AddPaletteToGroup(SCLWString(u"Colour"), 1, gone, 0, SCLWindowMenu::kOwnID);
  // Fetched now, because the test deletes this window while it is hidden.
  SCLWindow* gone_window = gone->GetContainer()->GetWindow();
  SCLWindow* other = NewWindow("Other");

  // The value is not a position in the menu but a request that SelectItem passes on to the same
  // toggle as the direct calls below.
  EXPECT_TRUE(menu.SelectItem(SCLWindowMenu::kToggleFloatingWindows));
  EXPECT_FALSE(inspector->IsVisible());
  EXPECT_FALSE(palette->GetContainer()->GetWindow()->IsVisible());
  EXPECT_FALSE(gone_window->IsVisible());
  EXPECT_TRUE(other->IsVisible());
  // The menu remembers which windows it hid, and this list decides what the next toggle shows.
  EXPECT_TRUE(SCLWindowMenu::HasHiddenWindow(inspector));

  // A palette window that goes meanwhile is not shown again.
  delete gone_window;
  // The deleted window must have left the list of hidden ones, or this call would use a dangling
  // pointer.
  menu.ToggleFloatingWindows();
  EXPECT_TRUE(inspector->IsVisible());
  EXPECT_TRUE(palette->GetContainer()->GetWindow()->IsVisible());
  EXPECT_FALSE(hidden_before->IsVisible());

  // Choosing an item in between makes the next one hide again.
  menu.ToggleFloatingWindows();
  SCLMenu::UpdateWindowMenu();
  // The inspector is still hidden at this point. The choice clears what was remembered, so the
  // next toggle hides afresh and the inspector stays hidden.
  EXPECT_TRUE(Choose("Other"));
  menu.ToggleFloatingWindows();
  EXPECT_FALSE(inspector->IsVisible()) << "hid again rather than showing";
}

TEST_F(SCLWindowMenuTest, APaletteItemHidesItsFrontWindowAndShowsItAgain) {
  SCLDragPaletteView* palette = NewPalette(u"Swatches");
  menu.AddPalette(palette, 0, SCLWindowMenu::kOwnID);
  SCLWindow* window = palette->GetContainer()->GetWindow();
  user.Acts();
  // The palette item hides its window only when that window is the front one, so this has to hold
  // before the choice.
  ASSERT_EQ(SCLWindowMenu::FindFrontPaletteWindow(), window);
  SCLMenu::UpdateWindowMenu();
  EXPECT_TRUE(Choose("Swatches"));
  EXPECT_FALSE(window->IsVisible());
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|Swatches");
  EXPECT_TRUE(Choose("Swatches"));
  EXPECT_TRUE(window->IsVisible());
}

TEST_F(SCLWindowMenuTest, OnlyASeparatorOfItsOwnEndsTheMenuAndGroupsComeAfter) {
  menu.AddItem(SCLNew<SCLMenuItem>(u"-"))->MakeSeparator();
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(menu.CountItems(), 1) << "the description's separator stays";

  menu.AddPalette(NewPalette(u"Swatches"), 0, SCLWindowMenu::kOwnID);
  // A null palette is accepted and adds no item.
  menu.AddPalette(nullptr, 0, SCLWindowMenu::kOwnID);
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|*Swatches");

  // The number orders the groups, so Sooner with 1 comes before Later with 2 although it was added
  // second. Both palettes for Later share one submenu, where they are sorted by title.
  menu.AddPaletteToGroup(SCLWString(u"Later"), 2, NewPalette(u"Zeta"), 0, SCLWindowMenu::kOwnID);
  menu.AddPaletteToGroup(SCLWString(u"Sooner"), 1, NewPalette(u"Beta"), 0, SCLWindowMenu::kOwnID);
  menu.AddPaletteToGroup(SCLWString(u"Later"), 2, NewPalette(u"Alpha"), 0, SCLWindowMenu::kOwnID);
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|*Swatches|-|Sooner|Later");
  SCLMenu* later = Item("Later")->GetSubmenu();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetID(), SCLWindowMenu::kGroupMenuID);
  EXPECT_EQ(TextsOf(*later), "Alpha|Zeta");

  // An extra item that the menu holds is not freed with the rebuilt items.
  auto extra = SCLNew<SCLMenuItem>(u"Arrange");
  menu.AddExtraItem(std::move(extra));
  SCLMenu::UpdateWindowMenu();
  // The second update would meet a freed item if the first had deleted the extra one along with
  // those it rebuilds.
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Dynamic(), "-|Arrange|-|*Swatches|-|Sooner|Later");
}

TEST_F(SCLWindowMenuTest, AShortcutSurvivesRebuildsWhileTheItemsBeforeItStay) {
  SCLWindow* first = NewWindow("First");
  SCLWindow* second = NewWindow("Second");
  menu.AddWindow(first, 0, FourCC("win1"));
  menu.AddWindow(second, 0, FourCC("win2"));
  SCLMenu::UpdateWindowMenu();
  // The shortcut is set on an item that the next update replaces, so the menu has to carry it over
  // to the new item. Two updates show that it is carried over again and not just once.
  Item("Second")->SetCommandKey('2');
  Item("Second")->SetModifiers(platform::kMenuShiftModifier);
  SCLMenu::UpdateWindowMenu();
  SCLMenu::UpdateWindowMenu();
  EXPECT_EQ(Item("Second")->GetCommandKey(), '2');
  EXPECT_EQ(Item("Second")->GetModifiers(), platform::kMenuShiftModifier);
  // First stands before Second and must not pick up its shortcut.
  EXPECT_EQ(Item("First")->GetCommandKey(), 0);
}

TEST_F(SCLWindowMenuTest, WindowsThatWereReadTakeNoIdOfTheNextOne) {
  SCLWindow* stored = NewWindow("Stored");
  // A menu apart from the shared one, so it can be written and still exist after the shared menus
  // are disposed of.
  auto written = SCLNew<SCLWindowMenu>();
  written->AddWindow(stored, 0, FourCC("stor"));
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  // The window is written before the menu that refers to it and has to be read back in the same
  // order.
  stream.WriteObject(stored);
  stream.WriteObject(written.get());
  stream.Rewind();

  // With the shared window menu gone, the next one read can take its place.
  SCLMenuBar::Dispose();
  SCLMenu::DisposeSharedMenus();
  ASSERT_FALSE(SCLMenu::HasWindowMenu());
  const std::unique_ptr<SCLWindow> read_window(stream.ReadOwnedObject<SCLWindow>());
  const std::unique_ptr<SCLWindowMenu> read(stream.ReadOwnedObject<SCLWindowMenu>());
  stream.CallAfterRead();
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read_window, nullptr);
  EXPECT_EQ(SCLMenu::GetWindowMenu(), read.get()) << "the first one read is shared";
  SCLWindow* added = NewWindow("Added");
  read->AddWindow(added, 0, FourCC("addd"));
  // Rebuilding twice checks that the IDs still belong to the right windows after the items have
  // been replaced.
  read->Rebuild();
  read->Rebuild();
  // Then the other windows, the one that was written among them.
  ASSERT_GE(read->CountItems(), 3);
  // Index 0 is the separator. The window that was read comes back with ID 0, and the added one
  // keeps its own ID and does not pass it to its neighbour.
  EXPECT_EQ(read->GetItem(1)->GetID(), 0U);
  EXPECT_EQ(read->GetItem(2)->GetID(), FourCC("addd"));
  EXPECT_EQ(read->GetItem(2)->GetText().ToUTF8(), "Added");
}

}  // namespace
}  // namespace test
