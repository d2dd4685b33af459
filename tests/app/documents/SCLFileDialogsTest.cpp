/*
 * Runs the open, choose-folder and save dialogs on a small folder tree and checks the files they
 * answer and the options their underlying dialogs were made with. Keystrokes and clicks are queued
 * on `user` before the call that shows a dialog, because that call comes back only once the dialog
 * is closed. The Watched wrapper notes the options at creation, which lets a test tell a reused
 * dialog from a new one.
 */
#include <string>

#include "app/documents/SCLFileDialogs.h"
#include "app/windows/SCLWindowProxy.h"
#include "support/TestFiles.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using namespace platform;

// Notes the options with which each dialog is made.
template <class Dialog>
class Watched : public Dialog {
 public:
  using Dialog::GetOptions;

  int creations = 0;
  NavDialogCreationOptions options;

 protected:
  // The options are read after the base has made its dialog, so they include what the base settles
  // on the way. The count rises even if the status is an error.
  OSStatus CreateNavDialog(NavDialogRef& dialog) override {
    const OSStatus status = Dialog::CreateNavDialog(dialog);
    ++creations;
    options = GetOptions();
    return status;
  }
};

// A view that asks for more room than it takes, and counts clicks.
struct Panel : SCLView {
  // The panel is created at 220 by 40 but asks for 260 by 50; the window in the dialog has to
  // follow the asked size.
  bool GetPreferredSize(SCLSize& size) override {
    size = {260, 50};
    return true;
  }
  // The raised count is never zero here, so each click is reported as handled.
  bool HandleMouseDown(SCLEventMessage&) override { return ++clicks; }
  int clicks = 0;
};

SCLFileSpec FileAt(const std::string& path) {
  SCLFileSpec file;
  file.SetPOSIXPath(std::filesystem::path(path).u16string());
  return file;
}

// A missing file becomes a readable text, so a failed comparison prints it instead of
// dereferencing null.
std::string PathOf(const std::unique_ptr<SCLFileAcc>& file) {
  return file ? file->GetFileSystemPath() : "(none)";
}

class FileDialogsTest : public ToolkitTest {
 protected:
  // Leftovers of an earlier run could change what the typed letters select, so the folder is
  // emptied before the files are made.
  FileDialogsTest() {
    std::filesystem::remove_all(PathTo());
    MakeFile("a.txt");
    MakeFile("b.txt");
    MakeFile("Work/plan.txt");
  }

  template <class Dialog>
  std::unique_ptr<Watched<Dialog>> Make() {
    auto dialog = SCLNew<Watched<Dialog>>();
    dialog->SetDefaultLocation(FileAt(PathTo()));
    return dialog;
  }
};

TEST_F(FileDialogsTest, ChooseFileAnswersTheChosenFileOrNothing) {
  const auto dialog = Make<SCLOpenFileDialog>();
  EXPECT_EQ(dialog->GetReplyFile(), nullptr);  // Before any run.
  EXPECT_TRUE(dialog->GetReplyFiles().empty());

  // The letter selects by name, b.txt among a.txt, b.txt and Work, and the line break accepts it.
  user.Types(u"b\n");
  EXPECT_EQ(PathOf(dialog->ChooseFile(SCLWString(u"Pick one"), {})), PathTo("b.txt"));
  EXPECT_EQ(dialog->options.message, u"Pick one");
  // An empty type list offers all files in the popup, and ChooseFile takes multiple selection out
  // of the defaults.
  EXPECT_EQ(dialog->options.option_flags,
            (kNavDefaultNavDlogOptions | 0x3000 | kNavAllFilesInPopup) & ~kNavAllowMultipleFiles);
  EXPECT_EQ(dialog->GetReplyFiles().size(), 1);

  user.Presses(Key::kEscape);
  const OSType text[] = {FourCC("TEXT")};
  // The empty message leaves "Pick one" in place, while the type list swaps the all-files flag for
  // the one that selects readable items.
  EXPECT_EQ(dialog->ChooseFile({}, text), nullptr);
  EXPECT_EQ(dialog->options.message, u"Pick one");
  EXPECT_EQ(dialog->options.option_flags & (kNavAllFilesInPopup | kNavSelectAllReadableItem),
            kNavSelectAllReadableItem);
  // The cancelled run has also cleared the reply of the run before it.
  EXPECT_EQ(dialog->GetReplyFile(), nullptr);
}

TEST_F(FileDialogsTest, ChangedOptionsMakeANewDialogFromTheDefaults) {
  const auto dialog = Make<SCLChooseFolderDialog>();
  // Multiple selection is asked for on purpose: ChooseFolder must take it out again and keep the
  // other flag.
  dialog->SetOptionFlags(kNavAllowMultipleFiles | kNavAllowInvisibleFiles);
  user.Types(u"w\n");
  EXPECT_EQ(PathOf(dialog->ChooseFolder(SCLWString(u"Where?"))), PathTo("Work"));
  EXPECT_EQ(dialog->options.option_flags,
            (kNavDefaultNavDlogOptions | kNavAllowInvisibleFiles) & ~kNavAllowMultipleFiles);

  user.Presses(Key::kEscape);
  dialog->SetMessage({});                      // Nothing changes.
  EXPECT_TRUE(dialog->Run());                  // A cancel is no error,
  EXPECT_EQ(dialog->GetReplyFile(), nullptr);  // but gives no file.
  EXPECT_EQ(dialog->creations, 1);

  // New flags are applied to the defaults and not to the former flags, so kNavAllowInvisibleFiles
  // is gone below, while the message stays.
  dialog->SetOptionFlags(kNavSupportPackages);
  user.Presses(Key::kEscape);
  EXPECT_EQ(dialog->ChooseFolder({}), nullptr);
  EXPECT_EQ(dialog->creations, 2);
  EXPECT_EQ(dialog->options.option_flags,
            (kNavDefaultNavDlogOptions | kNavSupportPackages) & ~kNavAllowMultipleFiles);
  EXPECT_EQ(dialog->options.message, u"Where?");
}

TEST_F(FileDialogsTest, SaveAnswersTheFolderAndTheTypedName) {
  const auto dialog = Make<SCLSaveAsFileDialog>();
  EXPECT_EQ(dialog->file_type, FourCC("NONE"));
  EXPECT_EQ(dialog->creator, FourCC("****"));
  dialog->SetOptionFlags(kNavPreserveSaveFileExtension);
  user.Types(u"\n");
  EXPECT_EQ(PathOf(dialog->ChooseSaveFile(SCLWString(u"Save As"), SCLWString(u"draft.txt"))),
            PathTo("draft.txt"));
  // The flag set above does not reach the dialog; keeping the extension is governed by
  // preserves_extension, as the next run shows.
  EXPECT_EQ(dialog->options.option_flags & kNavPreserveSaveFileExtension, 0);
  EXPECT_EQ(dialog->options.save_file_name, u"draft.txt");

  dialog->preserves_extension = true;
  // Command-A selects the whole proposed name so that typing replaces it. "Work/final" leads into
  // the subfolder and gets its ".txt" from the proposed "draft.txt".
  user.Presses(u'a', kCmdKey).Types(u"Work/final\n");
  EXPECT_EQ(PathOf(dialog->ChooseSaveFile({}, SCLWString(u"draft.txt"))), PathTo("Work/final.txt"));
  // The dialog itself replies with the folder; ChooseSaveFile joins the typed name to it.
  EXPECT_TRUE(dialog->GetReplyFiles().front()->IsFolder());
}

TEST_F(FileDialogsTest, TheCustomViewShowsInTheDialog) {
  auto dialog = std::make_unique<SCLOpenFileDialog>();
  dialog->Init(SCLNewView<Panel>({0, 0, 220, 40}));
  dialog->SetDefaultLocation(FileAt(PathTo()));
  auto* panel = static_cast<Panel*>(dialog->GetCustomView());
  // A function, since the panel has its place on the screen only while the dialog is open. The
  // point is the middle of the original 220 by 40.
  const auto on_panel = [panel] { return SCLPointToQDPoint(panel->LocalToGlobal({110, 20})); };
  // This runs while the dialog is open. A failed ASSERT leaves only the lambda, so the escape
  // queued below still closes the dialog.
  user.Does([&] {
    ASSERT_NE(dialog->GetCustomAreaWindow(), nullptr);
    EXPECT_EQ(dialog->GetCustomAreaWindow()->GetRootView()->GetSize(), (SCLSize{260, 50}));
  });
  user.Clicks(on_panel).Presses(Key::kEscape);
  EXPECT_EQ(dialog->ChooseFile({}, {}), nullptr);
  EXPECT_EQ(panel->clicks, 1);
  // The window lasts only as long as the run, but the view stays with the dialog, so `panel` can
  // still be read.
  EXPECT_EQ(dialog->GetCustomAreaWindow(), nullptr);
  EXPECT_EQ(dialog->GetCustomView(), panel);
}

TEST(NavMessageTest, CarriesTheCallback) {
  NavCBRec record;
  SCLNavMessage message;
  message.Set(nullptr, kNavCBStart, record);
  EXPECT_EQ(message.GetClass(), kMessageClassNavigation);
  EXPECT_EQ(message.GetWhat(), kNavCBStart);
  // The message refers to the record and makes no copy, so the record has to outlive the use of
  // the message.
  EXPECT_EQ(message.GetCallbackRecord(), &record);
}

}  // namespace
}  // namespace test
