// What the project browser shows of its rows, and the view settings that each kind of dialog keeps.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "graphics/container-views/SCLSplitView.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLPixMap.h"
#include "standins/TestAids.h"
#include "support/Canvas.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;

// Each test starts logged in, with the browser inside Catalogue and Spring expanded, so pictures
// can be fetched as children of spring. Tests that need the list of workspaces browse the session
// again first.
class ProjectBrowserDisplayTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserDisplayTest() {
    // An EXPECT, because the ASSERT macros return from the function and so cannot be used in a
    // constructor. A failed login is reported, but the steps below still run.
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
    spring = Child(catalogue, "Spring");
    spring->Expand();
  }

  // Gives "(none)" when the browser refuses the cell, which keeps a refusal apart from a cell
  // whose text is empty.
  std::string Text(SCLFinderObject* row, int32_t column) {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    if (!browser.GetCellData(&dialog->view(), row, column, text, font, icon)) return "(none)";
    return platform::PathFromText(std::u16string(text.View()));
  }

  // The titles of the header bar in its order, hidden ones in brackets.
  static std::vector<std::string> Columns(SCLTitleBar& bar) {
    std::vector<std::string> titles;
    // The count takes in the hidden titles as well, so a hidden column keeps its place in the
    // result.
    for (int32_t i = 0; i < bar.GetTitleCount() + bar.GetHiddenCount(); ++i) {
      const SCLTitle* title = bar.TitleAtIndex(i, true);
      std::string name = platform::PathFromText(std::u16string(title->GetTitle().View()));
      if (title->IsHidden()) name = "[" + name + "]";
      // A shown column of width 260 named Name becomes "Name 260", a hidden one "[Name] 260".
      // Comparing two lists therefore checks order, visibility and width at once.
      titles.push_back(name + " " + std::to_string(title->GetWidth()));
    }
    return titles;
  }

  // Set once in the constructor and not renewed when a test browses elsewhere or replaces the
  // dialog; such tests look their rows up afresh.
  SCLFinderObject* catalogue = nullptr;
  SCLFinderObject* spring = nullptr;
};

TEST_F(ProjectBrowserDisplayTest, RowsShowTheirPropertiesAndTheRootNothing) {
  EXPECT_EQ(Text(dialog->view().GetTopmostObject(), 0), "(none)");
  EXPECT_EQ(Text(catalogue, 0), "Catalogue");
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  EXPECT_EQ(Text(lake, 0), "Lake.jpg");
  EXPECT_EQ(Text(lake, 8), "(none)");
  EXPECT_EQ(Text(lake, 4), "Cropped for the cover");

  // Only the first line of a comment is shown.
  std::string url = kStudioAddress;
  url.append("Catalogue/Spring/Lake.jpg");
  // The new version has to be the third, and the test stops here otherwise, since the next check
  // would read an older comment. The line break is a carriage return plus a line feed, and neither
  // may be left in the text shown.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), url.c_str(), "ben", "bytes",
                                         "Darker sky\r\nand a new crop"),
            3);
  EXPECT_EQ(Text(lake, 4), "Darker sky");
}

TEST_F(ProjectBrowserDisplayTest, ALocalWorkspaceIsBoldAndEachRowHasAnIcon) {
  browser.BrowseSession();
  SCLFinderObject* local = Child(dialog->root(), "My Computer");
  SCLFinderObject* studio = Child(dialog->root(), "Design Studio");
  SCLWString text;
  SCLFont* font = nullptr;
  SCLIcon* icon = nullptr;
  ASSERT_TRUE(browser.GetCellData(&dialog->view(), local, 0, text, font, icon));
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->GetFace() & 1);
  EXPECT_NE(icon, nullptr);
  ASSERT_TRUE(browser.GetCellData(&dialog->view(), studio, 0, text, font, icon));
  // The variable still holds the local workspace's bold font from the call before, so this also
  // shows that the font is set anew for an ordinary row.
  EXPECT_EQ(font, dialog->view().GetFont());
  EXPECT_NE(icon, nullptr);
}

TEST_F(ProjectBrowserDisplayTest, APaintInThumbnailsDecodesAJPEGOnceAndLeavesOthersToTheView) {
  dialog->module.SetViewMode(CUIProjectBrowserHandler::kModeThumbnails);
  SCLFinderView& view = dialog->view();
  const SCLSize cell = view.GetPictureGrid().cell;
  // Set off from the canvas edge by 10, so ink that strays to the left of the cell is noticed as
  // well as ink beyond its right side.
  const SCLRect place = {10, 10, cell.width, cell.height};
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  const QImage thumbnail =
      CoreObjectCast<QAsset>(CUIProjectBrowserHandler::GetItemNode(lake)).GetThumbnail();
  {
    const Canvas canvas(300, 300);
    EXPECT_TRUE(browser.DrawObjectThumbnail(&view, lake, nullptr, place, {}));
    const platform::Rect ink = canvas.Ink();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + cell.width);
    EXPECT_GT(ink.right - ink.left, cell.width / 2);
  }
  // The decoded picture is looked up by the thumbnail's image. Finding the same pointer after a
  // second paint shows that the first result was used again.
  SCLPixMap* kept = Data(lake)->GetPictures().GetThumbnail(thumbnail);
  ASSERT_NE(kept, nullptr);
  {
    const Canvas canvas(300, 300);
    EXPECT_TRUE(browser.DrawObjectThumbnail(&view, lake, nullptr, place, {}));
  }
  EXPECT_EQ(Data(lake)->GetPictures().GetThumbnail(thumbnail), kept);

  const Canvas canvas(300, 300);
  EXPECT_FALSE(browser.DrawObjectThumbnail(&view, Child(catalogue, "Autumn"), nullptr, place, {}));
  Child(catalogue, "Autumn")->Expand();
  // A BMP picture is left to the view, but the badge is drawn all the same.
  EXPECT_FALSE(browser.DrawObjectThumbnail(&view, Child(Child(catalogue, "Autumn"), "Hills.jpg"),
                                           nullptr, place, {}));
  EXPECT_FALSE(canvas.Ink().IsEmpty());
  // Even a picture that is already decoded is left to the view outside the thumbnail mode.
  dialog->module.SetViewMode(CUIProjectBrowserHandler::kModeIcons);
  EXPECT_FALSE(browser.DrawObjectThumbnail(&view, lake, nullptr, place, {}));
}

TEST_F(ProjectBrowserDisplayTest, TheBadgeIsDrawnInThumbnailsOnly) {
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  const SCLRect place = {0, 0, 120, 120};
  // The answer is true in every mode, so only the ink tells whether a badge was drawn. Each mode
  // gets a canvas of its own, which keeps one mode's ink from counting for the next.
  for (const int32_t mode : {0, 2, 3}) {
    dialog->module.SetViewMode(mode);
    const Canvas canvas(200, 200);
    EXPECT_TRUE(browser.DrawStatusBadge(&dialog->view(), lake, place));
    EXPECT_TRUE(canvas.Ink().IsEmpty()) << mode;
  }
  dialog->module.SetViewMode(1);
  const Canvas canvas(200, 200);
  EXPECT_TRUE(browser.DrawStatusBadge(&dialog->view(), lake, place));
  EXPECT_FALSE(canvas.Ink().IsEmpty());
}

TEST_F(ProjectBrowserDisplayTest, ColumnsModeAndDividerComeBackInANewDialogOfTheKind) {
  SCLTitleBar& bar = *dialog->header;
  bar.ToggleTitleHidden(2, false);  // Size
  bar.MoveTitle(bar.TitleWithID(4, true), 1);
  bar.TitleWithID(0, true)->SetWidth(260, false);
  bar.SetSortTitle(bar.TitleWithID(3, true), false);
  bar.TitleWithID(3, true)->SetSortDirection(true);
  dialog->module.SetViewMode(2);
  dialog->split->SetDividerPercent(60);
  // Taken before saving, as the reference for both dialogs below: the one of another kind must
  // differ from it, the new one of the same kind must match it.
  const std::vector<std::string> arranged = Columns(bar);
  browser.SaveColumnSettings();

  // Another kind keeps its own.
  auto save = std::make_unique<BrowserWindow>(2);
  save->browser().LoadColumnSettings();
  // The mode set above was 2, so a 0 here shows that nothing was carried over from the other kind.
  EXPECT_EQ(save->module.GetViewMode(), 0);
  EXPECT_NE(Columns(*save->header), arranged);
  save = nullptr;

  // The new window is built before the assignment destroys the old one. From here on the browser
  // is reached through the dialog, as the earlier one is gone.
  dialog = std::make_unique<BrowserWindow>(0);
  // A title that the layout hides is shown when it was shown before.
  dialog->header->ToggleTitleHidden(6, false);
  dialog->browser().LoadColumnSettings();
  EXPECT_EQ(Columns(*dialog->header), arranged);
  EXPECT_EQ(dialog->module.GetViewMode(), 2);
  EXPECT_NEAR(dialog->split->GetDividerPercent(), 60, 0.1);
  const SCLTitle* sorted = dialog->header->TitleWithID(3, true);
  EXPECT_TRUE(sorted->IsSortColumn());
  EXPECT_TRUE(sorted->GetSortDirection());
}

// The view mode stands for the whole record: 3 is saved with eight columns, then 1 with nine.
// Reading back 3 shows that the second save left the first record in place.
TEST_F(ProjectBrowserDisplayTest, OnlyAWholeRecordOfEightColumnsIsKept) {
  dialog->module.SetViewMode(3);
  browser.SaveColumnSettings();
  // A ninth column makes a record that is not kept.
  dialog->header->AddTitle(u"Extra", 50, -2, 0);
  dialog->module.SetViewMode(1);
  browser.SaveColumnSettings();

  dialog = std::make_unique<BrowserWindow>(0);
  dialog->browser().LoadColumnSettings();
  EXPECT_EQ(dialog->module.GetViewMode(), 3);
}

}  // namespace
}  // namespace test
