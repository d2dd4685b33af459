// The file-information pane under the browser of a managed dialog.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUISplitView.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "projects/CUICommandCodes.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using ostrel::q::QNode;
using ostrel::q::QTypedContainer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The title text starts 4 down and is 18 high, so it ends at 22, inside this strip; everything
// below the strip belongs to the holder.
constexpr float kTitleHeight = 24;
constexpr float kHeaderHeight = 18;
constexpr int32_t kLabelWidth = 40;
// What the value column leaves of the pane's width for the labels and the scroll bar.
constexpr int32_t kValueRoom = 120;

// The pane as the managed dialogs lay it out: a title, and below it a list without column titles,
// whose label column widens to its labels.
class FileInfoPaneTest : public ProjectBrowserTest {
 protected:
  // The steps depend on each other: the session is logged in before it is browsed, and the split
  // is stacked and divided before BuildPane reads the second pane's size.
  FileInfoPaneTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    dialog->split->SetSideBySide(false);
    dialog->split->SetDividerPercent(45);
    BuildPane(*dialog->split->GetSecondPane());
    browser.BrowseSession();
    // Taken from the listing of "Design Studio" before the browser moves into the row itself;
    // tests use it later for a node that is not among the rows on show.
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
  }
  ~FileInfoPaneTest() override {
    // The list points to pane_handler, a member that dies before the base class does. Detaching it
    // and dropping the dialog here means that no view outlives the handler it calls.
    list->SetHandler(nullptr);
    dialog.reset();
  }

  // Builds from the outside in, since each frame comes from the one around it: a pane 200 high
  // gives a holder of 176 and a scroll view of 158.
  void BuildPane(SCLView& pane) {
    const SCLSize size = pane.GetSize();
    title = pane.AddSubview(SCLNewView<SCLStaticText>({10, 4, size.width - 20, 18}));
    auto* holder = pane.AddSubview(
        SCLNewView<SCLView>({0, kTitleHeight, size.width, size.height - kTitleHeight}));
    header = holder->AddSubview(SCLNewView<SCLTitleBar>({0, 0, size.width, kHeaderHeight}));
    header->AddTitle(u"Label", kLabelWidth, -2, SCLFinderColumnLayout::kColumnText);
    // In a pane 400 wide this column gets 280 and the labels start at 40, which leaves 80 for the
    // label column to widen into.
    header->AddTitle(u"Value", static_cast<int32_t>(size.width) - kValueRoom, -2,
                     SCLFinderColumnLayout::kColumnText);
    auto* scroll = holder->AddSubview(SCLNewView<SCLFinderScrollView>(
        {0, kHeaderHeight, size.width, size.height - kTitleHeight - kHeaderHeight}));
    // The list is sized to the content view, so the scroll view has to exist first. The cast is
    // sound because the document view was created as an SCLFinderView in this same statement.
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    list = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    list->SetTitleBar(header);
    pane_handler.Init();
    list->SetHandler(&pane_handler);
    pane_handler.SetTitleText(title);
    pane_handler.SetBrowserView(list);
  }

  // What the browser hands the dialog for the pane once these rows are selected.
  QTypedContainer<QNode> Select(const std::vector<std::string>& names) {
    // Earlier rows are dropped first, so that the result holds the named rows alone; an empty list
    // of names therefore stands for no selection.
    dialog->view().DeselectAll(false, true);
    for (const std::string& name : names)
      Child(dialog->root(), name)->SetSelected(true, false, true);
    // The nodes are read from the module's notes after this call, not from the rows, so a test
    // passes the pane what the browser itself reported.
    dialog->view().NotifySelectionChanged();
    QTypedContainer<QNode> nodes;
    for (const QNode& node : dialog->module.notes.file_info_nodes) nodes.Add(node);
    return nodes;
  }

  // Each row as "label|value".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    SCLFinderObject* root = list->GetRootObject();
    // A missing root gives no rows, just as a root without children does, so a check for empty
    // rows accepts both.
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
      // Declared anew for each row, so a cell that the handler leaves alone reads as empty and not
      // as the text of the row before.
      SCLWString label, value;
      SCLFont* font = nullptr;
      SCLIcon* icon = nullptr;
      // The text comes from the handler's own answers for columns 0 and 1, so rows can be checked
      // even where the list has not been drawn.
      pane_handler.GetCellData(list, row, 0, label, font, icon);
      pane_handler.GetCellData(list, row, 1, value, font, icon);
      rows.push_back(label.ToUTF8() + "|" + value.ToUTF8());
    }
    return rows;
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    // Cuts at the first bar, so a bar inside a value does no harm; the separating row "|" gives an
    // empty label.
    for (const std::string& row : Rows()) labels.push_back(row.substr(0, row.find('|')));
    return labels;
  }
  // The bar is part of the match, so a label that merely begins another one does not find it. A
  // row without a value gives "", while an absent row gives "(no row)", and tests can tell the two
  // apart.
  std::string Value(const std::string& label) {
    for (const std::string& row : Rows()) {
      if (row.starts_with(label + "|")) return row.substr(label.size() + 1);
    }
    return "(no row)";
  }
  std::string Title() const { return title->GetText().ToUTF8(); }

  // This pointer and the three after it refer to objects that the dialog's views own; they are not
  // to be used once the destructor has reset the dialog.
  SCLFinderObject* catalogue = nullptr;
  SCLStaticText* title = nullptr;
  SCLTitleBar* header = nullptr;
  SCLFinderView* list = nullptr;
  CUIFileInfoHandler pane_handler;
};

// Nine property rows, one row with an empty label as a separator, then six metadata rows: sixteen
// in all, in this order.
TEST_F(FileInfoPaneTest, AnImageShowsItsPropertiesThenItsMetadata) {
  pane_handler.SetNodes(Select({"cover.jpg"}));
  EXPECT_EQ(Title(), "Metadata for \"cover.jpg\"");
  EXPECT_THAT(Labels(), ElementsAre("Name", "Created", "Modified", "Size", "Type", "Status",
                                    "Version", "Comment", "Location", "", "Title", "Description",
                                    "Author", "Credit", "Keywords", "Copyright"));
  EXPECT_EQ(Value("Name"), "cover.jpg");
  EXPECT_EQ(Value("Version"), "4");
  EXPECT_EQ(Value("Comment"), "Final for print");
  EXPECT_EQ(Value("Title"), "Cover");
  EXPECT_EQ(Value("Keywords"), "cover, print, spring");
  EXPECT_EQ(Value("Credit"), "Design Studio picture desk");
  EXPECT_EQ(Value("Copyright"), "Design Studio");
  // The packet has none, and a missing value leaves only its label.
  EXPECT_EQ(Value("Description"), "");
  EXPECT_TRUE(pane_handler.IsPacketParsed());
  user.Acts();
  user.SavesPNG(std::filesystem::current_path() / "file-info-image.png",
                dialog->window->GetWindowRef());
}

// Rows describe a single node, so two nodes give only a count. The empty selection comes last to
// show that the count does not linger.
TEST_F(FileInfoPaneTest, TheTitleCountsASelectionOfManyAndNoneLeavesItEmpty) {
  pane_handler.SetNodes(Select({"cover.jpg", "Spring"}));
  EXPECT_EQ(Title(), "2 items selected");
  EXPECT_TRUE(Rows().empty());
  pane_handler.SetNodes(Select({}));
  EXPECT_EQ(Title(), "");
  EXPECT_TRUE(Rows().empty());
}

// A language puts the count where its sentence needs it; a translation written for a title that
// began with the count, and so has no place for it, still shows it first.
TEST_F(FileInfoPaneTest, ATranslationOfTheCountedTitlePlacesTheCount) {
  const struct {
    std::u16string_view translation;
    const char* title;
  } kCases[] = {
      {u"Es sind ${1} Objekte ausgew\u00e4hlt", "Es sind 2 Objekte ausgew\u00e4hlt"},
      {u" Objekte ausgew\u00e4hlt", "2 Objekte ausgew\u00e4hlt"},
  };
  // A copy, not a reference: the loop writes to the global dictionary and starts each case from
  // this one, so no case sees the translation of the case before.
  const SCLZStringDict english = SCLZStringDict::GetGlobal();
  for (const auto& entry : kCases) {
    SCLZStringDict::GetGlobal() = english;
    SCLZStringDict::GetGlobal().Add(u"generalStrings/FileInfoLabel/InfoMultiple",
                                    entry.translation);
    pane_handler.SetNodes(Select({"cover.jpg", "Spring"}));
    EXPECT_EQ(Title(), entry.title) << SCLWString(entry.translation).ToUTF8();
    // Empties the title between the cases, so the second cannot pass on text left by the first.
    pane_handler.SetNodes(Select({}));
  }
  // The dictionary is global and would carry the German title into later tests. The checks above
  // are EXPECTs, so a failed one still reaches this line.
  SCLZStringDict::GetGlobal() = english;
}

TEST_F(FileInfoPaneTest, EachKindOfNodeHasItsRows) {
  pane_handler.SetNodes(Select({"Spring"}));
  EXPECT_EQ(Title(), "Properties for \"Spring\"");
  EXPECT_THAT(Labels(), ElementsAre("Name", "Created", "Modified", "Location"));

  // SetNode takes the node directly, without a selection, because the browser stands inside the
  // Catalogue and has no row for it.
  pane_handler.SetNode(CUIProjectBrowserHandler::GetItemNode(catalogue));
  EXPECT_THAT(Labels(), ElementsAre("Name", "Status", "Comment", "Type", "Location"));
  EXPECT_EQ(Value("Name"), "Catalogue");
  EXPECT_FALSE(pane_handler.IsPacketParsed());

  // The row for "Design Studio" exists only at the session's level, so the browser goes back there
  // before Child looks for it.
  browser.BrowseSession();
  pane_handler.SetNode(
      CUIProjectBrowserHandler::GetItemNode(Child(dialog->root(), "Design Studio")));
  EXPECT_EQ(Title(), "Properties for \"Design Studio\"");
  EXPECT_THAT(Labels(), ElementsAre("Name", "Status", "Version", "Location"));
}

TEST_F(FileInfoPaneTest, AFileOnTheDiskShowsSixRows) {
  namespace fs = std::filesystem;
  const fs::path folder = TemporaryHome() / "Letters";
  fs::create_directories(folder);
  // The stream is a temporary that closes at the end of the statement, so all 12 bytes are on the
  // disk before the browser lists the folder.
  std::ofstream(folder / "notes.txt") << "twelve bytes";
  const ostrel::q::QURL url = ostrel::q::QURL::NewURL8(ostrel::q::GlobalSession(),
                                                       ("file://" + folder.string() + "/").c_str());
  QTypedContainer<ostrel::q::QURL> path;
  ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
  ASSERT_TRUE(browser.GoToPathURLs(path, true, false));
  pane_handler.SetNodes(Select({"notes.txt"}));
  EXPECT_EQ(Title(), "Properties for \"notes.txt\"");
  EXPECT_THAT(Labels(), ElementsAre("Name", "Created", "Modified", "Size", "Status", "Location"));
  EXPECT_EQ(Value("Name"), "notes.txt");
  // Looks only for the number, which leaves the unit and its wording open.
  EXPECT_THAT(Value("Size"), testing::HasSubstr("12"));
  user.Acts();
  user.SavesPNG(std::filesystem::current_path() / "file-info-disk.png",
                dialog->window->GetWindowRef());
}

// The order matters: the folder widens the column past 40, the image widens it further, and the
// folder again must leave it at the image's width.
TEST_F(FileInfoPaneTest, TheLabelColumnWidensToItsLabelsAndNeverNarrows) {
  pane_handler.SetNodes(Select({"Spring"}));
  const int32_t folder_width = header->TitleAt(0)->GetWidth();
  EXPECT_GT(folder_width, kLabelWidth);
  pane_handler.SetNodes(Select({"cover.jpg"}));
  const int32_t file_width = header->TitleAt(0)->GetWidth();
  // "Description" is longer than "Location".
  EXPECT_GT(file_width, folder_width);
  pane_handler.SetNodes(Select({"Spring"}));
  EXPECT_EQ(header->TitleAt(0)->GetWidth(), file_width);
}

TEST_F(FileInfoPaneTest, ThePaneFollowsTheFileItShowsAndWaitsWhileHidden) {
  pane_handler.SetNodes(Select({"cover.jpg"}));
  // The node is taken before the version is added, so the later notice concerns the same node that
  // the pane already shows.
  const QNode cover = CUIProjectBrowserHandler::GetItemNode(Child(dialog->root(), "cover.jpg"));
  ASSERT_EQ(
      standins::AddVersionForTests(core.session(), "http://studio.example:3703/Catalogue/cover.jpg",
                                   "ann", "fifth", "Retouched"),
      5);
  // Another node's change is not the pane's: the packet stays as it was read.
  pane_handler.OnNodeChanged(CUIProjectBrowserHandler::GetItemNode(catalogue));
  EXPECT_EQ(Title(), "Metadata for \"cover.jpg\"");
  // The new version has no packet, which the pane finds once it is told.
  pane_handler.OnNodeChanged(cover);
  EXPECT_EQ(Title(), "Properties for \"cover.jpg\"");
  // The nine property rows remain; the separator and the six metadata rows went with the packet.
  EXPECT_EQ(Rows().size(), 9u);
  EXPECT_EQ(Value("Version"), "5");
  EXPECT_EQ(Value("Comment"), "Retouched");

  // Hidden, the pane keeps the nodes and shows them once it is visible again.
  list->GetParent()->GetParent()->SetVisible(false);
  // The list's parent is the content view and the next one up is the scroll view, so hiding that
  // hides the list without touching the list's own flag.
  EXPECT_FALSE(pane_handler.IsPaneVisible());
  pane_handler.SetNodes(Select({"Spring"}));
  EXPECT_EQ(Title(), "Properties for \"cover.jpg\"");
  list->GetParent()->GetParent()->SetVisible(true);
  // Becoming visible is followed by an explicit Refresh, which brings up the nodes set in the
  // meantime.
  pane_handler.Refresh();
  EXPECT_EQ(Title(), "Properties for \"Spring\"");
}

TEST_F(FileInfoPaneTest, TheListTakesTheHeadersPlaceOnce) {
  SCLView* scroll = list->GetParent()->GetParent();
  // The header stood above the list, which now begins a pixel below where the header began.
  EXPECT_EQ(scroll->GetFrame().y, 1);
  // The header is moved far out of sight but still exists, and the width test goes on reading the
  // label column from it.
  EXPECT_LT(header->GetFrame().y, -1000);
  const SCLRect placed = scroll->GetFrame();
  // Setting the same view again must not shift or stretch the list a second time, so both its top
  // and its height are compared.
  pane_handler.SetBrowserView(list);
  EXPECT_EQ(scroll->GetFrame().y, placed.y);
  EXPECT_EQ(scroll->GetFrame().height, placed.height);
}

TEST(FileInfoSplitTest, TheSecondPaneStartsHiddenAndComesBackAtSeventyPercent) {
  CUISplitView split;
  split.InitWithFrame({0, 0, 400, 300});
  split.SetSideBySide(false);
  split.AfterReadAll();
  EXPECT_FALSE(split.IsSecondPaneShown());
  // With the third argument true the command is answered but the pane stays as it was; without it,
  // as in the next message, the command toggles the pane.
  SCLControlMsg ask(SCLSender(), CUICommandCodes::kCommandSplit, true);
  EXPECT_TRUE(split.HandleCommand(ask));
  EXPECT_FALSE(split.IsSecondPaneShown());
  SCLControlMsg toggle(SCLSender(), CUICommandCodes::kCommandSplit);
  EXPECT_TRUE(split.HandleCommand(toggle));
  EXPECT_TRUE(split.IsSecondPaneShown());
  EXPECT_FLOAT_EQ(split.GetDividerPercent(), 70);
  // A divider at 40 is not remembered: hiding the pane and showing it again puts the divider back
  // at 70.
  split.SetDividerPercent(40);
  EXPECT_TRUE(split.HandleCommand(toggle));
  EXPECT_FALSE(split.IsSecondPaneShown());
  EXPECT_TRUE(split.HandleCommand(toggle));
  EXPECT_FLOAT_EQ(split.GetDividerPercent(), 70);
}

}  // namespace
}  // namespace test
