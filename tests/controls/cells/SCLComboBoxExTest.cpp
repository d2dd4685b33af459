#include "controls/cells/SCLComboBoxExCell.h"
#include "graphics/basic-controls/SCLComboBoxEx.h"
#include "graphics/draw/SCLIcon.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using Commands = std::vector<OSType>;

class SCLComboBoxExTest : public test::ControlsTest {
 protected:
  SCLComboBoxExTest() {
    combo->AppendItem(u"red");
    combo->AppendItem(u"blue", nullptr, /*indent=*/2);
    combo->InsertItem(0, u"green");
  }

  SCLComboBoxEx* combo = Add(SCLNewView<SCLComboBoxEx>({10, 10, 200, 23}));
  test::Place arrow = At(200, 20);
  test::Place text = At(60, 20);
};

TEST_F(SCLComboBoxExTest, AChoiceFillsTheFieldAndADismissalDoesNot) {
  user.Clicks(arrow).Does([] {
    EXPECT_EQ(test::GetOpenMenuItems(), (std::vector<std::string>{"red", "green", "blue"}));
  });
  user.ChoosesFromMenu({u"green"}).Acts();
  EXPECT_EQ(target.commands,
            (Commands{kCommandComboOpening, test::kTestCommand, kCommandComboClosed}));

  target.commands.clear();
  user.Clicks(text).Types(u"er").Clicks(arrow).Presses(test::Key::kEscape).Acts();
  EXPECT_EQ(target.commands, (Commands{kCommandComboOpening, kCommandComboClosed}));
  EXPECT_EQ(combo->GetEditText(), u"greener");
  EXPECT_EQ(combo->GetSelectedItem(), 1);
}

TEST_F(SCLComboBoxExTest, IndexesWithoutAnEntryAreHarmless) {
  combo->SelectItem(2);
  combo->SelectItem(3);
  combo->RemoveItem(3);
  EXPECT_EQ(combo->GetSelectedItem(), 3);
  EXPECT_EQ(combo->GetItemText(-1), u"blue");
  EXPECT_FALSE(combo->GetItem(3));
  EXPECT_EQ(combo->GetItem(2)->icon_id, -1);
  EXPECT_EQ(combo->GetItem(2)->indent, 2);
  combo->RemoveAllItems();
  EXPECT_EQ(combo->CountItems(), 0);
}

TEST_F(SCLComboBoxExTest, TheTextIsLiveOnlyWhileBothFlagsAreSet) {
  combo->SetEnabled(false);
  user.Clicks(text).Types(u"a").Acts();
  combo->SetKind(SCLComboBoxEx::kKindListOnly);
  combo->SetEnabled(true);
  user.Clicks(text).Types(u"b").Acts();
  combo->SetKind(SCLComboBoxEx::kKindEditable);
  user.Clicks(text).Types(u"c").Acts();
  combo->SetKind(SCLComboBoxEx::kKindListOnly);
  user.Types(u"d").Acts();
  EXPECT_EQ(combo->GetEditText(), u"c");
}

TEST_F(SCLComboBoxExTest, TypedTextReachesAStreamAndAClone) {
  user.Clicks(text).Types(u"teal").Acts();
  EXPECT_EQ(SCLCast<SCLComboBoxExCell>(combo->GetCell()->Clone())->GetTitle(), u"teal");
  user.Types(u"s").Acts();
  const auto stored = combo->RemoveFromParent();
  combo->SetTarget(nullptr);
  combo->SetArrowCommands(FourCC("open"), FourCC("shut"));

  auto* copy = Add(test::Restored<SCLComboBoxEx>(test::Stored(combo, 26)));
  EXPECT_EQ(copy->GetEditText(), u"teals");
  copy->AppendItem(u"one");
  user.Clicks(arrow).Presses(test::Key::kEscape).Acts();
  EXPECT_EQ(target.commands, (Commands{FourCC("open"), FourCC("shut")}));
}

using SCLComboBoxExWithoutMenuTest = test::ToolkitTest;

// So it is while the resource compiler builds one.
TEST_F(SCLComboBoxExWithoutMenuTest, HasNoEntriesAndOnlyStoresItsIndex) {
  struct Keeper : SCLApplication {
    bool KeepsAllModules() override { return true; }
  };
  ASSERT_TRUE(Restart(SCLNew<Keeper>()));
  const auto combo = SCLNewView<SCLComboBoxEx>({0, 0, 200, 23});
  combo->AppendItem(u"red");
  combo->InsertItem(0, u"green");
  EXPECT_EQ(combo->CountItems(), 0);
  EXPECT_FALSE(combo->GetItem(0));
  combo->SelectItem(1);
  combo->RemoveItem(0);
  EXPECT_EQ(combo->GetSelectedItem(), 1);
  EXPECT_EQ(combo->GetEditText(), u"");
}

}  // namespace
