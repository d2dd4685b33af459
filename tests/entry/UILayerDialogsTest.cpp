/*
 * Runs the versions and alternates dialogs as a scripted user and checks what they hand back to
 * the core. The clicks are queued first, because the call that shows a dialog returns only once it
 * has closed. Every call writes to the same two outputs, an action code and a chosen path, which
 * start at marks that no dialog gives, so an output left alone can be told from one that was
 * written.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "UILayerFixture.h"
#include "projects/CUIAlternateInfoView.h"
#include "projects/CUIVersionInfoView.h"
#include "support/framework/ModalWindow.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace {

using namespace ostrel::q;
using test::OnLabel;

class UILayerDialogsTest : public test::UILayerFixture {
 protected:
  UILayerDialogsTest() { LogIn(); }

  // The same two outputs go into every call and are not reset between them, so a second call in
  // one test starts from the results of the first.
  bool ShowVersions(const std::string& path, int32_t flag = 0) {
    return layer().ShowVersionsDialog(As<QFile>(path).GetHandle(), nullptr, &action,
                                      chosen.GetHandle(), flag);
  }
  bool ShowAlternates(const std::string& path, int32_t flag = 0) {
    return layer().ShowAlternatesDialog(As<QFile>(path).GetHandle(), nullptr, &action,
                                        chosen.GetHandle(), flag);
  }
  std::string Chosen() const { return test::TextOf(chosen.GetFilePath(false)); }

  // The tests expect 0 for closing and 2 for a choice, so -1 can only mean that the dialog wrote
  // nothing.
  int32_t action = -1;
  QFileSpec chosen = QFileSpec::NewFilePath(QString::NewString("/unchosen"));
};

bool HasButton(const char16_t* label) {
  // Looks through the modal window that is up now, so it has to be called from a step of the user,
  // not after the dialog has closed.
  return std::ranges::any_of(test::ModalViews<SCLButton>(),
                             [label](SCLButton* button) { return button->GetText() == label; });
}

// The dialog has two lists of version rows. Index 1 picks the second, and the row counts from 0 at
// its top.
test::Place OnEarlierVersion(int32_t row) { return test::OnRow<CUIVersionInfoView>(1, row); }

TEST_F(UILayerDialogsTest, AVersionOpenedInTheDialogReachesTheCoreWithItsPath) {
  user.Does([] { EXPECT_EQ(test::ModalWindow().GetTitle(), u"Versions of cover.jpg"); });
  // The earlier versions stand highest first: version 3 is at the top.
  user.Clicks(OnEarlierVersion(0)).Clicks(OnLabel(u"Open"));
  EXPECT_TRUE(ShowVersions("cover.jpg"));
  EXPECT_EQ(action, 2);
  EXPECT_NE(Chosen(), "/unchosen");
  EXPECT_TRUE(std::filesystem::exists(Chosen()));
  // Version 3 is opened as a separate copy on disk, so the working copy of the current version is
  // not replaced.
  EXPECT_NE(Chosen(), WorkingCopyOf("cover.jpg"));
}

TEST_F(UILayerDialogsTest, ClosingTheVersionsDialogChoosesNothing) {
  user.Clicks(OnLabel(u"Close"));
  // Closing still answers true: the dialog ran to its end, and only action 0 tells that nothing
  // was chosen.
  EXPECT_TRUE(ShowVersions("cover.jpg"));
  EXPECT_EQ(action, 0);
  EXPECT_EQ(Chosen(), "/unchosen");

  // Without Open, as the core may ask; only the low byte counts.
  user.Clicks(OnEarlierVersion(0)).Does([] { EXPECT_FALSE(test::IsEnabled(u"Open")); });
  user.Clicks(OnLabel(u"Close"));
  // 0x201 has the low byte 0x01, so the flag counts as set and Open stays disabled even with a row
  // selected.
  EXPECT_TRUE(ShowVersions("cover.jpg", 0x201));
  EXPECT_EQ(action, 0);
}

TEST_F(UILayerDialogsTest, TheAlternatesDialogOpensAMemberAndRelinksWhenAsked) {
  user.Does([] {
    EXPECT_EQ(test::ModalWindow().GetTitle(), u"Alternates of Fog.jpg");
    EXPECT_TRUE(HasButton(u"Open"));
    EXPECT_FALSE(HasButton(u"Relink"));
  });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_TRUE(ShowAlternates("Autumn/Fog.jpg"));
  EXPECT_EQ(action, 0);

  user.Does([] { EXPECT_TRUE(HasButton(u"Relink")); });
  // The primary member, Leaves.jpg, is first.
  user.Clicks(test::OnRow<CUIAlternateInfoView>(0, 0)).Clicks(OnLabel(u"Relink"));
  // The flag 1 puts Relink in the dialog. With the default 0 above, Open was there and Relink was
  // not.
  EXPECT_TRUE(ShowAlternates("Autumn/Fog.jpg", 1));
  EXPECT_EQ(action, 2);
  // A chosen alternate is reported by its working copy, where the versions dialog gives a separate
  // copy.
  EXPECT_EQ(Chosen(), WorkingCopyOf("Autumn/Leaves.jpg"));
}

// What breaks the dialog off is shown, and neither the action nor the chosen copy is written.
TEST_F(UILayerDialogsTest, ADialogBrokenOffShowsWhyAndAnswersFalse) {
  const QStatus gone =
      QInternal::StatusNew(kQSeverityError, QString::NewString("Test"), kQStatusCodeNoSuchResource,
                           kQStatusCodeNoSuchResource, QString::New(), QString::New());
  // Each function throws from a step of the user, so the exception starts inside the dialog's own
  // modal loop.
  const struct {
    std::function<void()> breaks_off;
    std::string shown;
  } cases[] = {
      {[&] { throw QStatus(gone); },
       "The operation could not be completed. The requested operation cannot be performed "
       "because the file was moved, renamed, or deleted."},
      {[] { throw std::runtime_error("stopped"); }, "Unknown exception."},
  };
  for (const auto& expected : cases) {
    std::string shown;
    user.Does(expected.breaks_off);
    // This step runs in the alert that follows the broken-off dialog. It reads the text before
    // Return closes the alert, and writes to a local that outlives the call below.
    user.Does([&] { shown = test::ModalText(FourCC("PRIM")); }).Presses(test::Key::kReturn);
    EXPECT_FALSE(ShowVersions("cover.jpg"));
    EXPECT_EQ(shown, expected.shown);
    EXPECT_EQ(action, -1);
    EXPECT_EQ(Chosen(), "/unchosen");
  }
}

}  // namespace
