/*
 * Runs the dialog for the alternates of a picture with a scripted user. The dialog is modal, so
 * the steps are queued first and run while ShowAlternates, or the call for an open document, is
 * waiting; checks on the open dialog have to be steps themselves. Afterwards the result code, the
 * action and the chosen path tell what the user decided.
 */
#include <gmock/gmock.h>

#include <functional>

#include "projects/CUIAlternateInfoView.h"
#include "projects/CUIQDataObj.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace {

using test::OnLabel;
using testing::ElementsAre;

// Finds the list anew at every use. The dialog must be open, as at(0) throws when there is no such
// view.
CUIAlternateInfoView& List() { return *test::ModalViews<CUIAlternateInfoView>().at(0); }
// Rows count from 0, with the primary member at row 0.
test::Place OnMember(int32_t row) { return test::OnRow<CUIAlternateInfoView>(0, row); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int32_t i = 0; i < List().GetItemCount(); ++i) {
    const CUIAlternateInfoItem& row = *List().GetItem(i);
    // A star marks the primary member, so one comparison checks names, order and primary alike.
    names.push_back(row.GetTexts().name.ToUTF8() + (row.IsPrimary() ? "*" : ""));
  }
  return names;
}

class AlternatesTest : public test::VersionsDialogTest {
 protected:
  std::string fog = WorkingCopy("Autumn/Fog.jpg");
};

TEST_F(AlternatesTest, ThePrimaryMemberComesFirstAndEveryMemberTellsItsDetails) {
  user.Does([] {
    EXPECT_EQ(test::ModalWindow().GetTitle(), u"Alternates of Fog.jpg");
    // Fog is the file asked for, yet it is listed last: the primary leads, whichever member the
    // dialog was opened from.
    EXPECT_THAT(Names(), ElementsAre("Leaves.jpg*", "Dusk.jpg", "Fog.jpg"));
    for (int32_t i = 0; i < List().GetItemCount(); ++i) {
      const CUIAlternateInfoItem& row = *List().GetItem(i);
      EXPECT_TRUE(row.GetPicture());
      EXPECT_FALSE(row.GetTexts().modified.IsEmpty());
      EXPECT_FALSE(row.GetTexts().created.IsEmpty());
      EXPECT_EQ(row.GetTexts().dimensions, u"640 x 427");
      EXPECT_THAT(row.GetTexts().size.ToUTF8(), testing::EndsWith(" KB"));
      EXPECT_EQ(row.GetTexts().kind, u"JPEG image");
      EXPECT_THAT(row.GetDetailLine().ToUTF8(),
                  testing::MatchesRegex("640 x 427 - .* KB - Location: .*Catalogue.*"));
    }
    // Three rows of 100 each.
    EXPECT_EQ(List().GetSize().height, 300);
    // Nothing is selected yet, so there is nothing to open.
    EXPECT_FALSE(test::IsEnabled(u"Open"));
  });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowAlternates(fog), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(AlternatesTest, MakePrimaryMovesAMemberToTheTopAndTheDialogStays) {
  user.Clicks(OnMember(0)).Does([] { EXPECT_FALSE(test::IsEnabled(u"Make Primary")); });
  user.Clicks(OnMember(2)).Clicks(OnLabel(u"Make Primary"));
  // Fog and Leaves have changed places, and Dusk keeps the middle row that the next click relies
  // on.
  user.Does([] { EXPECT_THAT(Names(), ElementsAre("Fog.jpg*", "Dusk.jpg", "Leaves.jpg")); });
  user.Clicks(OnMember(1)).Clicks(OnLabel(u"Remove from Group"));
  user.Does([] { EXPECT_THAT(Names(), ElementsAre("Fog.jpg*", "Leaves.jpg")); });
  user.Clicks(OnLabel(u"Close"));
  // Changes to the group are not reported as an action; the caller learns just that the dialog
  // ran.
  EXPECT_EQ(ShowAlternates(fog), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(AlternatesTest, ADoubleClickOpensTheMembersWorkingCopy) {
  user.DoubleClicks(OnMember(2));
  EXPECT_EQ(ShowAlternates(fog), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionOpen);
  EXPECT_EQ(ChosenPath(), fog);
}

// A right click is no part of a double click: neither it nor a left click right after it opens.
TEST_F(AlternatesTest, ARightClickBetweenTwoQuickClicksOpensNothing) {
  // The first and the last click would make a double click if the one between them did not count.
  // Close then has to work, which shows that the dialog is still up.
  user.Clicks(OnMember(2)).WithoutPause().RightClicks(OnMember(2));
  user.WithoutPause().Clicks(OnMember(2)).Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowAlternates(fog), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(AlternatesTest, AMemberWithoutAWorkingCopyIsNotOpened) {
  // Dusk has no working copy; Fog's cannot be had when the core fails to name its place.
  const std::function<void()> causes[] = {
      [] {},
      [this] {
        // The failure is set up in a step of its own, once the dialog is open, so the calls made
        // while opening cannot use it up.
        user.Does([] { standins::FailNthCallOf("QURLInterface.GetReplicaPath", 1, 11, 0); });
        user.Clicks(OnMember(2));
      },
  };
  // Selects Dusk for the first cause, which adds no steps; the second one selects Fog by itself.
  user.Clicks(OnMember(1));
  for (const auto& cause : causes) {
    cause();
    user.Clicks(OnLabel(u"Relink"));
    // A message with another title stands in front. After OK the dialog is back, so a refused
    // member does not end it.
    user.Does([] { EXPECT_NE(test::ModalWindow().GetTitle(), u"Alternates of Fog.jpg"); });
    user.Clicks(OnLabel(u"OK"));
    user.Does([] { EXPECT_EQ(test::ModalWindow().GetTitle(), u"Alternates of Fog.jpg"); });
  }
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowAlternates(fog, /*relink=*/true), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
  EXPECT_EQ(ChosenPath(), "");
}

TEST_F(AlternatesTest, AFileOfNoProjectIsACoreError) {
  // The message is read by a step, because it is modal and gone by the time the call returns.
  user.Does([] { EXPECT_THAT(test::ModalText(FourCC("PRIM")), testing::HasSubstr("could not")); });
  user.Clicks(OnLabel(u"OK"));
  EXPECT_EQ(ShowAlternates("/nowhere/cover.jpg"), kTessaryVersionsCoreError);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(AlternatesTest, AnOpenDocumentShowsItsFilesGroupUnlessItIsNoWorkspaceFile) {
  // Row 0 is Leaves, so the path chosen below differs from the file of the document.
  user.DoubleClicks(OnMember(0));
  void* document = StandInNewDocument(fog.c_str(), 0);
  EXPECT_EQ(KTL_CUI_GetAlternateDocument_Internal(alert, document, 0, &action, file),
            kTessaryVersionsRan);
  // The test made the document and releases it after the call.
  StandInRelease(document);
  EXPECT_EQ(action, kTessaryActionOpen);
  EXPECT_EQ(ChosenPath(), WorkingCopy("Autumn/Leaves.jpg"));

  // A file of the desktop has no asset in a Workspace: no window, and nothing chosen.
  const std::string loose = (test::TemporaryHome() / "loose.jpg").string();
  document = StandInNewDocument(loose.c_str(), 0);
  // Differs from the expected result, to prove that the call writes the action even when no window
  // opens.
  action = 7;
  EXPECT_EQ(KTL_CUI_GetAlternateDocument_Internal(alert, document, 0, &action, file),
            kTessaryVersionsRan);
  StandInRelease(document);
  EXPECT_EQ(action, kTessaryActionNothing);
}

}  // namespace
