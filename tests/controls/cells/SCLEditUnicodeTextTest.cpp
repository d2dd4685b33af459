#include "controls/cells/SCLTextField.h"
#include "controls/menus/SCLMenuBar.h"
#include "graphics/basic-controls/SCLEditUnicodeText.h"
#include "platform/windows/Scrap.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using Commands = std::vector<OSType>;

constexpr OSType kChanged = FourCC("chng");
constexpr OSType kReturned = FourCC("retn");

class SCLEditUnicodeTextTest : public test::ControlsTest {
 protected:
  SCLEditUnicodeTextTest() {
    edit->SetEventCommand(SCLEditEvent::kReturn, kReturned);
    edit->SetEventCommand(SCLEditEvent::kTextChanged, kChanged);
  }

  SCLEditUnicodeText* edit = Add(SCLNewView<SCLEditUnicodeText>({10, 10, 200, 60}));
};

TEST_F(SCLEditUnicodeTextTest, ASingleLineReportsTypingReturnAndLeaving) {
  auto* other = Add(SCLNewView<SCLTextField>({10, 100, 200, 22}));
  edit->SetMultiLine(false);
  edit->SetTitle(u"a");
  user.Clicks(At(150, 30)).Types(u"b").Composes(u"k", false).Composes(u"か", true);
  user.Types(u"\n").Clicks(At(50, 110)).Types(u"z").Acts();
  EXPECT_EQ(edit->GetTitle(), u"abか");
  EXPECT_EQ(other->GetTitle(), u"z");
  EXPECT_EQ(target.commands, (Commands{kChanged, kChanged, kReturned, test::kTestCommand}));

  user.Types(u"\tx\t").Acts();
  EXPECT_EQ(edit->GetTitle(), u"x");
  EXPECT_EQ(window->GetKeyFocus(), other);
}

TEST_F(SCLEditUnicodeTextTest, ManyLinesTakeReturnAndTheEditCommands) {
  user.Clicks(At(150, 30)).Types(u"a\nb").Acts();
  EXPECT_EQ(edit->GetTitle(), u"a\rb");
  EXPECT_FALSE(SendControlMessage(&target, edit, kCommandCut));
  edit->SetSelection({0, 1});
  EXPECT_TRUE(SendControlMessage(&target, edit, kCommandCut));
  target.commands.clear();
  EXPECT_TRUE(SendControlMessageNoFlag(&target, edit, kCommandCut));
  EXPECT_EQ(edit->GetTitle(), u"\rb");
  EXPECT_EQ(platform::GetScrapText(), u"a");
  EXPECT_EQ(target.commands, Commands{kChanged});
}

TEST_F(SCLEditUnicodeTextTest, MenuShortcutsWorkWhileItHasTheFocus) {
  const auto menu = SCLNew<SCLMenu>(u"File");
  SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"Jump"));
  item->SetCommandKey('J');
  item->SetTarget(&target);
  item->SetCommand(FourCC("jump"));
  SCLMenuBar::GetMenuBar()->AddMenu(menu.get());
  user.Clicks(At(150, 30)).Presses(u'j', platform::kCmdKey).Acts();
  EXPECT_EQ(target.commands, Commands{FourCC("jump")});
}

TEST_F(SCLEditUnicodeTextTest, TheTextTravelsInAStreamAndTheSettingsFromVersion23) {
  user.Clicks(At(150, 30)).Types(u"typed").Acts();
  const auto stored = edit->RemoveFromParent();
  edit->SetTarget(nullptr);
  for (const uint32_t version : {22u, 23u}) {
    const auto copy = test::Restored<SCLEditUnicodeText>(test::Stored(edit, version));
    EXPECT_EQ(copy->GetTitle(), u"typed");
    EXPECT_EQ(copy->GetEventCommand(SCLEditEvent::kReturn),
              version == 23 ? kReturned : kCommandNull);
  }
}

}  // namespace
