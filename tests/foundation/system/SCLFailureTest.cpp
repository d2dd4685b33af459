/*
 * Failures are raised as thrown codes and noted in the innermost SCLFailureScope, while alerts and
 * exception reports go to the installed application services. The alert fixture is itself that
 * service and collects the texts for comparison.
 */
#include <gmock/gmock.h>

#include "foundation/object/SCLAppServices.h"
#include "foundation/system/SCLException.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "support/FatalErrors.h"

namespace {

using testing::ElementsAre;

class ErrorAlertTest : public testing::Test, public SCLAppServices {
 protected:
  ErrorAlertTest() { Install(this); }
  // The installed pointer is shared by the process and must not outlive this object.
  ~ErrorAlertTest() override { Install(nullptr); }

  void SimpleAlert(std::string_view text) override { alerts.emplace_back(text); }
  void NoteAlert(std::u16string_view title, std::u16string_view text) override {
    notes.push_back(std::u16string(title) + u": " + std::u16string(text));
  }

  std::vector<std::string> alerts;
  std::vector<std::u16string> notes;
};

TEST(SCLFailureTest, TheInnermostHandlerLearnsWhatWentWrong) {
  SCLFailureScope outer;
  {
    SCLFailureScope inner;
    SCLFailOSErr(platform::kNoErr);
    EXPECT_THAT([] { SCLFailOSErr(-43); }, testing::Throws<int16_t>(-43));
    EXPECT_EQ(inner.code, -43);
    EXPECT_EQ(inner.kind, SCLErrorKind::kSystem);
    // The inner scope takes the failure alone; the outer one learns of a failure only after the
    // inner has ended.
    EXPECT_EQ(outer.code, 0);
  }
  EXPECT_THROW(SCLFail(-108, SCLErrorKind::kOutOfMemory), int16_t);
  EXPECT_EQ(outer.kind, SCLErrorKind::kOutOfMemory);
}

TEST(SCLFailureTest, WithoutAHandlerTheProcessEnds) {
  // Turns the end of the process into an exception the test can catch.
  const test::ExitTrap trap;
  EXPECT_THROW(SCLFailOSErr(-43), test::ProcessEnded);
}

TEST_F(ErrorAlertTest, AnErrorIsShownWithItsCode) {
  SCLAlertError(-108, SCLErrorKind::kOutOfMemory);
  // The kind selects the text: -2 has its own as a library error but not as a system error, and -9
  // falls back to the general one.
  SCLAlertError(-2, SCLErrorKind::kLibrary);
  SCLAlertError(-9, SCLErrorKind::kLibrary);
  SCLAlertError(-2, SCLErrorKind::kSystem);
  EXPECT_THAT(alerts, ElementsAre("Can\xABt get Memory (-108)", "Delete on nil-Object! (-2)",
                                  "OS Error: (-9)", "OS Error: (-2)"));
}

TEST_F(ErrorAlertTest, AnExceptionReportsItsMessageIfItHasOne) {
  SCLMemoryException().Report();
  // The byte 8E is é in Mac Roman, and "%s" must come through untouched, not be taken as a format.
  SCLFileException(SCLString("caf\x8E %s"), -43).Report();
  EXPECT_THAT(notes, ElementsAre(u"SCLException: An error occurred while processing "
                                 u"\"caf\u00E9 %s\", code = -43"));
}

}  // namespace
