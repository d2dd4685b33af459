#include "app/windows/SCLAlertWindow.h"
#include "foundation/system/SCLASMessage.h"
#include "platform/widgets/Alerts.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using namespace platform;

class AlertTest : public ToolkitTest {
 protected:
  // Has the user read an item of the alert that is up by then.
  ScriptedUser& Reads(DialogItemIndex item, const std::u16string& text) {
    return user.Does([item, text] {
      EXPECT_EQ(GetDialogItemText(GetDialogFromWindow(FrontNonFloatingWindow()), item), text);
    });
  }

  static int16_t Ask(SCLAlertButtons buttons) {
    return SCLAlertWindow::ShowAlert(buttons, SCLAlertType::kDefault, {});
  }
};

TEST_F(AlertTest, EachKeyGivesItsButton) {
  Reads(kAlertStdAlertMessage, u"<no text>");
  Reads(kAlertStdAlertOtherButton, u"No").Presses(u'd', kCmdKey);
  EXPECT_EQ(Ask(SCLAlertButtons::kYesNoCancel), 3);
  Reads(kAlertStdAlertCancelButton, u"Cancel").Presses(Key::kEscape);
  EXPECT_EQ(Ask(SCLAlertButtons::kYesNoCancel), 2);
  Reads(kAlertStdAlertCancelButton, u"No").Presses(u'd', kCmdKey).Presses(Key::kReturn);
  EXPECT_EQ(Ask(SCLAlertButtons::kYesNo), 1);
}

TEST_F(AlertTest, TheDefaultChoiceDecidesWhatReturnAndEscapeDo) {
  const struct {
    const char* cancel;
    SCLAlertChoice choice;
    Key key;
    int16_t result;
  } cases[] = {{"Stop", SCLAlertChoice::kOK, Key::kReturn, 1},
               {"Stop", SCLAlertChoice::kOK, Key::kEscape, 0},
               {"Stop", SCLAlertChoice::kCancel, Key::kReturn, 0},
               {nullptr, SCLAlertChoice::kOther, Key::kReturn, 2},
               {nullptr, SCLAlertChoice::kOther, Key::kEscape, 1}};
  for (const auto& c : cases) {
    user.Presses(c.key);
    EXPECT_EQ(SCLAlertWindow().Alert("Go on?", "Go", c.cancel, "Later", 0, c.choice), c.result);
  }
}

TEST_F(AlertTest, ErrorTextsTakeTheirArguments) {
  Reads(kAlertStdAlertMessage, u"Not found. OS Error (-43)").Presses(Key::kReturn);
  SCLAlertWindow::OSErrorAlert("Not found.", -43);

  const std::u16string padding(2000, u'x');
  Reads(kAlertStdAlertMessage, u"%d a%s, " + padding + u", %s").Presses(Key::kReturn);
  SCLAlertWindow::ErrorAlert("%d %s, ", "%s, %s", "a%s", std::string(2000, 'x'), "", "unused");
}

TEST_F(AlertTest, TheSimpleAlertComesFromTheLibrarysResources) {
  Reads(1, u"OK").Presses(Key::kReturn);
  SCLAlertWindow::SimpleAlert("Memory Full!");
}

TEST_F(AlertTest, AnAppleEventGetsTheResultInItsReply) {
  SCLASMessage message;
  message.Create(nullptr, kScriptLibrarySuite, kScriptShowAlert, true);
  message.PutParamPtr(kKeyDirectObject, kTypeChar, "Hello", 5);
  message.PutParamPtr(FourCC("ottx"), kTypeChar, "Later", 5);
  auto reply = std::make_unique<AEVTMessage>();
  reply->Create(nullptr, kCoreEventClass, kAEAnswer, true);
  message.SetReply(std::move(reply));

  Reads(kAlertStdAlertMessage, u"Hello");
  Reads(kAlertStdAlertOKButton, u"OK").Presses(u'd', kCmdKey);
  EXPECT_TRUE(SCLAlertWindow::HandleAlertEvent(message));
  EXPECT_EQ(message.GetReply()->GetParamValue<int32_t>(kKeyDirectObject, kTypeSInt32), 2);
}

}  // namespace
}  // namespace test
