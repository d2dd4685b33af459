/*
 * Tests the file dialog exports that a host calls, and the run logic behind them, without a real
 * system dialog. A scripted subclass stands in for the platform: its run calls back into the test
 * and then answers a chosen status, and the base class collects the results, which the exports
 * hand to host objects. The answers recur throughout: 0 for success, 1 for cancelled, -1 for
 * failure, 3 for a call at the wrong time and 4 for a missing argument. Further tests cover the
 * dialog mode, the remembered choice of dialog and the toolbox helpers for descriptors, menus and
 * replies.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "entry/UIDataInternal.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Files.h"
#include "projects/CUIQSettings.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace {

using ostrel::ktl::FileDialogModeScope;
using ostrel::ktl::kManagedFileMode;
using ostrel::ktl::kSystemFileMode;
using ostrel::ktl::UIDataInternal;
using testing::ElementsAre;

// A system dialog played by the test: each run calls `during_run` (as the user's callbacks would),
// then answers `run_status` with the items in `chosen`.
class ScriptedDialog : public UIDataInternal {
 public:
  // By default the dialog is system only, so it neither starts managed nor may switch. Tests of
  // the remembered choice pass false.
  explicit ScriptedDialog(bool system_only = true) : UIDataInternal(system_only) {}

  // Runs in the middle of PlatformRunDialog, while the dialog counts as live. Calls made from here
  // reach the Platform methods, where the same calls before or after the run are refused or only
  // change stored fields.
  std::function<void()> during_run;
  // Cancelled is the default, so a test that wants results must set this to 0 as well as fill
  // chosen.
  int32_t run_status = kCancelled;
  std::vector<std::string> chosen;  // full paths; for a save, the folder
  std::string typed_name;           // what a save dialog's user typed
  bool replacing = false;
  // Makes the platform methods that call Throw fail with an exception, to show that the exports
  // turn it into an answer and let nothing escape to the host.
  bool throw_from_platform = false;
  int runs = 0;
  int cancels = 0;
  // The name as the live dialog shows it, kept apart from the base class's file name field so that
  // a test can tell which of the two a call changed.
  std::u16string live_name;

  void SetParentWindow(WindowRef window) override {
    // The parent window is taken only before the first run; afterwards the call is ignored without
    // an error.
    if (GetState() == kCreated) StoreParentWindow(window);
  }
  int32_t PlatformGetWindowPlacementFlags(WindowRef, bool) override { return 0; }
  void PlatformPositionDialogWindow(bool) override {}
  void SetEventFilter(NavEventUPP, void*) override {}
  void SetObjectFilter(NavTypeListHandle, NavObjectFilterUPP, void*) override {}
  void SetPreviewProc(NavPreviewUPP, void*) override {}
  void SetTypeMenu(bool, const NavMenuItemArray*, OSType, OSType, bool) override {}
  NavDialogRef GetNavDialogRef() override { return nullptr; }
  void SetReplyRecord_Deprecated(NavReplyRecord*) override {}
  void MakeCustomRectRequest(const Rect&) override {}
  void GetCustomRect(Rect&) override {}
  int16_t GetFirstControlID() override { return -1; }
  // The comma runs Throw first and then yields the status, so one line either throws or succeeds.
  // The other one-line overrides use the same form.
  int32_t AppendDialogItems(int16_t) override { return Throw(), kSuccess; }
  void SetDialogOptions(uint32_t) override {}
  NavUserAction GetUserAction() override { return kNavUserActionNone; }
  int32_t PlatformPrepareDialog() override { return kSuccess; }
  int32_t PlatformRunDialog(String& file_name) override {
    ++runs;
    if (during_run) during_run();
    // The typed name is handed over only by a confirmed save. After a cancelled run file_name
    // stays as it came in, which is why the proposed name survives.
    if (run_status == kSuccess && GetKind() == kSave) file_name.Assign(Wide(typed_name).c_str());
    return run_status;
  }
  void PlatformDisposeDialog() override {}
  int32_t PlatformCollectOpenResults() override {
    // The old results are cleared first, so a repeated run replaces them instead of adding to
    // them. The cursor is then set to 1, the first item, for the host to read from the start.
    OpenResults().clear();
    for (const std::string& path : chosen) OpenResults().emplace_back(path.c_str());
    SetResultCursor(1);
    // A confirmed run with nothing chosen counts as a failure, which ExecuteDialog passes on as
    // -1.
    return chosen.empty() ? kFailed : kSuccess;
  }
  int32_t PlatformCollectSaveResult() override {
    // Uses at, so a test that confirms a save without giving a folder gets an exception instead of
    // undefined behaviour.
    SaveFolder().SetFullName(String(Wide(chosen.at(0)).c_str()));
    SetReplacing(replacing);
    return kSuccess;
  }
  OSType PlatformGetTypeMenuResult() override { return FourCC("TEXT"); }
  int32_t PlatformSelectTypeMenu(OSType) override { return Throw(), kSuccess; }
  int32_t PlatformGetSelectionCount() override { return static_cast<int32_t>(chosen.size()); }
  int32_t PlatformGetFirstSelection(FileSpec& folder, String&) override {
    Throw();
    // The folder ends in a slash on purpose: the host must get it without one, as
    // FailuresInTheLiveDialogAnswerFailure checks.
    folder.SetFullName(String(u"/home/user/"));
    return kSuccess;
  }
  int32_t PlatformGetNextSelection(FileSpec&, String&) override { return Throw(), kNoMoreItems; }
  int32_t PlatformSetSelection(const FileSpec&, const String&) override {
    return Throw(), kSuccess;
  }
  int32_t PlatformGetLocation(FileSpec&) override { return Throw(), kFailed; }
  int32_t PlatformSetLocation(const FileSpec&) override { return Throw(), kSuccess; }
  void PlatformRedraw() override {}
  void PlatformGetFileName(String& name) override { name.Assign(live_name.c_str()); }
  void PlatformSetFileName(const String& name) override { live_name = name.View(); }
  void PlatformSelectFileName(int16_t, int16_t) override {}
  WindowRef PlatformGetDialogWindow() override { return nullptr; }
  WindowRef GetNavDialogWindow() override { return nullptr; }
  int32_t PlatformCancelDialog() override {
    Throw();
    ++cancels;
    return kSuccess;
  }
  void PlatformShowDialogWindow() override {}
  int32_t SwitchToManagedDialog() override { return kSuccess; }

  // The exports take an opaque handle and turn it back into a UIDataInternal. The cast relies on
  // that class being the first and only base, so that both pointers have the same address.
  TessaryFileDialog* Handle() { return reinterpret_cast<TessaryFileDialog*>(this); }

 private:
  void Throw() const {
    if (throw_from_platform) throw std::runtime_error("the system dialog went away");
  }
  // Widens byte by byte, which is right for ASCII only. The typed names and save folders in these
  // tests keep to that; the open results with a "ü" go through the String constructor instead.
  static std::u16string Wide(const std::string& text) { return {text.begin(), text.end()}; }
};

// The host's texts and files, which the exports fill.
class Objects {
 public:
  // The fixture owns one of these, so texts and file specs live until the test ends and no test
  // has to delete them. File specs are released by the same call as texts.
  ~Objects() {
    for (void* object : objects_) StandInDeleteText(object);
  }
  // emplace_back answers a reference to the new element, so the object is stored for deletion and
  // returned in one step.
  void* Text(const char* text = "") { return objects_.emplace_back(StandInNewString(text)); }
  void* File(const char* path = "") { return objects_.emplace_back(StandInNewFileSpec(path)); }
  static std::string Of(void* object) { return StandInGetText(object); }

 private:
  std::vector<void*> objects_;
};

class FileDialogTest : public test::FrameworkTest {
 protected:
  // Reads the open results as a host does, until the end.
  std::vector<std::string> Results(TessaryFileDialog* dialog) {
    // Each result becomes "folder|name", so one comparison covers both parts. An empty folder, as
    // for "/top", shows as "|top".
    std::vector<std::string> results;
    void* folder = host.File();
    void* name = host.Text();
    while (KTL_CUI_GetNextOpenResult_Internal(dialog, folder, name) == 0) {
      results.push_back(Objects::Of(folder) + "|" + Objects::Of(name));
    }
    // The end is asked for once more, to check that the loop stopped for lack of items and not for
    // a failure, and that asking again gives the same answer. Afterwards the cursor is used up, so
    // a second call of Results finds nothing.
    EXPECT_EQ(KTL_CUI_GetNextOpenResult_Internal(dialog, folder, name),
              kTessaryFileDialogNoMoreItems);
    return results;
  }

  // "to ann.txt" in the folder Letters of the home, whose path it answers.
  static std::string WriteLetter() {
    const std::string folder = test::TemporaryHome() / "Letters";
    // An existing folder is no error here, so the helper may be called again.
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the caller asks for the file's URL.
    std::ofstream(folder + "/to ann.txt") << "Dear Ann";
    return folder;
  }
  static ostrel::q::QURL URLOf(const std::string& path) {
    return ostrel::q::GlobalSession().GetURL(ostrel::q::QString::NewString(path.c_str()));
  }

  Objects host;
};

TEST_F(FileDialogTest, NullHandlesAreRefusedWithTheirOwnAnswers) {
  void* text = host.Text();
  void* file = host.File();
  ToolboxRect rect = {};
  NavReplyRecord reply = {};
  // A null place for the new handle. It is a typed variable so that the calls below pass the
  // pointer type that the exports expect.
  TessaryFileDialog** no_out = nullptr;
  EXPECT_EQ(KTL_CUI_CreateOpenDialog_Internal(no_out, 1, 1), 4);
  EXPECT_EQ(KTL_CUI_CreateOpenFolderDialog_Internal(no_out, 0, 1), 4);
  EXPECT_EQ(KTL_CUI_CreateSaveDialog_Internal(no_out, text, 1), 4);
  // Starts as null and is checked after the three refused calls, so a refused creation is shown to
  // leave the caller's handle alone.
  TessaryFileDialog* made = nullptr;
  EXPECT_EQ(KTL_CUI_CreateSaveDialog_Internal(&made, nullptr, 1), 4);
  EXPECT_EQ(KTL_CUI_CreateMonitorSaveDialog_Internal(&made, nullptr, 1, nullptr), 4);
  EXPECT_EQ(KTL_CUI_CreateDocumentSaveDialog_Internal(&made, nullptr, 1, nullptr), 4);
  EXPECT_EQ(made, nullptr);

  // The calls run while the list is being built, in the order written, and their answers are
  // checked afterwards. The index in the message counts from 0 in that order.
  const std::vector<int32_t> fours = {
      KTL_CUI_DeleteDialog_Internal(nullptr),
      KTL_CUI_ExecuteDialog_Internal(nullptr),
      KTL_CUI_CancelDialog(nullptr),
      KTL_CUI_GetNextOpenResult_Internal(nullptr, file, text),
      KTL_CUI_GetSaveResult_Internal(nullptr, file, text, text, nullptr),
      KTL_CUI_GetSaveResultAlternate_Internal(nullptr, file, text, text, nullptr, nullptr),
      KTL_CUI_ResultFromManagedDialog_Internal(nullptr),
      KTL_CUI_ResultOpenInBrowser_Internal(nullptr),
      KTL_CUI_IsManagedFileMode_Internal(nullptr),
      KTL_CUI_SetPromptMessage_Internal(nullptr, text),
      KTL_CUI_SetDialogTitle_Internal(nullptr, text),
      KTL_CUI_SetActionButtonTitle_Internal(nullptr, text),
      KTL_CUI_SetCancelButtonTitle_Internal(nullptr, text),
      KTL_CUI_SetFileName_Internal(nullptr, text),
      KTL_CUI_GetFileName_Internal(nullptr, text),
      KTL_CUI_SelectFileName_Internal(nullptr, 0, 1),
      KTL_CUI_GetFirstSelection_Internal(nullptr, file, text),
      KTL_CUI_GetNextSelection_Internal(nullptr, file, text),
      KTL_CUI_SetSelection_Internal(nullptr, file, text),
      KTL_CUI_GetLocation_Internal(nullptr, file),
      KTL_CUI_SetLocation_Internal(nullptr, file),
      KTL_CUI_Redraw_Internal(nullptr),
      KTL_CUI_SelectTypeMenu(nullptr, FourCC("TEXT")),
      static_cast<int32_t>(KTL_CUI_GetTypeMenuResult(nullptr)),
      KTL_CUI_SetTypeMenu(nullptr, 1, nullptr, 0, 0, 0),
      KTL_CUI_SetParentWindow_Internal(nullptr, nullptr),
      KTL_CUI_SetEventFilter(nullptr, nullptr, nullptr),
      KTL_CUI_SetObjectFilter(nullptr, nullptr, nullptr, nullptr),
      KTL_CUI_SetPreviewProc(nullptr, nullptr, nullptr),
      KTL_CUI_SetValidator(nullptr, nullptr, nullptr),
      KTL_CUI_SetDialogOptions(nullptr, 0),
      KTL_CUI_SetReplyRecord_Deprecated(nullptr, &reply),
      KTL_CUI_AppendDialogItems(nullptr, 128),
      KTL_CUI_MakeCustomRectRequest(nullptr, nullptr),
      KTL_CUI_GetCustomRect(nullptr, nullptr),
      KTL_CUI_OpenInBrowser_Internal(nullptr),
  };
  for (size_t i = 0; i < fours.size(); ++i) EXPECT_EQ(fours[i], 4) << "call " << i;

  // These answer with something other than a status, so a null handle gives a value of their own
  // kind: -1 for a count or an ID, null for a window or reference, and the empty action.
  EXPECT_EQ(KTL_CUI_GetResultCount(nullptr), -1);
  EXPECT_EQ(KTL_CUI_GetSelectionCount(nullptr), -1);
  EXPECT_EQ(KTL_CUI_GetFirstControlID(nullptr), -1);
  EXPECT_EQ(KTL_CUI_GetDialogWindow_Internal(nullptr), nullptr);
  EXPECT_EQ(KTL_CUI_GetNavDialogRef(nullptr), nullptr);
  EXPECT_EQ(KTL_CUI_GetUserAction(nullptr), kNavUserActionNone);
  // With a rectangle given, the two custom rectangle calls accept a null dialog and answer 0. In
  // the list above they got 4 because the rectangle was missing too.
  EXPECT_EQ(KTL_CUI_MakeCustomRectRequest(nullptr, &rect), 0);
  EXPECT_EQ(KTL_CUI_GetCustomRect(nullptr, &rect), 0);

  // A dialog, but a missing argument.
  ScriptedDialog dialog;
  // The dialog exists here, so the 4 comes from the missing text or record alone. The checks come
  // before any question of state, since this dialog has not run and would otherwise answer 3.
  EXPECT_EQ(KTL_CUI_GetNextOpenResult_Internal(dialog.Handle(), nullptr, text), 4);
  EXPECT_EQ(KTL_CUI_GetSaveResult_Internal(dialog.Handle(), file, nullptr, text, nullptr), 4);
  EXPECT_EQ(KTL_CUI_SetSelection_Internal(dialog.Handle(), file, nullptr), 4);
  EXPECT_EQ(KTL_CUI_SetReplyRecord_Deprecated(dialog.Handle(), nullptr), 4);
}

TEST_F(FileDialogTest, MadeDialogsTakeTheirConfigurationOnlyBeforeTheRun) {
  TessaryFileDialog* dialog = nullptr;
  void* name = host.Text("Report.txt");
  ASSERT_EQ(KTL_CUI_CreateSaveDialog_Internal(&dialog, name, 1), 0);
  ASSERT_NE(dialog, nullptr);
  // The handle is the object itself under another type, so the test can look past the exports at
  // the stored fields.
  auto& data = *reinterpret_cast<UIDataInternal*>(dialog);
  EXPECT_EQ(data.GetKind(), UIDataInternal::kSave);
  EXPECT_EQ(std::u16string(data.FileNameField().View()), u"Report.txt");
  EXPECT_EQ(KTL_CUI_SetDialogTitle_Internal(dialog, host.Text("Export")), 0);
  EXPECT_EQ(KTL_CUI_SetLocation_Internal(dialog, host.File("/home/user/Documents")), 0);
  EXPECT_EQ(std::u16string(data.GetTitle().View()), u"Export");
  EXPECT_TRUE(data.HasInitialLocation());

  // Before the end there are no results, and the outputs are cleared.
  void* result_name = host.Text("stale");
  // The outputs start with stale values and flags set to 1. Only then does a refused call that
  // leaves them untouched differ from one that clears them.
  void* comment = host.Text("stale");
  uint8_t replacing = 1;
  uint8_t alternate = 1;
  EXPECT_EQ(KTL_CUI_GetSaveResultAlternate_Internal(dialog, host.File(), result_name, comment,
                                                    &replacing, &alternate),
            3);
  EXPECT_EQ(Objects::Of(result_name), "");
  EXPECT_EQ(Objects::Of(comment), "");
  EXPECT_EQ(replacing, 0);
  EXPECT_EQ(alternate, 0);
  EXPECT_EQ(KTL_CUI_GetResultCount(dialog), 0);
  // This export returns its status in the same type as a menu result, so the caller sees the state
  // error as the plain number 3.
  EXPECT_EQ(KTL_CUI_GetTypeMenuResult(dialog), 3u);
  // Cancelling and asking for the selection need a live dialog, so before the run they answer 3
  // like the results.
  EXPECT_EQ(KTL_CUI_CancelDialog(dialog), 3);
  EXPECT_EQ(KTL_CUI_GetFirstSelection_Internal(dialog, host.File(), host.Text()), 3);
  // The two questions about the outcome are no errors before a run; they simply answer no.
  EXPECT_EQ(KTL_CUI_ResultFromManagedDialog_Internal(dialog), 0);
  EXPECT_EQ(KTL_CUI_ResultOpenInBrowser_Internal(dialog), 0);
  EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), 0);

  void* monitor = StandInNewReplicaMonitor("/home/user/Project/cover.tif", 0);
  void* document = StandInNewDocument("/home/user/Project/cover.tif", 0);
  ASSERT_EQ(KTL_CUI_CreateMonitorSaveDialog_Internal(&dialog, host.Text(), 1, monitor), 0);
  EXPECT_NE(reinterpret_cast<UIDataInternal*>(dialog)->GetReplicaMonitor(), nullptr);
  // An empty proposed name counts as having none.
  EXPECT_FALSE(reinterpret_cast<UIDataInternal*>(dialog)->HasFileName());
  EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), 0);
  ASSERT_EQ(KTL_CUI_CreateDocumentSaveDialog_Internal(&dialog, host.Text(), 1, document), 0);
  EXPECT_NE(reinterpret_cast<UIDataInternal*>(dialog)->GetDocument(), nullptr);
  // The dialog holds references of its own: the host may give its own back first.
  StandInRelease(monitor);
  StandInRelease(document);
  EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), 0);
}

TEST_F(FileDialogTest, OpenResultsAreHandedOutOnceAndARunReplacesThem) {
  ScriptedDialog dialog;
  dialog.CreateOpenDialog(true);
  dialog.run_status = 0;
  // The three paths cover an ordinary file, a name with a quote, a space and a letter of two
  // bytes, and an item directly under the root, whose folder reads as empty.
  dialog.chosen = {"/home/user/a.txt", "/home/user/it's ü.txt", "/top"};
  ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 0);
  EXPECT_EQ(KTL_CUI_GetResultCount(dialog.Handle()), 3);
  EXPECT_THAT(Results(dialog.Handle()),
              ElementsAre("/home/user|a.txt", "/home/user|it's ü.txt", "|top"));
  // The first reading used up the cursor, and reading does not rewind it. A new run is needed to
  // get results again.
  EXPECT_THAT(Results(dialog.Handle()), ElementsAre());

  // A cancelled second run leaves nothing of the first.
  dialog.run_status = 1;
  // chosen is still filled here, so an empty result proves that the cancelled run dropped the old
  // items and did not collect again.
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 1);
  EXPECT_EQ(KTL_CUI_GetResultCount(dialog.Handle()), 0);
  EXPECT_THAT(Results(dialog.Handle()), ElementsAre());

  // Nothing usable chosen.
  dialog.run_status = 0;
  dialog.chosen.clear();
  // The user confirmed, but the collecting step found no item, so the whole run answers -1 and not
  // 0.
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), -1);
}

// The managed dialog names the files that it hands over by their URLs, also those of the disk.
TEST_F(FileDialogTest, ADiskFileNamedByItsURLIsReadAsItsFolderAndName) {
  const std::string folder = WriteLetter();
  const ostrel::q::QURL url = URLOf(folder + "/to ann.txt");
  ASSERT_TRUE(url);
  const std::string text = url.GetCompleteURL().GetString();
  // Guards the test itself: if the core gave back the plain path, the check below would pass
  // without any URL having been read.
  ASSERT_NE(text, folder + "/to ann.txt") << "a URL, not a path";
  ScriptedDialog dialog;
  dialog.CreateOpenDialog(true);
  dialog.run_status = 0;
  dialog.chosen = {text};
  ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 0);
  // The URL is turned back into a disk path, with the space in the name restored, and split at the
  // last slash.
  EXPECT_THAT(Results(dialog.Handle()), ElementsAre(folder + "|to ann.txt"));

  // The disk's top, chosen as a folder, is no URL to the host either.
  ScriptedDialog top;
  top.CreateOpenFolderDialog(false);
  top.run_status = 0;
  top.chosen = {"file:///"};
  ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(top.Handle()), 0);
  // The root has neither a parent folder nor a name, so both parts are empty and the URL itself
  // must not show up in either.
  EXPECT_THAT(Results(top.Handle()), ElementsAre("|"));
}

// A chosen file whose folder or name the core cannot give is no result: the host never takes an
// empty folder or name for it.
TEST_F(FileDialogTest, AResultWhoseTextsCannotBeReadFailsWithEachCall) {
  const std::string folder = WriteLetter();
  const ostrel::q::QURL url = URLOf(folder + "/to ann.txt");
  ASSERT_TRUE(url);
  ScriptedDialog dialog;
  dialog.CreateOpenDialog(true);
  dialog.run_status = 0;
  dialog.chosen = {url.GetCompleteURL().GetString()};
  void* folder_text = host.File();
  void* name = host.Text();
  ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 0);
  // This first, undisturbed reading measures how many calls into the core one result takes. The
  // loop then repeats the reading once for each of them, with that call made to fail.
  standins::StartCallLog();
  ASSERT_EQ(KTL_CUI_GetNextOpenResult_Internal(dialog.Handle(), folder_text, name), 0);
  const size_t calls = standins::TakeCallLog().size();
  for (size_t n = 1; n <= calls; ++n) {
    SCOPED_TRACE("with call " + std::to_string(n) + " failing");
    // The dialog is run again in every round, because the round before may have moved the cursor
    // past the single result.
    ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 0);
    // Fresh host objects keep the right texts of an earlier round from hiding an empty folder or
    // name in this one.
    folder_text = host.File();
    name = host.Text();
    standins::FailNthCall(static_cast<int>(n));
    const int32_t read = KTL_CUI_GetNextOpenResult_Internal(dialog.Handle(), folder_text, name);
    // Ends the failing before anything is checked, so that it cannot hit a later call, such as
    // those of the next run.
    standins::ResetTestAids();
    // Some calls may fail without harm, so success is allowed, but only with both texts complete.
    // Any other outcome must be -1.
    if (read == 0) {
      EXPECT_EQ(Objects::Of(folder_text) + "|" + Objects::Of(name), folder + "|to ann.txt");
    } else {
      EXPECT_EQ(read, -1);
    }
  }
}

TEST_F(FileDialogTest, SaveResultsAfterARunKeepTheNameForTheNext) {
  ScriptedDialog dialog;
  dialog.CreateSaveDialog(UIDataInternal::String(u"Untitled.txt"), nullptr);
  dialog.run_status = 0;
  // The trailing slash is there to be removed: the host gets "/home/user/Documents".
  dialog.chosen = {"/home/user/Documents/"};
  dialog.typed_name = "Report.txt";
  dialog.replacing = true;
  ASSERT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 0);

  void* folder = host.File();
  void* name = host.Text();
  uint8_t replacing = 0;
  // The comment is not wanted.
  EXPECT_EQ(KTL_CUI_GetSaveResult_Internal(dialog.Handle(), folder, name, nullptr, &replacing), 0);
  EXPECT_EQ(Objects::Of(folder), "/home/user/Documents");
  EXPECT_EQ(Objects::Of(name), "Report.txt");
  EXPECT_EQ(replacing, 1);
  void* comment = host.Text("stale");
  uint8_t alternate = 1;
  EXPECT_EQ(KTL_CUI_GetSaveResultAlternate_Internal(dialog.Handle(), folder, name, comment, nullptr,
                                                    &alternate),
            0);
  // A save result has no comment to give, so the stale text is cleared instead of being left for
  // the host to take as an answer.
  EXPECT_EQ(Objects::Of(comment), "");
  EXPECT_EQ(alternate, 0);
  // The count is about open results; a finished save with a folder and a name still has none.
  EXPECT_EQ(KTL_CUI_GetResultCount(dialog.Handle()), 0);

  // Cancelled the next time: no folder, no replacing, but the name stays proposed.
  dialog.run_status = 1;
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(dialog.Handle()), 1);
  // Asking after a cancelled run is allowed and answers 0, unlike before the first run, where it
  // answers 3. The host learns of the cancelling from ExecuteDialog and not from here.
  EXPECT_EQ(KTL_CUI_GetSaveResult_Internal(dialog.Handle(), folder, name, comment, &replacing), 0);
  EXPECT_EQ(Objects::Of(folder), "");
  EXPECT_EQ(Objects::Of(name), "Report.txt");
  EXPECT_EQ(replacing, 0);
}

TEST_F(FileDialogTest, CallbacksWorkTheLiveDialogButCannotRestartOrDeleteIt) {
  ScriptedDialog dialog;
  dialog.CreateSaveDialog(UIDataInternal::String(u"a.txt"), nullptr);
  TessaryFileDialog* handle = dialog.Handle();
  void* name = host.Text();
  dialog.during_run = [&] {
    // A nested run or a deletion would pull the dialog from under the run that is calling back, so
    // both are refused as wrong in this state.
    EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(handle), 3);
    EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(handle), 3);
    // Configuration is over; the file name goes to the live dialog.
    KTL_CUI_SetDialogTitle_Internal(handle, host.Text("Late"));
    KTL_CUI_SetLocation_Internal(handle, host.File("/tmp"));
    // During the run the name goes to the live dialog, and the next call reads it from there. The
    // stored field keeps "a.txt", as checked after the run.
    KTL_CUI_SetFileName_Internal(handle, host.Text("b.txt"));
    KTL_CUI_GetFileName_Internal(handle, name);
    EXPECT_EQ(KTL_CUI_GetTypeMenuResult(handle), FourCC("TEXT"));
    EXPECT_EQ(KTL_CUI_IsManagedFileMode_Internal(handle), 0);
    // Cancelling only passes the request to the platform, which here counts it. The run still ends
    // with whatever run_status says.
    EXPECT_EQ(KTL_CUI_CancelDialog(handle), 0);
  };
  // run_status was left at its default, so the run answers 1 for that reason, not because of the
  // cancel call.
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(handle), 1);
  EXPECT_EQ(dialog.runs, 1);
  EXPECT_EQ(dialog.cancels, 1);
  EXPECT_EQ(Objects::Of(name), "b.txt");
  EXPECT_FALSE(dialog.HasTitle());
  EXPECT_FALSE(dialog.HasInitialLocation());
  EXPECT_EQ(std::u16string(dialog.FileNameField().View()), u"a.txt");
  // A finished dialog refuses a new location just as a live one's stored configuration stays
  // closed. Only a dialog that has not run yet takes it.
  EXPECT_EQ(KTL_CUI_SetLocation_Internal(handle, host.File("/tmp")), 3);
  // After the run the answer is 0, no choice, where before the run it was the state error 3 and
  // during it the live menu's type.
  EXPECT_EQ(KTL_CUI_GetTypeMenuResult(handle), 0u);
}

TEST_F(FileDialogTest, FailuresInTheLiveDialogAnswerFailure) {
  ScriptedDialog dialog;
  dialog.CreateOpenDialog(false);
  TessaryFileDialog* handle = dialog.Handle();
  // Called once without the failure first, so that the -1 below can come only from the exception.
  EXPECT_EQ(KTL_CUI_AppendDialogItems(handle, 128), 0);
  dialog.throw_from_platform = true;
  EXPECT_EQ(KTL_CUI_AppendDialogItems(handle, 128), -1);
  dialog.during_run = [&] {
    void* folder = host.File();
    void* name = host.Text();
    // Each of these exports reaches a platform method that throws. The exception must be caught
    // inside the export, since it would otherwise leave through the host's callback.
    EXPECT_EQ(KTL_CUI_CancelDialog(handle), -1);
    EXPECT_EQ(KTL_CUI_GetFirstSelection_Internal(handle, folder, name), -1);
    EXPECT_EQ(KTL_CUI_GetNextSelection_Internal(handle, folder, name), -1);
    EXPECT_EQ(KTL_CUI_SetSelection_Internal(handle, folder, name), -1);
    EXPECT_EQ(KTL_CUI_GetLocation_Internal(handle, folder), -1);
    EXPECT_EQ(KTL_CUI_SetLocation_Internal(handle, folder), -1);
    EXPECT_EQ(KTL_CUI_SelectTypeMenu(handle, FourCC("TEXT")), -1);
    // The failing is switched off for one call, to show that the earlier failures left the live
    // dialog usable.
    dialog.throw_from_platform = false;
    EXPECT_EQ(KTL_CUI_GetFirstSelection_Internal(handle, folder, name), 0);
    EXPECT_EQ(Objects::Of(folder), "/home/user");
    dialog.throw_from_platform = true;
    // This one is thrown by the callback itself and passes through PlatformRunDialog, so the run
    // as a whole has to catch it.
    throw std::runtime_error("a callback failed");
  };
  EXPECT_EQ(KTL_CUI_ExecuteDialog_Internal(handle), -1);
  // The run is over all the same.
  EXPECT_EQ(dialog.GetState(), UIDataInternal::kFinished);
  EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(nullptr), 4);
}

TEST_F(FileDialogTest, TheModeScopeRestoresTheModeItFound) {
  ScriptedDialog dialog;
  TessaryFileDialog* handle = dialog.Handle();
  // The mode is global and not a part of the dialog, so the test first makes sure that it starts
  // from the system mode.
  EXPECT_EQ(ostrel::ktl::GetFileDialogMode(), kSystemFileMode);
  try {
    const FileDialogModeScope managed(kManagedFileMode);
    EXPECT_EQ(KTL_CUI_IsManagedFileMode_Internal(handle), 1);
    {
      // The inner scope ends before the outer one and must bring back the managed mode that it
      // found, not a fixed default.
      const FileDialogModeScope system(kSystemFileMode);
      EXPECT_EQ(KTL_CUI_IsManagedFileMode_Internal(handle), 0);
    }
    EXPECT_EQ(KTL_CUI_IsManagedFileMode_Internal(handle), 1);
    // Leaves the outer scope by an exception, so the last check shows that the mode is restored
    // during unwinding too.
    throw std::runtime_error("the managed run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(KTL_CUI_IsManagedFileMode_Internal(handle), 0);
}

// The user's choice of dialog is read when a dialog is made, and stored after every run that may
// offer the managed dialog.
TEST_F(FileDialogTest, TheChoiceOfDialogIsRememberedUnlessSystemOnly) {
  using ostrel::q::QString;
  const QString key = QString::NewString("showSystemDialog");
  StandInEnableVersioning(core.session(), 1);
  ASSERT_EQ(ostrel::q::GlobalSession().GetPreferenceState(), 3);
  // The stored "false" means that the system dialog is not wanted. It must be in place before the
  // dialogs below are made, since they read it in their constructor.
  ASSERT_TRUE(CUIQUtilities::SetUISetting(key, QString::NewString("false")));

  ScriptedDialog system_only(true);
  // The stored wish for the managed dialog has no effect on a dialog that is system only.
  EXPECT_FALSE(system_only.StartsManaged());
  EXPECT_FALSE(system_only.MaySwitch());
  system_only.CreateOpenDialog(false);
  system_only.during_run = [&] { system_only.SetManagedUsed(false); };
  system_only.ExecuteDialog();
  // The default passed here is the opposite of the expected value, so a missing setting fails the
  // test instead of passing by chance. The later checks do the same.
  EXPECT_FALSE(CUIQUtilities::GetUIBoolSetting(key, true));

  ScriptedDialog offered(false);
  // Same stored setting as before, but this dialog may offer the managed one and so starts with
  // it.
  EXPECT_TRUE(offered.StartsManaged());
  EXPECT_TRUE(offered.MaySwitch());
  offered.CreateOpenDialog(false);
  // Cancelled in the system dialog.
  EXPECT_EQ(offered.ExecuteDialog(), 1);
  // Even a cancelled run stores the choice. The managed dialog was not used, so the setting turns
  // from false to true.
  EXPECT_TRUE(CUIQUtilities::GetUIBoolSetting(key, false));

  // Confirmed in the managed dialog, but with nothing chosen.
  offered.during_run = [&] {
    offered.SetManagedUsed(true);
    offered.SetResultFromManaged(true);
  };
  offered.run_status = 0;
  // The run fails because chosen is empty, yet the choice of the managed dialog is stored and its
  // flag can still be read, as the next two lines check.
  EXPECT_EQ(offered.ExecuteDialog(), -1);
  EXPECT_FALSE(CUIQUtilities::GetUIBoolSetting(key, true));
  EXPECT_EQ(KTL_CUI_ResultFromManagedDialog_Internal(offered.Handle()), 1);

  // The next run starts clear of the last one's flags.
  offered.during_run = nullptr;
  offered.run_status = 1;
  EXPECT_EQ(offered.ExecuteDialog(), 1);
  EXPECT_FALSE(offered.IsManagedUsed());
  EXPECT_EQ(KTL_CUI_ResultFromManagedDialog_Internal(offered.Handle()), 0);
  EXPECT_TRUE(CUIQUtilities::GetUIBoolSetting(key, false));
}

}  // namespace

namespace {

TEST(FileDialogToolboxTest, HostsReadTheURLsOfFilesOfWorkspacesAndOfTheDisk) {
  const platform::AEDesc workspace = platform::AECreateTextDesc(
      platform::kTypeFileURL, "http://studio.example:3703/Catalogue/Spring/a,b.txt");
  const platform::AEDesc disk =
      platform::AECreateTextDesc(platform::kTypeFileURL, "file:///home/ann/it%27s%20%C3%BC.txt");
  // Hosts see descriptors as an opaque type. The cast gives them the address of the platform's own
  // descriptor, which therefore has to outlive the pointer.
  const auto* on_workspace = reinterpret_cast<const ToolboxDescriptor*>(&workspace);
  const auto* on_disk = reinterpret_cast<const ToolboxDescriptor*>(&disk);
  EXPECT_EQ(ToolboxDescriptorType(on_workspace), FourCC("furl"));

  char text[64];
  // The answer is the length in bytes without the closing null, so the 51 characters fit into the
  // 64 of the buffer.
  ASSERT_EQ(ToolboxDescriptorGetURL(on_workspace, text, sizeof text), 51);
  EXPECT_STREQ(text, "http://studio.example:3703/Catalogue/Spring/a,b.txt");
  // A file in a workspace has a URL but no path on the disk, so asking for one fails.
  EXPECT_EQ(ToolboxDescriptorGetPath(on_workspace, text, sizeof text), -1);
  // The escapes are decoded: %27 is the quote, %20 the space and %C3%BC the two bytes of "ü". That
  // makes 20 characters but 21 bytes.
  ASSERT_EQ(ToolboxDescriptorGetPath(on_disk, text, sizeof text), 21);
  EXPECT_STREQ(text, "/home/ann/it's \u00FC.txt");
  // Cut at a whole character, and measured without a buffer.
  EXPECT_EQ(ToolboxDescriptorGetURL(on_workspace, nullptr, 0), 51);
  // Five bytes hold four characters and the closing null, which leaves "http".
  char short_text[5];
  ToolboxDescriptorGetURL(on_workspace, short_text, sizeof short_text);
  EXPECT_STREQ(short_text, "http");

  platform::FSRef ref;
  ASSERT_EQ(platform::FSPathMakeRef(testing::TempDir(), ref), 0);
  const platform::AEDesc by_ref =
      platform::AECreateDesc(platform::kTypeFSRef, std::as_bytes(std::span(ref.hidden)));
  // This descriptor holds a file reference and not a URL, and the call does not convert one into
  // the other.
  EXPECT_EQ(ToolboxDescriptorGetURL(reinterpret_cast<const ToolboxDescriptor*>(&by_ref), text,
                                    sizeof text),
            -1);
  EXPECT_EQ(ToolboxDescriptorGetURL(nullptr, text, sizeof text), -1);
}

TEST(FileDialogToolboxTest, HostsReadDescriptorsAndBuildTypeMenus) {
  const std::string path = testing::TempDir() + "it's ü.txt";
  { std::ofstream(path) << "x"; }
  platform::FSRef ref;
  ASSERT_EQ(platform::FSPathMakeRef(path, ref), 0);
  platform::AEDesc list = platform::AECreateList(false);
  // Positions in the list count from 1, for putting and for reading alike.
  ASSERT_EQ(platform::AEPutDesc(
                list, 1,
                platform::AECreateDesc(platform::kTypeFSRef, std::as_bytes(std::span(ref.hidden)))),
            0);
  const auto* host_list = reinterpret_cast<const ToolboxDescriptor*>(&list);
  EXPECT_EQ(ToolboxDescriptorType(host_list), FourCC("list"));
  ASSERT_EQ(ToolboxDescriptorCount(host_list), 1);
  // A position past the end answers null, which the host can test for.
  EXPECT_EQ(ToolboxDescriptorItem(host_list, 2), nullptr);
  const ToolboxDescriptor* item = ToolboxDescriptorItem(host_list, 1);
  // The list itself is no file. A path can be had only from one of its items.
  EXPECT_EQ(ToolboxDescriptorGetPath(host_list, nullptr, 0), -1);
  char whole[512];
  ASSERT_EQ(ToolboxDescriptorGetPath(item, whole, sizeof whole), static_cast<long>(path.size()));
  EXPECT_EQ(whole, path);
  // Cut before the two bytes of "ü", not between them.
  const size_t before_u = path.size() - std::string("ü.txt").size();
  // One byte more than the text before the "ü" and its closing null need. A cut by bytes alone
  // would put the first half of the letter there; the right cut leaves that byte unused.
  std::vector<char> cut(before_u + 2);
  ToolboxDescriptorGetPath(item, cut.data(), cut.size());
  EXPECT_EQ(std::string(cut.data()), path.substr(0, before_u));

  NavMenuItemArray* menu = NavMenuItemArrayCreate();
  EXPECT_EQ(NavMenuItemArrayAppend(menu, FourCC("TSRY"), FourCC("TEXT"), "Plain text (ü)"), 0);
  // An item without a name is accepted and counted, while a null menu is refused below with -1.
  EXPECT_EQ(NavMenuItemArrayAppend(menu, 0, 0, nullptr), 0);
  EXPECT_EQ(NavMenuItemArrayAppend(nullptr, 0, 0, "x"), -1);
  EXPECT_EQ(NavMenuItemArrayCount(menu), 2);
  EXPECT_EQ(NavMenuItemArrayCount(nullptr), 0);
  NavMenuItemArrayRelease(menu);
  // Releasing null does nothing, so a host needs no check of its own.
  NavMenuItemArrayRelease(nullptr);

  NavReplyRecord reply = {.validRecord = 1, .replacing = 1, .selection = nullptr};
  // The reply gets a copy on the heap, because disposing takes over the selection. A pointer to
  // the local list would be released twice, once there and once at the end of the test.
  reply.selection = reinterpret_cast<ToolboxDescriptor*>(new platform::AEDesc(list));
  NavDisposeReply(&reply);
  // The record is emptied as well as released, so a host that looks at it again finds no selection
  // and no valid reply.
  EXPECT_EQ(reply.selection, nullptr);
  EXPECT_EQ(reply.validRecord, 0);
  EXPECT_EQ(ToolboxWindowFromXID(0), nullptr);
}

}  // namespace
