// The context menu of the project browser's view: what it offers for the selection, in which
// groups, and under which labels.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/core/QClient.h"
#include "foundation/object/SCLControlMsg.h"
#include "standins/TestAids.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

// A browser whose commands answer as it is told, each query with its own label.
struct AnsweringBrowser : CUIProjectBrowserHandler {
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag()) return true;
    ++queries[message.GetWhat()];
    const auto found = answers.find(message.GetWhat());
    if (found == answers.end()) return false;
    SetOperationText(SCLWString(found->second));
    return true;
  }
  std::map<OSType, std::u16string> answers;
  std::map<OSType, int> queries;
};

class ProjectBrowserContextMenuTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserContextMenuTest() {
    answering.SetModule(&dialog->module);
    answering.SetFinderView(&dialog->view());
  }
  ~ProjectBrowserContextMenuTest() override { answering.SetFinderView(nullptr); }

  std::vector<std::string> MenuFor(std::map<OSType, std::u16string> answers) {
    answering.answers = std::move(answers);
    return ContextMenu(answering, dialog->view());
  }

  AnsweringBrowser answering;
};

TEST_F(ProjectBrowserContextMenuTest, GroupsComeInOrderEachEndedByASeparatorWhenItAddedAnEntry) {
  dialog->module.fields.file_info_visible = false;
  // Every command offered, and the labels of the core's commands their own.
  EXPECT_THAT(
      MenuFor({{FourCC("GOBK"), u""},
               {FourCC("GOFW"), u""},
               {FourCC("OPAT"), u""},
               {FourCC("REVL"), u""},
               {FourCC("SHEX"), u""},
               {FourCC("ADDF"), u""},
               {FourCC("NWPJ"), u""},
               {FourCC("CONN"), u""},
               {FourCC("RCON"), u""},
               {FourCC("EDPJ"), u""},
               {FourCC("SHPJ"), u""},
               {FourCC("USPJ"), u""},
               {FourCC("SHVS"), u""},
               {FourCC("NFDR"), u""},
               {FourCC("DLTE"), u"Throw Away"},
               {FourCC("UDLT"), u"Bring Back"},
               {FourCC("DLTP"), u"Shred"},
               {FourCC("RLST"), u"Forget"},
               {FourCC("CRVL"), u"Sign Off"},
               {FourCC("STBL"), u""},
               {FourCC("SYNC"), u"Bring Into Step"},
               {FourCC("FIAR"), u""},
               {FourCC("MIUB"), u"Take"},
               {FourCC("CKIN"), u"Hand In"},
               {FourCC("RVRT"), u"Undo Changes"}}),
      ElementsAre("Back", "Forward", "-", "Open", "Open Containing Folder", "-", "Reveal in Finder",
                  "Add To Favorites", "-", "New Project...", "Connect to...", "Reconnect to...",
                  "-", "Edit Properties...", "Share Project", "-", "Versions...", "-", "New Folder",
                  "-", "Throw Away", "Bring Back", "Shred", "Forget", "Logout", "-", "Refresh View",
                  "Synchronize...", "-", "Show File Info Area", "-", "Take", "Hand In",
                  "Undo Changes", "-", "View", "Arrange By"));
  // The entries of the core's commands asked for again right before them, the others once.
  EXPECT_EQ(answering.queries[FourCC("CKIN")], 1);
  EXPECT_EQ(answering.queries[FourCC("DLTE")], 1);
  EXPECT_EQ(answering.queries[FourCC("CRVL")], 1);
  EXPECT_EQ(answering.queries[FourCC("NWPJ")], 1);
}

TEST_F(ProjectBrowserContextMenuTest, EmptyGroupsLeaveNoSeparatorButTheInformationAreasGroup) {
  // An empty browser with nothing to connect or list offers what it always can.
  EXPECT_THAT(MenuFor({{FourCC("CONN"), u""}, {FourCC("STBL"), u""}}),
              ElementsAre("Connect to...", "-", "Refresh View", "-", "View", "Arrange By"));
  EXPECT_THAT(MenuFor({}), ElementsAre("View", "Arrange By"));
  // The information area can be switched, but the dialog has none: its separator stays.
  dialog->module.fields.has_file_info = false;
  EXPECT_THAT(MenuFor({{FourCC("FIAR"), u""}}), ElementsAre("-", "View", "Arrange By"));
  dialog->module.fields.has_file_info = true;
  EXPECT_THAT(MenuFor({{FourCC("FIAR"), u""}}),
              ElementsAre("Hide File Info Area", "-", "View", "Arrange By"));
}

TEST_F(ProjectBrowserContextMenuTest,
       SharingIsOfferedBeforeUnsharingAndEmptyLabelsStillMakeEntries) {
  EXPECT_THAT(MenuFor({{FourCC("SHPJ"), u""}, {FourCC("USPJ"), u""}}),
              ElementsAre("Share Project", "-", "View", "Arrange By"));
  EXPECT_THAT(MenuFor({{FourCC("USPJ"), u""}}),
              ElementsAre("Unshare Project", "-", "View", "Arrange By"));
  EXPECT_THAT(MenuFor({{FourCC("UDLT"), u""}, {FourCC("RVRT"), u""}}),
              ElementsAre("", "-", "", "-", "View", "Arrange By"));
  // Refreshing names the selection when there is one.
  dialog->browser().BrowseSession();
  Child(dialog->root(), "Design Studio")->SetSelected(true, false, true);
  EXPECT_THAT(MenuFor({{FourCC("STBL"), u""}}),
              ElementsAre("Refresh Selected", "-", "View", "Arrange By"));
}

TEST_F(ProjectBrowserContextMenuTest, AnImageOffersWhatTheCoreAllowsUnderTheCoresLabels) {
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
  CUIProjectBrowserHandler& page = dialog->browser();
  page.BrowseSession();
  SCLFinderObject* spring = Open({"Design Studio", "Catalogue", "Spring"});
  page.NavigateTo(spring, true);
  Child(dialog->root(), "Meadow.jpg")->SetSelected(true, false, true);
  EXPECT_THAT(
      ContextMenu(page, dialog->view()),
      ElementsAre("Open", "-", "Reveal in Finder", "Add To Favorites", "-", "Versions...", "-",
                  "Delete", "-", "Refresh Selected", "Synchronize...", "-", "Mark In Use",
                  "Save a Version...", "Revert to Last Version...", "-", "View", "Arrange By"));
  // A Workspace: its properties, taking it off the list and logging out.
  page.BrowseSession();
  Child(dialog->root(), "Design Studio")->SetSelected(true, false, true);
  EXPECT_THAT(ContextMenu(page, dialog->view()),
              ElementsAre("Open", "-", "Add To Favorites", "-", "Edit Properties...", "-",
                          "Remove from List", "Logout", "-", "Refresh Selected", "-", "View",
                          "Arrange By"));
  // Another view's menu gets nothing from the browser.
  EXPECT_THAT(ContextMenu(page, *dialog->views[2]), testing::IsEmpty());
}

}  // namespace
}  // namespace test
