/*
 * Plays a user in the versions dialog, and in places the alternates dialog, and checks both what
 * the lists show and what the call hands back. Steps are queued on the scripted user and run while
 * ShowVersions() or ShowAlternates() has its window open, so checks inside Does() run within that
 * call, and a script has to end with a step that closes the dialog. The sample cover.jpg has four
 * versions: 4 stands in the first list, and 3, 2 and 1 in the second, so row 0 of the earlier
 * versions is version 3. Failures of the core are planned with FailNthCallOf(), which counts calls
 * from the moment it is made.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLModule.h"
#include "entry/ResourceScope.h"
#include "graphics/container-views/SCLScrollView.h"
#include "platform/system/Resources.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIVersionInfoView.h"
#include "support/client/StandInCore.h"
#include "support/framework/ModuleScan.h"
#include "tessaryui/core/status_codes.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace {

using platform::kCmdKey;
using platform::kShiftKey;
using test::Key;
using test::OnLabel;
using testing::ElementsAre;

using Rows = std::vector<std::string>;

// The lists are looked up anew on each call, because they exist only while a dialog is open. Their
// order in the window tells them apart, the newest version's list being the first; with too few
// lists at() throws.
CUIVersionInfoView& Current() { return *test::ModalViews<CUIVersionInfoView>().at(0); }
CUIVersionInfoView& Earlier() { return *test::ModalViews<CUIVersionInfoView>().at(1); }
test::Place OnEarlier(int32_t row) { return test::OnRow<CUIVersionInfoView>(1, row); }

// "number|user|comment", with "*" for a row with a picture.
Rows RowsOf(const CUIVersionInfoView& list) {
  Rows rows;
  for (int32_t i = 0; i < list.GetItemCount(); ++i) {
    const CUIVersionInfoItem& row = *list.GetItem(i);
    rows.push_back(row.GetVersionText().ToUTF8() + (row.GetPicture() ? "*" : "") + '|' +
                   row.GetUserText().ToUTF8() + '|' + row.GetCommentText().ToUTF8());
  }
  return rows;
}

// Gives version numbers and not row indexes: with the sample file a selected top row reads as 3.
std::vector<int32_t> Selected() {
  std::vector<int32_t> numbers;
  for (int32_t i = 0; i < Earlier().GetSelectedCount(); ++i) {
    numbers.push_back(Earlier().GetSelectedItem(i)->GetVersionNumber());
  }
  return numbers;
}

// Reads the bytes unchanged, for an exact comparison. A file that cannot be opened reads as empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class VersionsTest : public test::VersionsDialogTest {};

TEST_F(VersionsTest, TheNewestStandsAloneAndTheOthersFollowHighestFirst) {
  user.Does([] {
    EXPECT_EQ(test::ModalWindow().GetTitle(), u"Versions of cover.jpg");
    EXPECT_THAT(RowsOf(Current()), ElementsAre("4*|Ben Okafor|Final for print"));
    const Rows earlier = RowsOf(Earlier());
    // Leaves only this step if a row is missing, before the indexes below go past the end. The
    // steps queued after it still run and close the dialog.
    ASSERT_EQ(earlier.size(), 3u);
    EXPECT_THAT(earlier[0], testing::StartsWith("3*|Ann Lindqvist|Brighter photograph"));
    EXPECT_EQ(earlier[1], "2*|Ben Okafor|");
    EXPECT_EQ(earlier[2], "1*|Ann Lindqvist|First layout");
    // Three rows of 100 each.
    EXPECT_EQ(Earlier().GetSize().height, 300);
    // With nothing chosen there is nothing to do but refresh.
    EXPECT_FALSE(test::IsEnabled(u"Open"));
    EXPECT_FALSE(test::IsEnabled(u"Delete"));
    EXPECT_TRUE(test::IsEnabled(u"Refresh"));
  });
  user.Clicks(OnLabel(u"Refresh"));
  // The refresh must fill the list anew and not add to it, so there are still three rows.
  user.Does([] { EXPECT_EQ(RowsOf(Earlier()).size(), 3u); });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
  EXPECT_EQ(ChosenPath(), "");
}

TEST_F(VersionsTest, OpenHandsBackACopyOfThatVersion) {
  // Two versions are added so that the fifth is not the newest: the sixth stands alone in the
  // first list, and the fifth becomes row 0 of the earlier ones.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), test::kCoverURL, "ann", "fifth", "Five"),
            5);
  ASSERT_EQ(standins::AddVersionForTests(core.session(), test::kCoverURL, "ben", "sixth", "Six"),
            6);
  user.Clicks(OnEarlier(0)).Does([] { EXPECT_TRUE(test::IsEnabled(u"Open")); });
  user.Clicks(OnLabel(u"Open"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionOpen);
  // The contents tell the versions apart, so this fails if the newest was copied instead of the
  // chosen one.
  EXPECT_EQ(ReadFile(ChosenPath()), "fifth");
}

// The copy's path is kept as text: a copy of the core's string that fails loses nothing.
TEST_F(VersionsTest, OpenHandsBackThePathAlsoWhenTheCoreCannotCopyItsString) {
  ASSERT_EQ(standins::AddVersionForTests(core.session(), test::kCoverURL, "ann", "fifth", "Five"),
            5);
  ASSERT_EQ(standins::AddVersionForTests(core.session(), test::kCoverURL, "ben", "sixth", "Six"),
            6);
  // The failure is planned in a step after the click, when the window is already up. The copies
  // made while the dialog was being filled are therefore not counted, and the one that fails
  // belongs to the opening.
  user.Clicks(OnEarlier(0)).Does([] {
    standins::FailNthCallOf("QConcreteInterface.Copy", 1, ostrel::q::kQStatusCodeNonSpecific, 0);
  });
  user.Clicks(OnLabel(u"Open"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionOpen);
  EXPECT_EQ(ReadFile(ChosenPath()), "fifth");
}

// A thumbnail whose length the core gives but not its bytes is no picture, and no crash.
TEST_F(VersionsTest, AThumbnailWithoutItsBytesIsLeftOut) {
  // The first thumbnail asked for is the newest version's, so its row loses the star but keeps its
  // texts.
  standins::FailNthCallOf("QImageInterface.GetData", 1, ostrel::q::kQStatusCodeNonSpecific, 0);
  user.Does([] { EXPECT_THAT(RowsOf(Current()), ElementsAre("4|Ben Okafor|Final for print")); });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  // The planned failure was met, so the missing star comes from it.
  EXPECT_FALSE(standins::IsFailurePending());
}

// A row whose number the core could not write keeps its number and its place, so that the row
// that the user picks is the version that it shows.
TEST_F(VersionsTest, ANumberThatTheCoreCannotWriteKeepsItsRowInPlace) {
  // The second number to be written fails. Both lists are checked in full, because a dropped row
  // would move up those below it, and a click would then pick another version than the one shown.
  standins::FailNthCallOf("QStringInterface.NewInt32String", 2, ostrel::q::kQStatusCodeNonSpecific,
                          0);
  user.Does([] {
    EXPECT_THAT(RowsOf(Current()), ElementsAre(testing::StartsWith("4*|")));
    EXPECT_THAT(RowsOf(Earlier()),
                ElementsAre(testing::StartsWith("3*|"), testing::StartsWith("2*|"),
                            testing::StartsWith("1*|")));
  });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_FALSE(standins::IsFailurePending());
}

TEST_F(VersionsTest, ClicksAndArrowsChooseRows) {
  struct Case {
    const char* what;
    std::function<void(test::ScriptedUser&)> act;
    std::vector<int32_t> selected;
  };
  // Each case starts from a new dialog with nothing selected. For example, a click on row 0
  // selects version 3, and Down then moves to row 1, which is version 2.
  const Case cases[] = {
      {"up with nothing chosen takes the first", [](auto& user) { user.Presses(Key::kUp); }, {3}},
      {"down with nothing chosen takes the last",
       [](auto& user) { user.Presses(Key::kDown); },
       {1}},
      {"down moves on", [](auto& user) { user.Clicks(OnEarlier(0)).Presses(Key::kDown); }, {2}},
      {"up stops at the top", [](auto& user) { user.Clicks(OnEarlier(0)).Presses(Key::kUp); }, {3}},
      {"shift makes a run",
       [](auto& user) { user.Clicks(OnEarlier(0)).Clicks(OnEarlier(2), kShiftKey); },
       {3, 2, 1}},
      {"command adds and takes away",
       [](auto& user) {
         // The selection goes from 3 to 3 and 1, and the second click on row 0 takes 3 away again,
         // leaving 1.
         user.Clicks(OnEarlier(0)).Clicks(OnEarlier(2), kCmdKey).Clicks(OnEarlier(0), kCmdKey);
       },
       {1}},
      {"arrows leave two rows alone",
       [](auto& user) {
         // Arrows move a single selection; with two rows chosen there is no one row to move from,
         // so both stay.
         user.Clicks(OnEarlier(0)).Clicks(OnEarlier(1), kCmdKey).Presses(Key::kDown);
       },
       {3, 2}},
      {"shift before any click chooses nothing",
       [](auto& user) { user.Clicks(OnEarlier(1), kShiftKey); },
       {}},
      {"a click on the line between two rows chooses neither",
       [](auto& user) {
         // The second click lands at 100, exactly where row 0 ends and row 1 begins. It chooses
         // neither and also clears the row chosen before.
         user.Clicks(OnEarlier(0)).Clicks(test::OnRow<CUIVersionInfoView>(1, 1, 0));
       },
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // This only queues the steps. They are played by ShowVersions() at the end of the loop,
    // together with the check and the closing click.
    each.act(user);
    user.Does([&] { EXPECT_EQ(Selected(), each.selected); });
    user.Clicks(OnLabel(u"Close"));
    ShowVersions();
  }
}

SCLScrollView* ScrollViewOf(const CUIVersionInfoView& list) {
  // Climbs from the list's parent to the nearest scroll view, so views in between do not matter.
  for (SCLView* view = list.GetParent(); view; view = view->GetParent()) {
    if (auto* scroll_view = SCLCast<SCLScrollView>(view)) return scroll_view;
  }
  ADD_FAILURE() << "The list is in no scroll view";
  return nullptr;
}

// Just outside the left edge of the list's scroll view, where a focus ring is drawn.
test::Place BesideList(CUIVersionInfoView& (*list)()) {
  // Takes a function and not a list, because the list comes into being only when the dialog opens,
  // long after the step is queued. The point is one unit left of the scroll view, halfway down.
  return test::Place([list] {
    const SCLScrollView* scroll_view = ScrollViewOf(list());
    return SCLPointToQDPoint(scroll_view->LocalToGlobal({-1, scroll_view->GetSize().height / 2}));
  });
}

TEST_F(VersionsTest, TabStopsAtTheEarlierVersionsAndTheirRingShowsIt) {
  // Checks the focus in three ways: where the window sends its keys, what the scroll views say,
  // and what is on the screen.
  auto expect_focus = [this](bool on_earlier) {
    EXPECT_EQ(test::ModalWindow().GetKeyFocus() == &Earlier(), on_earlier);
    EXPECT_NE(test::ModalWindow().GetKeyFocus(), &Current());
    EXPECT_EQ(ScrollViewOf(Earlier())->ShowsFocus(), on_earlier);
    EXPECT_FALSE(ScrollViewOf(Current())->ShowsFocus());
    // Beside an unringed list the window's background shows.
    EXPECT_EQ(user.Sees(BesideList(Earlier)) != user.Sees(BesideList(Current)), on_earlier);
  };
  // The earlier versions have the focus as soon as the dialog opens.
  user.Does([&] { expect_focus(true); });
  // Refresh and Close, then round to the list again: the newest version is passed by.
  user.Presses(Key::kTab).Does([&] { expect_focus(false); });
  user.Presses(Key::kTab).Does([&] { expect_focus(false); });
  user.Presses(Key::kTab).Does([&] { expect_focus(true); });
  user.Presses(Key::kDown).Does([&] {
    // Tabbing has selected nothing, so Down takes the last row, which is version 1, and that turns
    // the buttons on.
    EXPECT_EQ(Selected(), std::vector<int32_t>{1});
    EXPECT_EQ(Current().GetSelectedCount(), 0);
    EXPECT_TRUE(test::IsEnabled(u"Open"));
    EXPECT_TRUE(test::IsEnabled(u"Delete"));
    EXPECT_TRUE(test::IsEnabled(u"Promote"));
  });
  // Shift-Tab goes back the other way, and a click on a row brings the ring back.
  user.Presses(Key::kTab, kShiftKey).Does([&] { expect_focus(false); });
  user.Clicks(OnEarlier(0)).Does([&] { expect_focus(true); });
  user.Presses(Key::kEscape);
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(VersionsTest, PromoteMakesThatVersionTheNewest) {
  // Row 2 is version 1, the first layout.
  user.Clicks(OnEarlier(2)).Clicks(OnLabel(u"Promote"));
  // The core asks for the new version's comment.
  user.Types(u"Back to the first layout").Presses(Key::kReturn);
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  // A promotion closes the dialog with an action of its own and hands back no path.
  EXPECT_EQ(action, kTessaryActionPromoted);
  EXPECT_EQ(ChosenPath(), "");
  // The script for a second dialog, played by the last call of the test, which lists the versions
  // after the promotion.
  user.Does([] {
    // The core copies it as a version of Ann's.
    EXPECT_THAT(RowsOf(Current()), ElementsAre("5*|Ann Lindqvist|Back to the first layout"));
    // The old newest version, 4, has joined the three earlier ones.
    EXPECT_EQ(RowsOf(Earlier()).size(), 4u);
  });
  user.Clicks(OnLabel(u"Close"));
  ShowVersions();
}

// A promotion asks the comment for the file's working copy: with the core failing to say where
// that is, no version is made without it.
TEST_F(VersionsTest, APromotionWhoseWorkingCopyTheCoreCannotPlaceMakesNoVersion) {
  user.Clicks(OnEarlier(2))
      .Does([] {
        // Planned between the click and the button, so that the first such call counted is one
        // that the promotion makes.
        standins::FailNthCallOf("QURLInterface.GetReplicaPath", 1,
                                ostrel::q::kQStatusCodeNonSpecific, 0);
      })
      .Clicks(OnLabel(u"Promote"));
  // The failure is shown.
  user.Presses(Key::kReturn);
  user.Clicks(OnLabel(u"Close"));
  ShowVersions();
  EXPECT_FALSE(standins::IsFailurePending());
  // The core is asked directly: the versions are still the four of the sample.
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), test::kCoverURL),
              ElementsAre(1, 2, 3, 4));
}

TEST_F(VersionsTest, DeleteTakesTheChosenVersionsAwayThroughTheCore) {
  // Rows 0 and 2 are versions 3 and 1, so 2 is left in this list and 4 as the newest.
  user.Clicks(OnEarlier(0)).Clicks(OnEarlier(2), kCmdKey).Clicks(OnLabel(u"Delete"));
  // The core asks before it deletes.
  user.Presses(Key::kReturn);
  user.Does([] {
    // The dialog stays, and lists what is left.
    EXPECT_THAT(RowsOf(Earlier()), ElementsAre("2*|Ben Okafor|"));
    // The selection is empty after the delete, so no command can act on versions that are gone.
    EXPECT_EQ(Earlier().GetSelectedCount(), 0);
  });
  user.Clicks(OnLabel(u"Close"));
  ShowVersions();
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), test::kCoverURL), ElementsAre(2, 4));
}

// The selection shows which of the two happened. A failed delete fills the lists again, which
// drops the choice of version 3, while a failed promotion leaves the lists alone and version 3
// stays chosen.
TEST_F(VersionsTest, AFailedDeleteRefreshesTheListsAndAFailedPromoteLeavesThem) {
  struct Case {
    const char* call;
    const char16_t* button;
    std::vector<int32_t> selected_after;
  };
  const Case cases[] = {
      {"QNodeInterface.DeleteUI", u"Delete", {}},
      {"QNodeInterface.PromoteUI", u"Promote", {3}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.call);
    user.Clicks(OnEarlier(0)).Does([&each] {
      standins::FailNthCallOf(each.call, 1, ostrel::q::kQStatusCodeNetworkFailure, 52);
    });
    // The core shows why, over the dialog.
    user.Clicks(OnLabel(each.button)).Does([] {
      // The message is the modal window for the moment, so the title is not that of the dialog
      // until OK is clicked.
      EXPECT_NE(test::ModalWindow().GetTitle(), u"Versions of cover.jpg");
    });
    user.Clicks(OnLabel(u"OK")).Does([&each] {
      EXPECT_EQ(test::ModalWindow().GetTitle(), u"Versions of cover.jpg");
      EXPECT_EQ(RowsOf(Earlier()).size(), 3u);
      EXPECT_EQ(Selected(), each.selected_after);
    });
    user.Clicks(OnLabel(u"Close"));
    EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
    EXPECT_EQ(action, kTessaryActionNothing);
    EXPECT_FALSE(standins::IsFailurePending());
  }
  // Neither failure has changed the versions in the core.
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), test::kCoverURL),
              ElementsAre(1, 2, 3, 4));
}

TEST_F(VersionsTest, WithOpenDisabledOpenIsNeverDone) {
  user.Clicks(OnEarlier(0)).Does([] { EXPECT_FALSE(test::IsEnabled(u"Open")); });
  // Return would press Open; the command itself does nothing either.
  user.Does([] {
    ASSERT_TRUE(test::ModalWindow().GetHandler());
    // Sent straight to the handler, past the disabled button, so the handler itself has to refuse
    // to open.
    SendControlMessageNoFlag(nullptr, test::ModalWindow().GetHandler(), FourCC("open"));
  });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowVersions(test::kCoverURL, /*disable_open=*/true), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(VersionsTest, AFailedPreviewIsShownAndTheDialogStays) {
  standins::FailNthCallOf("QProjectInterface.PreviewVersion2", 1, -6658, 0);
  user.Clicks(OnEarlier(1)).Clicks(OnLabel(u"Open"));
  // The title must not begin with "Versions of", which means that another window lies over the
  // dialog.
  user.Does([] { EXPECT_NE(test::ModalWindow().GetTitle().View().find(u"Versions of"), 0u); });
  user.Clicks(OnLabel(u"OK"));
  user.Does([] { EXPECT_EQ(test::ModalWindow().GetTitle(), u"Versions of cover.jpg"); });
  user.Clicks(OnLabel(u"Close"));
  EXPECT_EQ(ShowVersions(), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

TEST_F(VersionsTest, AFileThatTheCoreCannotSupplyGetsNoWindow) {
  // No steps are queued for this call: a window that did open would have nobody to close it.
  EXPECT_EQ(ShowVersions("http://studio.example:3703/Catalogue/none.jpg"), kTessaryVersionsRan);
  EXPECT_EQ(action, kTessaryActionNothing);
}

// Another bundle's modules of the two names, found before the framework's: a "VersionsDlg" whose
// main object is a plain window, and an "AlternatesDlg" whose description is missing.
TEST_F(VersionsTest, ADialogModuleThatIsNotWhatItShouldBeIsShownAsALogicError) {
  const auto window = test::MakeWindow();
  std::vector<test::Resource> resources;
  // Makes both modules alike, with a plain window as the main object. Only the first also gets an
  // object description, so it loads and turns out to be the wrong kind, while the second cannot be
  // loaded.
  for (const auto& [name, id] : {std::pair{"VersionsDlg", 1000}, {"AlternatesDlg", 1001}}) {
    const auto module = SCLNew<SCLModule>();
    module->SetInfo({.name = name});
    module->SetMainObject(window.get());
    SCLStream descriptor;
    descriptor.OpenNew();
    module->WriteDescriptor(descriptor, static_cast<int16_t>(id));
    resources.push_back(
        {kModuleDescriptorType, static_cast<int16_t>(id), std::string(descriptor.GetBytes())});
    if (id == 1000) {
      resources.push_back(
          {kObjectDescriptionType, 1000, test::Describe(module.get(), {window.get()})});
    }
  }
  SCLBundleResources* other = SCLInitApplication(test::MakeBundle("Other", resources), u"", u"");
  ASSERT_TRUE(other);
  // The new bundle has to be in place before the modules are looked for again, or the two dialogs
  // would still come from the framework.
  test::RescanFrameworkModules();

  // The two faults are told apart by their texts: a module without the expected handler, and one
  // that fails earlier.
  const std::pair<std::function<int32_t()>, const char*> cases[] = {
      {[this] { return ShowVersions(); },
       "CUIVersionsDialogHandler unable to be fetched from module."},
      {[this] { return ShowAlternates(WorkingCopy("Autumn/Fog.jpg")); },
       "An internal error has occurred."},
  };
  for (const auto& [show, text] : cases) {
    user.Does(
        [text = text] { EXPECT_THAT(test::ModalText(FourCC("PRIM")), testing::HasSubstr(text)); });
    user.Clicks(OnLabel(u"OK"));
    EXPECT_EQ(show(), kTessaryVersionsLogicError) << text;
    EXPECT_EQ(action, kTessaryActionNothing);
  }
  // The bundle is shut down at the end because its modules are found ahead of the framework's own.
  SCLShutdownApplication(other);
}

TEST_F(VersionsTest, MissingArgumentsAreRefused) {
  void* url = StandInNewString(test::kCoverURL);
  // Starts at a value of the test's own, so that the last check shows that no refused call wrote
  // to it.
  int32_t kept = 7;
  EXPECT_EQ(KTL_CUI_GetVersionedFile_Internal(nullptr, url, 0, &kept, file), kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetVersionedFile_Internal(alert, nullptr, 0, &kept, file),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetVersionedFile_Internal(alert, url, 0, nullptr, file), kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetVersionedFile_Internal(alert, url, 0, &kept, nullptr), kTessaryNullArgument);
  // For the alternates calls only the second argument is left out.
  EXPECT_EQ(KTL_CUI_GetAlternateFile_Internal(alert, nullptr, 0, &kept, file),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetAlternateDocument_Internal(alert, nullptr, 0, &kept, file),
            kTessaryNullArgument);
  EXPECT_EQ(kept, 7);
  StandInDeleteText(url);
}

TEST_F(VersionsTest, AtTheirSmallestBothDialogsKeepTheirButtonsApart) {
  const std::function<int32_t()> dialogs[] = {
      [this] { return ShowVersions(); },
      [this] { return ShowAlternates(WorkingCopy("Autumn/Fog.jpg")); },
  };
  for (const auto& show : dialogs) {
    // Asks for far less room than five buttons need; the window is then as small as it lets itself
    // become. The measuring is left to the next step.
    user.Does([this] { user.ResizesWindow(test::ModalWindow().GetWindowRef(), 100, 100); });
    user.Does([] {
      const std::vector<SCLButton*> buttons = test::ModalViews<SCLButton>();
      // Both dialogs have five buttons. A different number ends the step, since the checks below
      // would then miss some or cover the wrong ones.
      ASSERT_EQ(buttons.size(), 5u);
      for (size_t i = 0; i < buttons.size(); ++i) {
        const SCLRect frame = buttons[i]->GetFrame();
        EXPECT_LE(frame.x + frame.width, test::ModalWindow().GetRootView()->GetSize().width);
        // Starting at i + 1 compares each pair once and no button with itself, which makes ten
        // pairs for five buttons.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
          EXPECT_FALSE(SCLRectsIntersect(frame, buttons[j]->GetFrame()))
              << buttons[i]->GetText() << " and " << buttons[j]->GetText();
        }
      }
    });
    user.Clicks(OnLabel(u"Close"));
    EXPECT_EQ(show(), kTessaryVersionsRan);
  }
}

}  // namespace
