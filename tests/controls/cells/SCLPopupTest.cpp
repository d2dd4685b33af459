#include "app/application/SCLPrefStreams.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLPopupCell.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLPopupAnywhere.h"
#include "graphics/draw/SCLFont.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

constexpr SCLRect kFrame = {20, 100, 120, 22};
constexpr OSType kItemCommand = FourCC("ITEM");

class SCLPopupTest : public ControlsTest {
 protected:
  static std::unique_ptr<SCLPopup> NewPopup(const SCLRect& frame) {
    auto made = SCLNewView<SCLPopup>(frame);
    for (const char* text : {"Red", "Green", "Blue"}) made->AppendItem(text);
    return made;
  }

  void ExpectMenu(Texts items) {
    user.Does([items] { EXPECT_EQ(GetOpenMenuItems(), items); });
  }

  SCLPopup* popup = Add(NewPopup(kFrame));
};

TEST_F(SCLPopupTest, OpensWithTheTickedItemUnderThePointerAndReportsEachChoice) {
  popup->SetSelectedIndex(2);
  user.Clicks(At(60, 110));
  ExpectMenu({"Red", "Green", "*Blue"});
  user.Does([&] { EXPECT_NEAR(OnMenuItem(u"Blue")().v, At(60, 110)().v, 4); });
  user.ChoosesFromMenu({u"Green"}).Clicks(At(60, 110));
  ExpectMenu({"Red", "*Green", "Blue"});
  user.ChoosesFromMenu({u"Green"}).Acts();
  EXPECT_EQ(popup->GetSelectedIndex(), 1);
  EXPECT_EQ(target.commands.size(), 2u);
}

TEST_F(SCLPopupTest, DismissingSendsNothingButSelectsTheFirstOfNone) {
  popup->SetSelectedIndex(1);
  popup->SetSelectedIndex(5);
  EXPECT_EQ(popup->GetSelectedIndex(), -1);
  user.Clicks(At(60, 110));
  ExpectMenu({"Red", "Green", "Blue"});
  user.Presses(Key::kEscape).Acts();
  EXPECT_EQ(popup->GetSelectedIndex(), 0);
  EXPECT_TRUE(target.commands.empty());
}

TEST_F(SCLPopupTest, TabReachesItTheArrowsChooseAndSpaceOpensTheMenu) {
  popup->SetSelectedIndex(0);
  user.Clicks(At(60, 110)).Presses(Key::kEscape).Acts();
  EXPECT_EQ(window->GetKeyFocus(), nullptr) << "a click leaves the focus";

  user.Presses(Key::kTab).Acts();
  EXPECT_EQ(window->GetKeyFocus(), popup);
  std::vector<int32_t> chosen;
  for (const Key key : {Key::kDown, Key::kDown, Key::kDown, Key::kUp}) {
    user.Presses(key).Does([&] { chosen.push_back(popup->GetSelectedIndex()); });
  }
  user.Presses(u' ');
  ExpectMenu({"Red", "*Green", "Blue"});
  user.ChoosesFromMenu({u"Blue"}).Acts();
  EXPECT_EQ(chosen, (std::vector<int32_t>{1, 2, 2, 1}));
  EXPECT_EQ(popup->GetSelectedIndex(), 2);
  EXPECT_EQ(target.commands.size(), 4u) << "one for each change";
}

TEST_F(SCLPopupTest, ADelegateMayChangeTheItemsBeforeTheMenuOpens) {
  struct Filler : SCLObject {
    bool HandleMessage(SCLMessage& message) override {
      const SCLMessage* carried = static_cast<SCLDelegateMsg&>(message).GetCarriedMessage();
      if (carried->GetWhat() != kCommandPopupOpening) return false;
      popup->RemoveItemAt(1);
      popup->InsertItem(u"Top", 0);
      popup->AddSeparator();
      return true;
    }
    SCLPopup* popup = nullptr;
  } filler;
  filler.popup = popup;
  popup->AddDelegate(&filler);
  user.Clicks(At(60, 110));
  ExpectMenu({"Top", "Red", "Blue", "-"});
  user.Presses(Key::kEscape).Acts();
}

TEST_F(SCLPopupTest, ShowsItsOwnSelectionAtEveryHeight) {
  for (const float height : {22.f, 26.f}) {
    const SCLRect frame = {150, height == 22 ? 20.f : 60.f, 120, height};
    SCLPopup* other = Add(NewPopup(frame));
    const auto picture_of = [&](int32_t index) {
      other->SetSelectedIndex(index);
      other->Redraw();
      return Picture(frame);
    };
    const auto empty = picture_of(-1);
    EXPECT_NE(picture_of(0), empty);
    EXPECT_NE(picture_of(0), picture_of(1));
    EXPECT_EQ(picture_of(-1), empty);
  }
}

TEST_F(SCLPopupTest, IsStoredWithItsItemsAndFitsTheWidestOne) {
  const auto original = NewPopup(kFrame);
  original->SetSelectedIndex(1);
  const auto read = Restored<SCLPopup>(Stored(original.get(), 26));
  EXPECT_EQ(read->GetItemText(read->GetSelectedIndex()), u"Green");
  EXPECT_EQ(read->GetMenu()->GetMenuID(), SCLMenu::kUnregisteredID);

  SCLSize size = {32, 20};
  EXPECT_FALSE(read->GetPreferredSize(size));
  size.width = 33;
  EXPECT_TRUE(read->GetPreferredSize(size));
  EXPECT_EQ(size.width, read->GetFont().GetThemeTextWidth(u"Green") + 31);
}

TEST_F(SCLPopupTest, ASplitButtonSendsItsCommandOnlyFromItsLeftPart) {
  const auto menu = SCLNew<SCLMenu>(u"");
  SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"More"));
  item->SetTarget(&target);
  item->SetCommand(kItemCommand);
  SCLButtonPopup* button = Add(SCLNewView<SCLButtonPopup>({20, 20, 40, 22}));
  user.Clicks(At(48, 30)).Acts();
  button->SetMenu(menu.get());
  user.Clicks(At(47, 30)).Clicks(At(48, 30)).ChoosesFromMenu({u"More"}).Acts();
  button->SetTarget(nullptr);
  user.Clicks(At(25, 30)).ChoosesFromMenu({u"More"}).Acts();
  EXPECT_EQ(target.commands, (std::vector{kTestCommand, kItemCommand, kItemCommand}));
}

TEST_F(SCLPopupTest, PopupAnywhereExecutesAChoiceInASubmenuThatSharesItsID) {
  const SCLMenu::UnregisteredScope unregistered;
  auto quick = SCLNew<SCLPopupAnywhere>();
  EXPECT_EQ(quick->PopUp({200, 200}), -1);

  const SCLWeakRef<SCLMenu> submenu = SCLNew<SCLMenu>(u"").release();
  const auto filler = SCLNew<SCLPopupAnywhere>();
  filler->SetMenu(submenu.get());
  filler->AddItem(u"One", &target, kTestCommand, true, false, 0);
  filler->AddItem(u"Two", &target, kItemCommand, true, false, 0);
  quick->AddItem(u"Sub", nullptr, kCommandNull, true, false, 0)->SetSubmenu(submenu.get());
  quick->AddItem(u"", nullptr, kCommandNull, true, true, 0);
  ExpectMenu({"Sub", "(Error: Empty title!)"});
  user.ChoosesFromMenu({u"Sub", u"Two"});
  EXPECT_EQ(quick->PopUp({200, 200}), 1);
  EXPECT_EQ(target.commands, std::vector{kItemCommand});

  SCLNew<SCLPopupAnywhere>().reset();
  EXPECT_FALSE(submenu);
  EXPECT_EQ(quick->PopUp({200, 200}), -1);
}

TEST_F(SCLPopupTest, ObjectStreamsAreKeptInThePreferences) {
  EXPECT_EQ(GetPrefObjectStream("columns"), nullptr);
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(26);
  stream.WriteLong(42);
  SetPrefObjectStream(stream, "columns");
  const auto kept = GetPrefObjectStream("columns");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->ReadLong(), 42);
}

}  // namespace
}  // namespace test
