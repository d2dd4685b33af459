#include <fstream>
#include <string>

#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileAcc.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Global.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "support/TestFiles.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

constexpr SCLRect kFrame = {200, 200, 300, 200};

// Its content is a word, written as it stands; a failing disk gets only half of it.
class Note : public SCLDocument {
 public:
  void CreateContent() override { AddWindows(); }
  void ReadContent() override {
    AddWindows();
    std::ifstream(GetFileSpec()->GetFileSystemPath()) >> word;
  }
  void WriteContent() override {
    std::ofstream out(GetFileSpec()->GetFileSystemPath());
    if (!is_disk_failing) {
      out << word;
      return;
    }
    out << word.substr(0, word.size() / 2) << std::flush;
    SCLFailOSErr(platform::kDiskFullErr);
  }

  void AddWindows() {
    for (int i = 0; i < windows; ++i) {
      auto window = std::make_unique<SCLWindow>();
      window->Create(kFrame, "", /*visible=*/true, kWindowKindStandard, SCLWindowLayer::kDocument);
      AddWindow(window.release());
    }
  }

  SCLWindow* Window(int index = 0) const { return GetWindows().GetItem(index); }

  std::string word = "new";
  int windows = 1;
  bool is_disk_failing = false;
};

// A button of the alert in front.
Place AlertButton(platform::DialogItemIndex item) {
  return [item] {
    const platform::WindowRef alert = platform::FrontNonFloatingWindow();
    const platform::Rect box =
        platform::GetDialogItem(platform::GetDialogFromWindow(alert), item)->box;
    return platform::WindowToGlobal(alert, box.Center());
  };
}

// A path typed into a file dialog, and Return.
std::u16string Typed(const std::string& path) {
  return std::filesystem::path(path + "\n").u16string();
}

std::unique_ptr<SCLFileAcc> FileAt(const std::string& path) {
  auto file = SCLNew<SCLFileAcc>();
  file->SetPOSIXPath(std::filesystem::path(path).u16string());
  return file;
}

class DocumentTest : public ToolkitTest {
 protected:
  // A document whose file holds "old", changed to "new".
  static Note* OpenAndChange(const std::string& name = "note") {
    Note* note = Open(MakeFile(name, "old"));
    note->word = "new";
    note->SetModified(true);
    return note;
  }

  static Note* Open(const std::string& path, bool as_untitled = false) {
    Note* note = new Note;
    note->Init();
    note->Open(FileAt(path), {}, as_untitled);
    return note;
  }

  static Note* New(const SCLDocumentFileInfo& info = {}, int windows = 1) {
    Note* note = new Note;
    note->Init();
    note->windows = windows;
    note->Create(info);
    return note;
  }

  static bool IsOpen(const SCLDocument* document) {
    return SCLDocument::GetDocumentList().HasItem(document);
  }

  static std::string Title(const SCLDocument& document, int index = 0) {
    return document.GetWindows().GetItem(index)->GetTitle().ToUTF8();
  }
};

TEST_F(DocumentTest, NewDocumentsAreNumbered) {
  platform::ResetGlobal<SCLUntitledNumbering>();
  ASSERT_EQ(SCLDocument::MakeUntitledName({}), u"untitled");
  Note* first = New();
  Note* second = New();
  Note* third = New({.default_extension = SCLWString(u"txt")});
  EXPECT_EQ(SCLDocument::GetCurrentDocument(), third);  // Its window was active before it came.
  EXPECT_EQ(first->GetNameString(), "untitled");
  EXPECT_EQ(Title(*second), "untitled 2");
  EXPECT_STREQ(third->GetNameCString(), "untitled 3.txt");
  first->Window()->Select();
  EXPECT_EQ(SCLDocument::GetCurrentDocument(), first);
  EXPECT_EQ(first->GetActiveWindow(), first->Window());
}

TEST_F(DocumentTest, StationeryAndCopiesOpenUntitled) {
  const std::string stationery = MakeFile("form.txt", "blank");
  ASSERT_EQ(FileAt(stationery)->SetFinderFlags(0x0800), platform::kNoErr);
  Note* form = Open(stationery);
  EXPECT_EQ(form->GetFileSpec(), nullptr);
  EXPECT_EQ(form->word, "blank");
  EXPECT_TRUE(std::string(form->GetNameString()).ends_with(".txt")) << form->GetNameString();
  EXPECT_TRUE(std::string(form->GetNameString()).starts_with("untitled"));

  Note* profile = Open(MakeFile(".profile"), /*as_untitled=*/true);
  EXPECT_EQ(profile->GetFileSpec(), nullptr);
  EXPECT_EQ(std::string(profile->GetNameString()).find('.'), std::string::npos)
      << profile->GetNameString();
  EXPECT_EQ(ContentOf(stationery), "blank");
}

TEST_F(DocumentTest, NewWindowsAreStaggeredInFiveSteps) {
  std::vector<std::unique_ptr<SCLWindow>> windows;
  std::vector<float> steps;
  int32_t stagger = 0;
  for (int i = 0; i < 6; ++i) {
    auto& window = windows.emplace_back(std::make_unique<SCLWindow>());
    window->Create(kFrame, "", true, kWindowKindStandard, SCLWindowLayer::kDocument);
    const SCLPoint offset = SCLDocument::PlaceNewWindow(*window, stagger);
    EXPECT_EQ(offset.x, offset.y);
    steps.push_back(offset.x);
    window->MoveBy(offset);
  }
  EXPECT_EQ(steps, (std::vector<float>{0, 20, 40, 60, 80, 0}));
  EXPECT_EQ(stagger, 1);
}

TEST_F(DocumentTest, ClosingOffersToSave) {
  Note* note = OpenAndChange();
  user.Presses(Key::kEscape);
  ASSERT_FALSE(note->Close());
  EXPECT_EQ(ContentOf(PathTo("note")), "old");
  EXPECT_TRUE(note->Window()->IsVisible());

  user.ClosesWindow();
  ASSERT_FALSE(note->Close());
  EXPECT_TRUE(note->IsModified());

  user.Presses(Key::kReturn);
  EXPECT_TRUE(note->Close());
  EXPECT_EQ(ContentOf(PathTo("note")), "new");
  EXPECT_FALSE(IsOpen(note));
}

TEST_F(DocumentTest, ClosingWithoutChangesOrWithoutSavingAsksAtMostOnce) {
  Note* unchanged = Open(MakeFile("same", "old"));
  EXPECT_TRUE(unchanged->Close());
  Note* changed = OpenAndChange();
  user.Presses(u'd', platform::kCmdKey);
  EXPECT_TRUE(changed->Close());
  EXPECT_EQ(ContentOf(PathTo("note")), "old");
  EXPECT_TRUE(SCLDocument::GetDocumentList().IsEmpty());
}

TEST_F(DocumentTest, HidingTheLastVisibleWindowCloses) {
  Note* note = OpenAndChange();
  note->AddWindows();
  note->Window(1)->Hide();
  EXPECT_FALSE(note->Window(1)->IsVisible());
  user.Presses(Key::kEscape);
  note->Window(0)->Hide();
  EXPECT_TRUE(note->Window(0)->IsVisible());
  user.Presses(u'd', platform::kCmdKey);
  note->Window(0)->Hide();
  EXPECT_FALSE(IsOpen(note));
}

TEST_F(DocumentTest, AFailedSaveKeepsTheFileAndTheDocument) {
  Note* note = OpenAndChange();
  note->word = "longer";
  note->is_disk_failing = true;
  user.Presses(Key::kReturn).Presses(Key::kReturn);  // Save, and then the report of the error.
  ASSERT_FALSE(note->Close());
  EXPECT_TRUE(note->IsModified());
  EXPECT_EQ(ContentOf(PathTo("note")), "old");
  EXPECT_EQ(NamesIn(PathTo()), std::set<std::string>{"note"});

  note->is_disk_failing = false;
  note->Save();
  EXPECT_FALSE(note->IsModified());
  EXPECT_EQ(ContentOf(PathTo("note")), "longer");
  EXPECT_EQ(NamesIn(PathTo()), std::set<std::string>{"note"});
  EXPECT_TRUE(note->Close());
}

TEST_F(DocumentTest, SavingUnderANewNameAsksWhereAndRetitles) {
  Note* note = New();
  note->SetModified(true);
  user.Presses(u'a', platform::kCmdKey).Types(Typed(PathTo("report.txt")));
  note->Save();
  EXPECT_FALSE(note->IsModified());
  EXPECT_EQ(Title(*note), "report.txt");
  ASSERT_NE(note->GetFileSpec(), nullptr);
  EXPECT_EQ(ContentOf(PathTo("report.txt")), "new");
  EXPECT_TRUE(note->Close());
}

TEST_F(DocumentTest, AFailedSaveAsLeavesTheTargetAndTheOldFile) {
  MakeFile("target", "kept");
  Note* note = OpenAndChange();
  note->is_disk_failing = true;
  user.Presses(u'a', platform::kCmdKey).Types(Typed(PathTo("target")));
  user.Clicks(AlertButton(platform::kAlertStdAlertOKButton));  // Replace it.
  user.Presses(Key::kReturn);                                  // The report of the error.
  note->SaveAs();
  EXPECT_EQ(ContentOf(PathTo("target")), "kept");
  EXPECT_EQ(ContentOf(PathTo("note")), "old");
  EXPECT_EQ(NamesIn(PathTo()), (std::set<std::string>{"note", "target"}));
  EXPECT_EQ(note->GetNameString(), "note");
  EXPECT_EQ(note->GetFileSpec()->GetFileSystemPath(), PathTo("note"));
  EXPECT_TRUE(note->IsModified());
}

TEST_F(DocumentTest, TheFileOfAnotherOpenDocumentIsNotReplaced) {
  Note* other = OpenAndChange("other");
  Note* note = OpenAndChange();
  user.Presses(Key::kReturn);
  EXPECT_FALSE(note->CanSaveTo(other->GetFileSpec()));
  EXPECT_TRUE(note->CanSaveTo(note->GetFileSpec()));

  ASSERT_EQ(FileAt(PathTo("note"))->SetLocked(true), platform::kNoErr);
  user.Presses(Key::kReturn);
  note->Save();
  EXPECT_TRUE(note->IsModified());
  EXPECT_EQ(ContentOf(PathTo("note")), "old");
  ASSERT_EQ(FileAt(PathTo("note"))->SetLocked(false), platform::kNoErr);
}

TEST_F(DocumentTest, AScriptSavesToTheFileItNamesEvenWithoutChanges) {
  using namespace platform;
  Note* note = Open(MakeFile("note", "old"));
  FSSpec spec;
  FSPathMakeFSSpec(PathTo("copy"), spec);
  AEDesc event = AECreateAppleEvent(kCoreEventClass, kAESave,
                                    AECreateValueDesc(kTypeProcessSerialNumber, kCurrentProcess));
  event.items = {{FourCC("fltp"), AECreateValueDesc(kTypeFSS, spec)}};
  SCLASMessage message;
  message.InitWithEvent(event, /*plain=*/false);
  EXPECT_TRUE(note->HandleScriptSave(message));
  EXPECT_EQ(ContentOf(PathTo("copy")), "old");
  EXPECT_EQ(note->GetNameString(), "copy");
}

TEST_F(DocumentTest, WindowsLeaveTheDocumentCleanly) {
  Note* note = New({}, 2);
  SCLWindow* second = note->Window(1);
  note->Window(0)->Hide();
  note->SetActiveWindow(second);
  delete second;  // The last visible one, but its going does not close the document.
  EXPECT_EQ(note->GetActiveWindow(), nullptr);
  EXPECT_EQ(note->GetWindows().GetCount(), 1);

  Note* empty = New({}, 0);
  ASSERT_TRUE(IsOpen(empty));
  empty->ShowDocument();
  empty->SetModified(true);
  user.Presses(u'd', platform::kCmdKey);
  EXPECT_TRUE(empty->Close());
  EXPECT_TRUE(note->Close());
  EXPECT_EQ(SCLDocument::GetCurrentDocument(), nullptr);
}

}  // namespace
}  // namespace test
