/*
 * Checks the texts for status codes, the error windows built from a message with a component and a
 * code, the last error that a failure leaves behind, and the movement of key focus. Showing an
 * error runs a modal window, so a test tells the scripted user what to read and press before it
 * makes the call. The last two tests leave the texts and look at what a modal run undoes and at
 * the order of focus.
 */
#include <gmock/gmock.h>

#include "client/core/QClient.h"
#include "entry/LastError.h"
#include "entry/ResourceScope.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace CUIQUtilities {
namespace {

using namespace ostrel::q;
using test::Key;
using test::ModalText;

QStatus Failure(int32_t code) {
  return QInternal::StatusNew(kQSeverityError, QString::New(), code, 0, QString::New(),
                              QString::New());
}

class CUIQErrorsTest : public test::FrameworkTest {
 protected:
  // Call this before the code that opens the window: it only queues the check, which runs once the
  // window is up. The lambda copies the three texts, because Reads has returned by then.
  void Reads(std::u16string title, std::string message, std::string detail) {
    user.Does([=] {
      EXPECT_EQ(test::ModalWindow().GetTitle(), title);
      EXPECT_EQ(ModalText(FourCC("PRIM")), message);
      EXPECT_EQ(ModalText(FourCC("SECO")), detail);
    });
    user.Presses(Key::kReturn);
  }

  const ResourceScope resources{nullptr};
};

TEST_F(CUIQErrorsTest, CodesHaveTheirTexts) {
  EXPECT_EQ(GetStatusCodeText(50), u"The operation partially failed.");
  EXPECT_EQ(GetStatusCodeText(59), GetStatusCodeText(6));
  EXPECT_EQ(GetHTTPStatusText(410), GetStatusCodeText(-6651));
  EXPECT_EQ(GetHTTPStatusText(505), GetStatusCodeText(-6664));
  for (int32_t code = -6666; code <= -6634; ++code) EXPECT_NE(GetStatusCodeText(code), u"") << code;
  for (int32_t code = -1; code <= 35; ++code) EXPECT_NE(GetStatusCodeText(code), u"") << code;
  // An unknown code gives an empty text, not a general one. The next test relies on this for 58,
  // where the message stands alone.
  EXPECT_EQ(GetStatusCodeText(58), u"");
  EXPECT_EQ(GetHTTPStatusText(506), u"");
}

TEST_F(CUIQErrorsTest, AnErrorPairChoosesTheMessageAndTheCodeLine) {
  const struct {
    const char16_t* message;
    int32_t component, code;
    std::string shown, detail;
  } cases[] = {
      {u"", 16001, 0, "The operation could not be completed because of an unexpected problem.", ""},
      {u"", 16001, -6658,
       "The operation could not be completed. The project could not be contacted.",
       "Error Code: -6658"},
      {u"No.", 16001, -6666, "No. " + GetStatusCodeText(-6666).ToUTF8(), ""},
      {u"No.", 16000, 403, "No. You are not allowed to perform this operation.", "Error Code: 403"},
      {u"No.", 16000, 1, "No.", "Error Code: 1"},
      {u"No.", 16001, 58, "No.", "Error Code: 58"},
  };
  // 16001 looks the code up as a status code and 16000 as an HTTP status: 403 adds its sentence,
  // while 1, which has a status text, adds nothing under 16000. An empty message is replaced by a
  // general sentence. Codes 0 and -6666 bring no code line.
  for (const auto& c : cases) {
    Reads(u"Ostrel Tessary", c.shown, c.detail);
    ShowErrorForCode(u"", c.message, c.component, c.code, nullptr);
  }
}

// A window would wait for a user who does nothing, and that fails the test.
TEST_F(CUIQErrorsTest, SuccessAndCancelsShowNothing) {
  ShowErrorForCode(u"", u"No.", 0, 5, nullptr);
  ShowErrorForCode(u"", u"No.", 1, 1, nullptr);
  ShowStatusError(u"", u"No.", QStatus::New(), nullptr);
  ShowStatusError(u"", u"No.", Failure(kQStatusCodeCancelled), nullptr);
}

TEST_F(CUIQErrorsTest, AFailureBecomesTheLastErrorAndCanBeShownAgain) {
  Reads(u"Ostrel Tessary - Paint", "No.", "Error Code: 58");
  ShowStatusError(u"Paint", u"No.", Failure(58), nullptr);
  EXPECT_EQ(GetComponentSpecificError(), 58);

  Reads(u"Ostrel Tessary", "Still no.", "Error Code: 58");
  // Only the message is new here; 58 comes from the error that ShowStatusError stored.
  ShowLastError(u"", u"Still no.", nullptr);

  SetLastError(16007, 77);
  Reads(u"Ostrel Tessary", "No page.", "Error Code: 77");
  ShowLastError(u"", u"No page.", nullptr);
}

TEST_F(CUIQErrorsTest, AModalRunGivesTheFocusAndIsUndoneByAnException) {
  struct FailingWindow : SCLWindow {
    // Throwing here ends the modal run by unwinding, so the checks below see that the cursor is
    // put back and the host is no longer blocked, while the focus stays where it was given.
    int32_t RunModal() override { throw std::runtime_error("failed"); }
  } window;
  SCLWindow host;
  host.Create({50, 50, 200, 100}, "Host", /*visible=*/true, kWindowKindStandard);
  window.Create({90, 90, 200, 100}, "Modal", /*visible=*/false, kWindowKindMovableDialog);
  SCLView* focus = window.GetRootView()->AddSubview(SCLNewView({0, 0, 10, 10}));
  const SCLCursor* cursor = SCLCursor::GetTopCursor();

  EXPECT_THROW(RunWindowAppModal(nullptr, &window, focus), std::runtime_error);
  EXPECT_EQ(window.GetKeyFocus(), focus);
  EXPECT_EQ(SCLCursor::GetTopCursor(), cursor);
  EXPECT_FALSE(platform::IsWindowBlockedByModalState(host.GetWindowRef()));
}

TEST_F(CUIQErrorsTest, TheFocusMovesAlongTheChainOrElseInReadingOrder) {
  struct Field : SCLView {
    bool CanTakeKeyFocus() override { return true; }
  };
  SCLWindow window;
  window.Create({50, 50, 200, 100}, "Form", /*visible=*/true, kWindowKindStandard);
  SCLView& root = *window.GetRootView();
  EXPECT_FALSE(MoveKeyFocus(root));
  Field* first = root.AddSubview(SCLNewView<Field>({0, 0, 50, 20}));
  Field* second = root.AddSubview(SCLNewView<Field>({0, 30, 50, 20}));
  Field* third = root.AddSubview(SCLNewView<Field>({0, 60, 50, 20}));

  EXPECT_TRUE(MoveKeyFocus(*first));
  EXPECT_EQ(window.GetKeyFocus(), second);
  // The link leads back to the first field, where reading order would go on to the third.
  second->SetNextFocus(first);
  EXPECT_TRUE(MoveKeyFocus(*second));
  EXPECT_EQ(window.GetKeyFocus(), first);
  // With Shift held the focus goes backwards, and from the first field it wraps round to the last,
  // whatever the second field's link says.
  user.Holds(platform::kShiftKey).Acts();
  EXPECT_TRUE(MoveKeyFocus(*first));
  EXPECT_EQ(window.GetKeyFocus(), third);
}

}  // namespace
}  // namespace CUIQUtilities
