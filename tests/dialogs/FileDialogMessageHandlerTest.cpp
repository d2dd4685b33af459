// The managed file dialogs' message handler over the sample Workspace and the disk: its commands,
// the look-in popup, the divider and what a confirm returns.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIBrowseFolderDlgMessageHandler.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIOpenDialogMessageHandler.h"
#include "dialogs/ToolCommands.h"
#include "entry/UIDataInternal.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLSplitView.h"
#include "projects/CUICommandCodes.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "tests/dialogs/FileDialogFixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;
using testing::ElementsAre;
using testing::IsEmpty;

using OpenHandlerTest = HandlerTest<CUIOpenDialogMessageHandler, 0>;
using FolderHandlerTest = HandlerTest<CUIBrowseFolderDlgMessageHandler, 1>;

TEST_F(OpenHandlerTest, QueriesOfTheBrowsingCommandsAnswerWithoutActing) {
  Select({"Spring"});
  const OSType codes[] = {FourCC("NWFD"), FourCC("REFR"), FourCC("REMO"), FourCC("UPDR"),
                          FourCC("LICM"), FourCC("TOOL"), FourCC("SWVD"), FourCC("SWVT"),
                          FourCC("SWVI"), FourCC("SWVS"), FourCC("vMod")};
  for (const OSType code : codes) EXPECT_TRUE(Ask(code)) << code;
  EXPECT_EQ(RootName(), "Catalogue");
  EXPECT_EQ(dialog->view().CountSelected(), 1);
  EXPECT_EQ(dialog->module.GetViewMode(), CUIProjectBrowserHandler::kModeList);
  EXPECT_THAT(Names(catalogue), testing::Not(testing::Contains("untitled folder")));
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  EXPECT_FALSE(Ask(FourCC("ZZZZ")));

  // These have no query: asked, they act.
  EXPECT_TRUE(Ask(kCommandCancel));
  EXPECT_TRUE(Ask(FourCC("BNLC")));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(0, FourCC("BNLC")));
  EXPECT_TRUE(Ask(FourCC("LIOP")));
  EXPECT_EQ(look_in->GetItemText(0), u"Catalogue");
}

TEST_F(OpenHandlerTest, TheUpButtonAndTheLookInPopupMoveUpTheLocation) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  browser().NavigateTo(spring, true);
  EXPECT_TRUE(Send(FourCC("LIOP")));
  // The location first, then each of its ancestors up to the session's Workspaces.
  std::vector<std::u16string> entries;
  for (int32_t i = 0; i < look_in->CountItems(); ++i)
    entries.push_back(look_in->GetItemText(i).View().data());
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0], u"Spring");
  EXPECT_EQ(entries[1], u"Catalogue");
  EXPECT_EQ(entries[2], u"Design Studio");
  EXPECT_EQ(handler.GetLookInCount(), look_in->CountItems());
  EXPECT_EQ(look_in->GetSelectedIndex(), 0);
  // Each entry of a Workspace out of reach says so.
  ASSERT_EQ(StandInPlayScript(core.session(), "at 0 offline \"Design Studio\"\n"), 1);
  StandInPump(core.session());
  EXPECT_TRUE(Send(FourCC("LIOP")));
  EXPECT_EQ(look_in->GetItemText(0), u"Spring [Offline]");
  EXPECT_EQ(look_in->GetItemText(2), u"Design Studio [Offline]");
  ASSERT_EQ(StandInPlayScript(core.session(), "at 0 online \"Design Studio\"\n"), 1);
  StandInPump(core.session());
  EXPECT_TRUE(Send(FourCC("LIOP")));
  EXPECT_EQ(look_in->GetItemText(0), u"Spring");

  // The first entry is where the browser is.
  EXPECT_TRUE(Send(FourCC("LICM"), look_in));
  EXPECT_EQ(RootName(), "Spring");
  look_in->SetSelectedIndex(2);
  EXPECT_TRUE(Send(FourCC("LICM"), look_in));
  EXPECT_EQ(RootName(), "Design Studio");
  // Only the popup chooses.
  EXPECT_TRUE(Send(FourCC("LICM")));
  EXPECT_EQ(RootName(), "Design Studio");

  browser().NavigateTo(Child(Child(dialog->root(), "Catalogue"), "Autumn"), true);
  EXPECT_TRUE(Send(FourCC("UPDR")));
  EXPECT_EQ(RootName(), "Catalogue");
}

TEST_F(OpenHandlerTest, TheViewControlStepsThroughTheModesAndItsItemsChooseOne) {
  SCLPopup view_control;
  SCLMenuItem icons;
  icons.SetCommand(FourCC("SWVI"));
  SCLMenuItem other;
  other.SetCommand(FourCC("ABCD"));
  // (sender, mode before, mode after)
  const std::tuple<SCLObject*, int32_t, int32_t> cases[] = {
      {&view_control, CUIProjectBrowserHandler::kModeList,
       CUIProjectBrowserHandler::kModeThumbnails},
      {&view_control, CUIProjectBrowserHandler::kModeThumbnails,
       CUIProjectBrowserHandler::kModeIcons},
      {&view_control, CUIProjectBrowserHandler::kModeIcons, CUIProjectBrowserHandler::kModeTiles},
      {&view_control, CUIProjectBrowserHandler::kModeTiles, CUIProjectBrowserHandler::kModeList},
      {&icons, CUIProjectBrowserHandler::kModeTiles, CUIProjectBrowserHandler::kModeIcons},
      {&icons, CUIProjectBrowserHandler::kModeIcons, CUIProjectBrowserHandler::kModeIcons},
      {&other, CUIProjectBrowserHandler::kModeTiles, CUIProjectBrowserHandler::kModeList},
      {nullptr, CUIProjectBrowserHandler::kModeIcons, CUIProjectBrowserHandler::kModeList},
  };
  for (const auto& [sender, before, after] : cases) {
    dialog->module.SetViewMode(before);
    EXPECT_TRUE(Send(FourCC("vMod"), sender));
    EXPECT_EQ(dialog->module.GetViewMode(), after) << before;
    EXPECT_EQ(static_cast<int32_t>(dialog->view().GetDisplayMode()), after);
  }
}

TEST_F(OpenHandlerTest, AToolsMenuItemRunsTheCommandOfItsRowAndTheFormatPopupTellsTheModule) {
  const auto menu = SCLNew<SCLMenu>(u"Tools");
  for (const CUIToolCommands::Row& row : CUIToolCommands::Rows()) {
    menu->AddItem(SCLNew<SCLMenuItem>(SCLWString::FromUTF8(std::string(row.name).c_str())));
  }
  SCLButtonPopup button;
  // The button itself, a separator and an item that is in no menu choose nothing.
  SCLMenuItem loose;
  for (SCLObject* sender : {static_cast<SCLObject*>(&button),
                            static_cast<SCLObject*>(menu->GetItem(
                                CUIToolCommands::IndexOf(CUIToolCommands::kSeparator))),
                            static_cast<SCLObject*>(&loose), static_cast<SCLObject*>(nullptr)}) {
    EXPECT_TRUE(Send(FourCC("TOOL"), sender));
  }
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  // "show os dialog" hands the dialog over to the system's.
  EXPECT_TRUE(Send(FourCC("TOOL"),
                   menu->GetItem(CUIToolCommands::IndexOf(CUIToolCommands::kShowOSDialog))));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(FourCC("BNLC")));

  EXPECT_TRUE(Ask(FourCC("Form")));
  EXPECT_EQ(dialog->module.notes.format_choices, 1);
}

// Answers as the host tells it, and counts the questions.
uint8_t Validate(void* dialog, void* reference) {
  auto* answers = static_cast<std::vector<bool>*>(reference);
  EXPECT_EQ(dialog, nullptr);
  answers->push_back(answers->front());
  return answers->front();
}

TEST_F(OpenHandlerTest, TheHostsValidatorIsAskedOnceBeforeFilesAreReturned) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  for (const bool allowed : {false, true}) {
    std::vector<bool> answers = {allowed};
    handler.SetAcceptCallback(Validate, &answers);
    Select({"cover.jpg"});
    Child(spring, "Lake.jpg")->SetSelected(true, false, true);
    EXPECT_TRUE(Send(kCommandOK));
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(results.size(), allowed ? 2u : 0u);
    EXPECT_EQ(dialog->module.notes.ended.size(), allowed ? 1u : 0u);
    // One file alone is asked about too.
    results.clear();
    answers.resize(1);
    Select({"cover.jpg"});
    EXPECT_TRUE(Send(kCommandOK));
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(results.size(), allowed ? 1u : 0u);
    results.clear();
    dialog->module.notes.ended.clear();
  }
}

TEST_F(OpenHandlerTest, TheDividerIsReportedInTenthsOfAPercent) {
  dialog->split->SetDividerPercent(50.04f);
  EXPECT_EQ(handler.GetSplitPosition(), 500);
  handler.SetSplitPosition(1001);
  handler.SetSplitPosition(-1);
  EXPECT_EQ(handler.GetSplitPosition(), 500);
  handler.SetSplitPosition(625);
  EXPECT_EQ(handler.GetSplitPosition(), 625);
  handler.SetSplitView(nullptr);
  EXPECT_EQ(handler.GetSplitPosition(), CUIFileDialogMessageHandler::kNoSplitPosition);
}

TEST_F(OpenHandlerTest, ConfirmingReturnsTheFilesThatAreSelectedOrNamed) {
  // Nothing selected: the file of the typed name.
  Types(u"cover.jpg");
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), ElementsAre(URLOf("cover.jpg")));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));

  // A name that no item has confirms nothing.
  results.clear();
  Types(u"missing.jpg");
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), IsEmpty());
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));

  // A folder is entered.
  Select({"Spring"});
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_EQ(RootName(), "Spring");
  EXPECT_THAT(Results(), IsEmpty());

  // Of several items, the files.
  Types(u"");
  browser().NavigateTo(catalogue, true);
  Select({"cover.jpg", "Spring"});
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  for (const char* name : {"Meadow.jpg", "Lake.jpg"})
    Child(spring, name)->SetSelected(true, false, true);
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(),
              testing::UnorderedElementsAre(URLOf("cover.jpg"), URLOf("Spring/Meadow.jpg"),
                                            URLOf("Spring/Lake.jpg")));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1, 1));
}

// A typed name is that of a file in the list, in an open folder too.
TEST_F(OpenHandlerTest, ATypedNameOfAFileInAnOpenFolderReturnsIt) {
  Child(catalogue, "Spring")->Expand();
  Types(u"Lake.jpg");
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), ElementsAre(URLOf("Spring/Lake.jpg")));
}

TEST_F(OpenHandlerTest, ATypedNameThatDiffersFromTheSelectedFileIsLookedForBesideIt) {
  Select({"cover.jpg"});
  Types(u"back cover.jpg");
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), ElementsAre(URLOf("back cover.jpg")));
}

// The name is looked up as it is typed: made valid it would read "a-b.txt".
TEST_F(OpenHandlerTest, AFileIsFoundByItsNameAsTyped) {
  const fs::path folder = TemporaryHome() / "Typed";
  fs::create_directories(folder);
  std::ofstream(folder / "a,b.txt") << "a";
  std::ofstream(folder / "a-b.txt") << "b";
  GoToDisk(folder);
  Types(u"a,b.txt");
  EXPECT_TRUE(Send(kCommandOK));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(Results()[0].ends_with("/Typed/a,b.txt")) << Results()[0];
}

// A name typed beside a selected file is looked for in the selected file's folder, with the signs
// that a URL reads otherwise kept as they are typed.
TEST_F(OpenHandlerTest, ATypedNameKeepsTheSignsOfAURL) {
  const fs::path folder = TemporaryHome() / "Signs";
  fs::create_directories(folder);
  for (const char* name : {"x.txt", "50%41.txt", "50A.txt", "a#b.txt", "a", "why?.txt", "why"}) {
    std::ofstream(folder / name) << name;
  }
  GoToDisk(folder);
  Select({"x.txt"});
  for (const char16_t* typed : {u"50%41.txt", u"a#b.txt", u"why?.txt"}) {
    results.clear();
    Types(typed);
    EXPECT_TRUE(Send(kCommandOK));
    ASSERT_EQ(results.size(), 1u);
    CUIFileDialogMessageHandler::FileSpec in;
    ostrel::ktl::gen::String<char16_t> name;
    ASSERT_TRUE(ostrel::ktl::SplitResultSpec(results[0], in, name)) << Results()[0];
    EXPECT_EQ(name.View(), std::u16string_view(typed));
    EXPECT_EQ(SCLWString(in.GetFullName().View()).ToUTF8(), folder.string());
  }
}

// The name field shows an alias's own name; confirmed unchanged, it stands for the target.
TEST_F(OpenHandlerTest, AnAliasOfAFileReturnsItsTarget) {
  const fs::path folder = TemporaryHome() / "Shortcuts";
  fs::create_directories(folder / "Originals");
  std::ofstream(folder / "Originals" / "report.txt") << "report";
  fs::create_symlink(folder / "Originals" / "report.txt", folder / "link to report");
  std::ofstream(folder / "notes.txt") << "notes";
  GoToDisk(folder);
  Select({"link to report"});
  Types(u"link to report");
  EXPECT_TRUE(Send(kCommandOK));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(Results()[0].ends_with("/Shortcuts/Originals/report.txt")) << Results()[0];

  // Typed with another file selected, the alias's name stands for the target too.
  results.clear();
  Select({"notes.txt"});
  EXPECT_TRUE(Send(kCommandOK));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(Results()[0].ends_with("/Shortcuts/Originals/report.txt")) << Results()[0];
}

TEST_F(FolderHandlerTest, ConfirmingChoosesTheFolderSelectedOrTheOneShown) {
  Select({"Spring"});
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), ElementsAre(URLOf("Spring/")));
  results.clear();
  dialog->view().DeselectAll(false, false);
  browser().NavigateTo(Child(catalogue, "Autumn"), true);
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(Results(), ElementsAre(URLOf("Autumn/")));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1, 1));
}

TEST_F(OpenHandlerTest, AnAcceptedFileEndsTheDialogAtTheNextOK) {
  // The version was the validator's to refuse before; a refusing one is not asked again.
  std::vector<bool> answers = {false};
  handler.SetAcceptCallback(Validate, &answers);
  CUIFileDialogMessageHandler::FileSpec file;
  file.SetFullName(ostrel::ktl::gen::String<char16_t>(u"/tmp/version 3.jpg"));
  results.push_back(file);
  results.push_back(file);
  handler.AcceptFile(file);
  EXPECT_THAT(Results(), ElementsAre("/tmp/version 3.jpg"));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
  EXPECT_EQ(answers.size(), 1u);
  // Once only: the next confirm looks at the selection again.
  EXPECT_TRUE(Send(kCommandOK));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
}

}  // namespace
}  // namespace test
