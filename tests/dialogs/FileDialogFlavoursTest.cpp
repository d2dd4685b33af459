// What the open, choose-folder and save dialogs offer as the location, the selection and the typed
// name change, and how a save is confirmed.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/CUIBrowseFolderDlgMessageHandler.h"
#include "dialogs/CUIOpenDialogMessageHandler.h"
#include "dialogs/CUISaveDialogMessageHandler.h"
#include "entry/LastError.h"
#include "entry/UIDataInternal.h"
#include "foundation/object/SCLCommands.h"
#include "graphics/container-views/SCLRiderView.h"
#include "support/TemporaryHome.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/standins.h"
#include "tests/dialogs/FileDialogFixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using OpenFlavourTest = HandlerTest<CUIOpenDialogMessageHandler, 0>;
using FolderFlavourTest = HandlerTest<CUIBrowseFolderDlgMessageHandler, 1>;

TEST_F(OpenFlavourTest, OKOpensAFolderAndAcceptsFilesOrAListedName) {
  // (selection, typed name, OK)
  const std::tuple<std::vector<const char*>, const char16_t*, OKButton> cases[] = {
      {{}, u"missing.jpg", {false, u"Choose"}},
      {{}, u"cover.jpg", {true, u"Choose"}},
      // The name is taken as typed.
      {{}, u"Cover.jpg", {false, u"Choose"}},
      {{"Spring"}, u"", {true, u"Open"}},
      {{"Spring", "cover.jpg"}, u"", {false, u"Open"}},
      {{"cover.jpg"}, u"cover.jpg", {true, u"Choose"}},
      {{"cover.jpg"}, u"elsewhere.jpg", {false, u"Choose"}},
  };
  for (const auto& [selection, typed, ok] : cases) {
    Select({});
    for (const char* name : selection) Child(catalogue, name)->SetSelected(true, false, true);
    Types(typed);
    handler.UpdateCommandStatus();
    EXPECT_EQ(Shown(), ok) << SCLWString(typed).ToUTF8();
  }
  // Two files, with the name field as the selection leaves it.
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  Select({"cover.jpg"});
  Child(spring, "Lake.jpg")->SetSelected(true, false, true);
  Types(u"");
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{true, u"Choose"}));
  // A file of an open folder, chosen there with its name in the field, or only typed; once the
  // folder is closed the name is listed no more.
  for (const bool chosen : {true, false}) {
    Select({});
    if (chosen) Child(spring, "Lake.jpg")->SetSelected(true, false, true);
    Types(u"Lake.jpg");
    handler.UpdateCommandStatus();
    EXPECT_EQ(Shown(), (OKButton{true, u"Choose"})) << chosen;
  }
  spring->Collapse();
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{false, u"Choose"}));
}

TEST_F(OpenFlavourTest, ATypedNameIsFollowedAndTheSelectionFillsTheName) {
  Types(u"cover.jpg");
  EXPECT_TRUE(Send(kCommandNameChanged));
  EXPECT_TRUE(ok_button->IsEnabled());
  Types(u"cover.jp");
  EXPECT_TRUE(Send(kCommandNameChanged));
  EXPECT_FALSE(ok_button->IsEnabled());
  const int updates = dialog->module.notes.file_name_updates;
  handler.SelectionChanged();
  EXPECT_EQ(dialog->module.notes.file_name_updates, updates + 1);
}

TEST_F(OpenFlavourTest, TheOtherPagesOfferNeitherTheUpButtonNorSynchronizingOrTheTrash) {
  auto& enabled = dialog->module.notes.enabled;
  handler.UpdateCommandStatus();
  EXPECT_TRUE(enabled["look in"]);
  EXPECT_TRUE(enabled["up"]);
  EXPECT_TRUE(enabled["new folder"]);
  EXPECT_TRUE(enabled["refresh"]);
  EXPECT_EQ(dialog->module.notes.navigation_redraws, 1);
  for (const int32_t page : {1, 2}) {
    dialog->rider->SelectTab(page);
    ASSERT_EQ(handler.GetCurrentPage(), page);
    handler.UpdateCommandStatus();
    EXPECT_FALSE(enabled["look in"]) << page;
    EXPECT_FALSE(enabled["up"]) << page;
    EXPECT_FALSE(enabled["show deleted items"]) << page;
  }
  EXPECT_FALSE(enabled["synchronize"]);
  // Nothing found on the trash page is chosen by its name.
  Types(u"cover.jpg");
  handler.UpdateCommandStatus();
  EXPECT_FALSE(ok_button->IsEnabled());
}

TEST_F(FolderFlavourTest, AboveTheProjectsAWorkspaceIsOpenedAndAProjectChosen) {
  browser().BrowseSession();
  dialog->module.SetLocation(dialog->root());
  ASSERT_FALSE(dialog->module.HasLocationProject());
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{false, u"Choose"}));
  Select({"Design Studio"});
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{true, u"Open"}));

  browser().NavigateTo(Child(dialog->root(), "Design Studio"), true);
  dialog->module.SetLocation(dialog->root());
  Select({"Catalogue"});
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{true, u"Choose"}));
  Select({"Catalogue", "Brand"});
  handler.UpdateCommandStatus();
  EXPECT_FALSE(ok_button->IsEnabled());
}

// ---- Saving ----

class SaveFlavourTest : public HandlerTest<CUISaveDialogMessageHandler, 2> {
 protected:
  SaveFlavourTest() {
    comment =
        dialog->window->GetRootView()->AddSubview(SCLNewView<SCLTextField>({10, 440, 300, 22}));
    handler.SetCommentField(comment);
    handler.SetSaveResults(&folder, &name, &saved_comment, &replacing);
  }

  // Confirms, with the user answering the alert that comes up by its button.
  void Confirms(const char16_t* button = nullptr) {
    if (button) user.Clicks(OnLabel(button));
    Send(kCommandOK);
  }
  std::string Folder() { return SCLWString(folder.GetFullName().View()).ToUTF8(); }
  SCLTextField* comment = nullptr;
  CUIFileDialogMessageHandler::FileSpec folder;
  CUISaveDialogMessageHandler::String name;
  CUISaveDialogMessageHandler::String saved_comment;
  bool replacing = false;
};

TEST_F(SaveFlavourTest, QuotationMarksAroundTheNameAreTakenOff) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"\"Report\"", u"Report"},
      {u"\"Report", u"Report"},
      {u"Report\"", u"Report"},
      {u"Re\"port", u"Re\"port"},
      {u"\"\"", u""},
      {u"Report", u"Report"},
      {u"\"Re\"port\"", u"Re"},
      {u"", u""},
  };
  for (const auto& [typed, kept] : cases) {
    EXPECT_EQ(CUISaveDialogMessageHandler::StripQuotes(typed), kept) << SCLWString(typed).ToUTF8();
  }
}

TEST_F(SaveFlavourTest, OKWantsANameAndAFolderOfAProject) {
  Types(u"");
  handler.UpdateCommandStatus();
  EXPECT_FALSE(ok_button->IsEnabled());
  Types(u"Report.pdf");
  EXPECT_TRUE(Send(kCommandNameChanged));
  EXPECT_TRUE(ok_button->IsEnabled());
  Select({"Spring"});
  handler.UpdateCommandStatus();
  EXPECT_EQ(Shown(), (OKButton{true, u"Open"}));
  // Above the projects there is nowhere to save.
  browser().BrowseSession();
  handler.UpdateCommandStatus();
  EXPECT_FALSE(ok_button->IsEnabled());
  // A project of this computer's, whose working copies are none yet.
  browser().NavigateTo(Open({"My Computer", "Archive"}), true);
  handler.UpdateCommandStatus();
  EXPECT_EQ(RootName(), "Archive");
  EXPECT_TRUE(ok_button->IsEnabled());
}

TEST_F(SaveFlavourTest, ANameThatIsNoItemsIsRefusedWithTheBadNameAlert) {
  for (const char16_t* typed : {u"Q3: Report", u"\"\"", u".", u"..", u"\"..\""}) {
    Types(typed);
    ReadsAlert(u"An item name cannot contain");
    Confirms();
    EXPECT_THAT(dialog->module.notes.ended, IsEmpty()) << SCLWString(typed).ToUTF8();
  }
  // An emptied field with a file selected is no name either.
  Select({"cover.jpg"});
  Types(u"");
  ReadsAlert(u"An item name cannot contain");
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
}

TEST_F(SaveFlavourTest, ANewFileInAProjectIsSavedWithItsComment) {
  Types(u"\"Poster.pdf\"");
  handler.UpdateCommandStatus();
  std::u16string long_comment(3000, u'c');
  long_comment[2047] = u'!';
  comment->SetTitle(long_comment);
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
  EXPECT_EQ(name.View(), u"Poster.pdf");
  EXPECT_EQ(saved_comment.View(), long_comment.substr(0, 2048));
  EXPECT_FALSE(replacing);
  // The folder is the project's working copy.
  EXPECT_TRUE(Folder().ends_with("Catalogue") || Folder().ends_with("Catalogue/")) << Folder();

  // A character that the cut would halve is left out whole.
  long_comment.replace(2047, 2, u"\U0001F33C");
  comment->SetTitle(long_comment);
  Confirms();
  EXPECT_EQ(saved_comment.View(), long_comment.substr(0, 2047));
}

// Whichever of the core's type checks fails, the file goes to the folder that the user sees or
// nowhere, never to the one above.
TEST_F(SaveFlavourTest, AFailingTypeCheckSavesInTheShownFolderOrNowhere) {
  browser().NavigateTo(Child(dialog->root(), "Spring"), true);
  Types(u"Poster.pdf");
  handler.UpdateCommandStatus();
  standins::StartCallLog();
  Confirms();
  const std::vector<std::string> calls = standins::TakeCallLog();
  const auto in_spring = [this] {
    return Folder().ends_with("/Catalogue/Spring") || Folder().ends_with("/Catalogue/Spring/");
  };
  ASSERT_THAT(dialog->module.notes.ended, ElementsAre(1));
  ASSERT_TRUE(in_spring()) << Folder();
  const auto checks = std::ranges::count(calls, "QConcreteInterface.SupportsCoreType");
  ASSERT_GT(checks, 0);
  for (int n = 1; n <= checks; ++n) {
    dialog->module.notes.ended.clear();
    folder.SetFullName(CUISaveDialogMessageHandler::String(u""));
    standins::FailNthCallOf("QConcreteInterface.SupportsCoreType", n,
                            ostrel::q::kQStatusCodeNonSpecific, 0);
    Confirms();
    standins::ResetTestAids();
    if (!dialog->module.notes.ended.empty()) {
      EXPECT_TRUE(in_spring()) << n << " " << Folder();
    }
  }
}

TEST_F(SaveFlavourTest, SavingOverAProjectsFileAsksFirst) {
  Types(u"cover.jpg");
  handler.UpdateCommandStatus();
  user.Does([this] {
    EXPECT_NE(ModalText(FourCC("TEXT")).find("“cover.jpg”"), std::string::npos);
    user.SavesPNG(fs::current_path() / "save-over-existing.png", ModalWindow().GetWindowRef());
  });
  Confirms(u"Cancel");
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  // A refusal leaves the flag up, until a confirm sets it again.
  EXPECT_TRUE(replacing);
  Confirms(u"Replace");
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
  EXPECT_TRUE(replacing);
  EXPECT_EQ(name.View(), u"cover.jpg");
}

// A path that the core cannot be given is not taken for a free name: the save stops and says why.
TEST_F(SaveFlavourTest, APathTheCoreCannotTakeStopsTheSaveOverAFile) {
  Types(u"cover.jpg");
  handler.UpdateCommandStatus();
  standins::StartCallLog();
  Confirms(u"Cancel");
  const std::vector<std::string> calls = standins::TakeCallLog();
  ASSERT_THAT(dialog->module.notes.ended, IsEmpty());
  // The path's text is the last string made before its URL is looked up.
  const auto lookup = std::ranges::find(calls, "QSessionInterface.GetKnownURLForReplica");
  ASSERT_NE(lookup, calls.end());
  const auto path_string =
      static_cast<int>(std::count(calls.begin(), lookup, "QStringInterface.NewUniString"));
  ASSERT_GT(path_string, 0);

  replacing = false;
  std::string shown;
  user.Does([&shown] { shown = ModalText(FourCC("PRIM")); }).Presses(Key::kReturn);
  standins::FailNthCallOf("QStringInterface.NewUniString", path_string,
                          ostrel::q::kQStatusCodeNonSpecific, 0);
  Send(kCommandOK);
  EXPECT_EQ(standins::GetFailedCall(), "QStringInterface.NewUniString");
  standins::ResetTestAids();
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  EXPECT_FALSE(replacing);
  EXPECT_EQ(GetLastErrorCode(), kErrorCoreStatus);
  EXPECT_FALSE(shown.empty());
  EXPECT_NE(shown, "(no such control)");
}

// The document being saved is a temporary version of a file of the project: saved over that file,
// it would become the current version, which the user is asked about instead.
TEST_F(SaveFlavourTest, SavingOverTheDocumentsOwnFileAsksToPromoteIt) {
  // (folder, file, what the question says)
  const std::tuple<const char*, const char16_t*, const char*> cases[] = {
      {nullptr, u"cover.jpg", "Your working copy of “cover.jpg” has changes"},
      // Another user is editing it.
      {"Spring", u"Orchard.jpg", " is editing “Orchard.jpg”."},
  };
  for (const auto& [folder, file, question] : cases) {
    if (folder) browser().NavigateTo(Child(catalogue, folder), true);
    ostrel::q::QString replica = ostrel::q::QString::New();
    const ostrel::q::QAsset asset =
        CUIProjectBrowserHandler::GetItemData(Child(dialog->root(), SCLWString(file).ToUTF8()))
            ->GetAsset();
    ASSERT_TRUE(asset.GetURL().GetReplicaPath(replica, false));
    void* monitor = StandInNewReplicaMonitor(replica.GetString(), 1);
    ostrel::ktl::UIDataInternal* data = nullptr;
    ASSERT_EQ(ostrel::ktl::UIDataInternal::Create(&data, true), 0);
    data->CreateSaveDialog(CUISaveDialogMessageHandler::String(u""),
                           static_cast<ostrel::arm::ARMMonitor*>(monitor));
    dialog->module.fields.dialog_data = data;
    dialog->module.notes.ended.clear();

    Types(file);
    handler.UpdateCommandStatus();
    user.Does([question = std::string(question)] {
      EXPECT_NE(ModalText(FourCC("TEXT")).find(question), std::string::npos)
          << ModalText(FourCC("TEXT"));
    });
    Confirms(u"Cancel");
    EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
    Confirms(folder ? u"Promote Anyway" : u"Promote");
    EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
    EXPECT_TRUE(replacing);
    dialog->module.fields.dialog_data = nullptr;
    ostrel::ktl::UIDataInternal::Destroy(data);
    StandInRelease(monitor);
  }
}

TEST_F(SaveFlavourTest, SavingOverAFileOfTheDiskAsksYesOrNo) {
  const fs::path disk = TemporaryHome() / "Letters";
  fs::create_directories(disk);
  std::ofstream(disk / "letter.txt") << "Dear Ann";
  GoToDisk(disk);
  Types(u"letter.txt");
  handler.UpdateCommandStatus();
  ReadsAlert(u"An item named \"letter.txt\" already exists", Key::kEscape);
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  ReadsAlert(u"An item named \"letter.txt\" already exists");
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1));
  EXPECT_TRUE(replacing);
  EXPECT_TRUE(Folder().starts_with(disk.string())) << Folder();
  // A name that is not there is saved without a question.
  Types(u"reply.txt");
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(1, 1));
  EXPECT_FALSE(replacing);
}

TEST_F(SaveFlavourTest, WithoutAFolderToSaveInTheDialogSaysSoAndStays) {
  browser().BrowseSession();
  Types(u"Report.pdf");
  ok_button->SetEnabled(true);
  ReadsAlert(u"The document cannot be saved in this location");
  Confirms();
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  EXPECT_TRUE(name.View().empty());
}

TEST_F(SaveFlavourTest, ASelectedFolderIsEnteredAndCancelEnds) {
  Types(u"Report.pdf");
  Select({"Spring"});
  handler.UpdateCommandStatus();
  Confirms();
  EXPECT_EQ(RootName(), "Spring");
  EXPECT_THAT(dialog->module.notes.ended, IsEmpty());
  EXPECT_TRUE(Ask(kCommandCancel));
  EXPECT_THAT(dialog->module.notes.ended, ElementsAre(0));
  // The location's name is the typed one.
  EXPECT_TRUE(Send(FourCC("SLOC")));
  EXPECT_EQ(name.View(), u"Report.pdf");
}

}  // namespace
}  // namespace test
