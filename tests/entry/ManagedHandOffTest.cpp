#include <cstdio>
#include <stdexcept>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLModule.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/ResourceScope.h"
#include "entry/UIDataInternalMac.h"
#include "platform/widgets/Controls.h"
#include "support/framework/BrowserModule.h"
#include "tests/entry/SystemDialogFixture.h"

namespace {

using ostrel::ktl::UIDataInternal;
using platform::MakeRect;
using platform::Rect;
using test::FileSpec;
using test::Key;
using test::Text;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Outcome { kConfirm, kBackToSystem, kCancel, kThrow };

// What the managed dialog of the tests does, and what it saw.
struct Script {
  Outcome outcome = Outcome::kCancel;
  std::vector<std::string> files;  // relative to the test's files
  Rect frame = MakeRect(60, 90, 760, 590);
  int runs = 0;
  int closes = 0;
  int kind = -1;
  bool was_managed_mode = false;
  int32_t selection_count = -1;
  int16_t first_control_id = 0;
  Rect custom_rect;
  bool system_window_hidden = false;
  bool system_window_existed = false;
};
Script script;
int live_modules = 0;

class TestFileModule : public test::BrowserModule {
  SCL_CLASS(TestFileModule, test::BrowserModule);

 public:
  TestFileModule() { ++live_modules; }
  void Finalize() override {
    --live_modules;
    Inherited::Finalize();
  }

  int32_t RunDialog(SCLWindow* window, const Rect& /*frame*/, UIDataInternal* dialog) override {
    if (!dialog || !window) return 4;
    ++script.runs;
    script.kind = GetDialogKind();
    script.was_managed_mode = dialog->IsManagedFileMode();
    script.selection_count = dialog->GetSelectionCount();
    script.first_control_id = dialog->GetFirstControlID();
    SetCustomRect(MakeRect(10, 20, 210, 60));
    dialog->MakeCustomRectRequest(MakeRect(0, 0, 5, 5));  // The system dialog's alone.
    dialog->GetCustomRect(script.custom_rect);
    dialog_ = dialog;
    if (const platform::WindowRef system = dialog->GetNavDialogWindow()) {
      script.system_window_existed = true;
      platform::HideWindow(system);
      script.system_window_hidden = true;
    }
    dialog->ClearOpenInBrowserAndAlternate();
    if (script.outcome == Outcome::kThrow) throw std::runtime_error("managed failure");

    dialog->SetSavedRect(script.frame);
    dialog->OpenResults().clear();
    dialog->FileNameField() = Text();
    dialog->SetResultFromManaged(script.outcome == Outcome::kConfirm);
    dialog->SetBackToSystem(script.outcome == Outcome::kBackToSystem);
    if (script.outcome == Outcome::kConfirm) {
      for (const std::string& file : script.files) {
        dialog->OpenResults().emplace_back(test::PathTo(file).c_str());
      }
    } else if (script.outcome == Outcome::kBackToSystem) {
      CopyStateToPlatformDialog();
    }
    dialog->ShowDialogWindow();
    return script.outcome == Outcome::kCancel ? 1 : 0;
  }

  int32_t GetSelectionCount() override { return 7; }
  int32_t GetFirstSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t GetNextSelectedFile(FileSpec&, String&) override { return 2; }
  int32_t SetLocationAndSelectFile(const FileSpec&, const String&) override { return 0; }
  int32_t GetTargetFileSpec(FileSpec&) override { return -1; }
  int32_t SetLocationFromPath(const FileSpec&) override { return 0; }
  void PostRefresh() override {}
  int32_t SetFormatIndex(OSType) override { return 0; }
  OSType GetFormatIndex() override { return 0; }
  void GetFileName(String&) override {}
  void SetFileName(const String&) override {}
  void CancelDialog() override {}
  void CopyStateToPlatformDialog() override {
    dialog_->PlatformSetLocation(FileSpec(test::PathTo("Work").c_str()));
  }
  void Close() override { ++script.closes; }

 private:
  UIDataInternal* dialog_ = nullptr;
};
SCL_DEFINE_CLASS(TestFileModule);

test::Resource Descriptor(int16_t id, const std::string& name) {
  const auto module = SCLNew<SCLModule>();
  module->SetInfo({.name = name});
  SCLStream stream;
  stream.OpenNew();
  module->WriteDescriptor(stream, id);
  return {kModuleDescriptorType, id, std::string(stream.GetBytes())};
}

// A module of that name, with a hidden window as its main object, in a resource file of the tests.
template <typename Module>
void AddModule(std::vector<test::Resource>& resources, int16_t id, const std::string& name) {
  const auto window = test::MakeWindow();
  window->SetInitiallyVisible(false);
  const auto module = SCLNew<Module>();
  module->SetInfo({.name = name});
  module->SetMainObject(window.get());
  resources.push_back({kObjectDescriptionType, id, test::Describe(module.get(), {window.get()})});
  resources.push_back(Descriptor(id, name));
}

class ManagedHandOffTest : public test::SystemDialogTest {
 protected:
  ManagedHandOffTest() {
    script = {};
    // The framework's own managed dialogs make way for the scripted ones.
    const ResourceScope started(nullptr);
    framework_ = ResourceFileScope().GetFile();
    SCLModule::RemoveDescriptorsOfFile(framework_);
    std::vector<test::Resource> resources;
    AddModule<TestFileModule>(resources, 1000, "ManagedOpen");
    AddModule<SCLModule>(resources, 1001, "ManagedSave");  // of the wrong class
    const std::string path = test::MakeFile("../modules.rsrc");
    test::WriteResources(path, platform::Fork::kData, resources);
    const platform::CurResFileScope current;
    EXPECT_EQ(FSOpenResourceFile(test::RefTo(path), platform::Fork::kData,
                                 platform::kReadPermission, modules_),
              platform::kNoErr);
    SCLModule::ScanCurrentResourceFile();
  }
  ~ManagedHandOffTest() override {
    SCLModule::RemoveDescriptorsOfFile(modules_);
    platform::CloseResFile(modules_);
    EXPECT_EQ(live_modules, 0);
    const platform::CurResFileScope current;
    platform::UseResFile(framework_);
    SCLModule::ScanCurrentResourceFile();
  }

  // The stored text of a rectangle, as left, top, width and height.
  static std::string StoredPosition(const Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "99960004%04d%04d%04d%04d9996", r.left, r.top, r.Width(),
                  r.Height());
    return text;
  }

 private:
  platform::ResFileRefNum modules_ = platform::kNoResFile;
  platform::ResFileRefNum framework_ = platform::kNoResFile;
};

TEST_F(ManagedHandOffTest, ADialogCanStartInTheManagedDialogAndTakeItsResults) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& open = Make(Kind::kOpen);
  script.outcome = Outcome::kConfirm;
  script.files = {"a.txt", "Work/plan.txt"};
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_TRUE(open.ResultFromManagedDialog());
  EXPECT_THAT(Results(), ElementsAre("a.txt", "Work/plan.txt"));
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "false");

  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(script.closes, 1);
  EXPECT_EQ(script.kind, 0);
  // Nothing of the system dialog was made: the managed window is the first that the user sees.
  EXPECT_FALSE(script.system_window_existed);
  EXPECT_THAT(selectors, IsEmpty());
  // While it was up the host's requests went to it.
  EXPECT_TRUE(script.was_managed_mode);
  EXPECT_EQ(script.selection_count, 7);
  EXPECT_EQ(script.first_control_id, 1);
  EXPECT_EQ(script.custom_rect, MakeRect(10, 20, 210, 60));
  EXPECT_FALSE(open.IsManagedFileMode());
}

TEST_F(ManagedHandOffTest, TheUserCanGoBackToTheSystemDialogAndChooseThere) {
  AllowManagedDialog();
  UIDataInternal& open = Make(Kind::kOpen);
  script.outcome = Outcome::kBackToSystem;
  int16_t first = -1;
  on_event = [&](int32_t selector, NavCBRec&) {
    if (selector == kNavCBStart) first = open.GetFirstControlID();
  };
  Rect before;
  user.Does([&] { before = platform::GetWindowBounds(test::DialogWindow()); });
  // The switch button is the only custom item.
  user.Clicks([&] { return test::OnItem(static_cast<int16_t>(first + 1))(); }).Does([&] {
    EXPECT_EQ(script.runs, 1);
    ASSERT_TRUE(test::DialogWindow());
    EXPECT_TRUE(platform::IsWindowVisible(test::DialogWindow()));
    EXPECT_EQ(platform::GetWindowBounds(test::DialogWindow()), before);
    EXPECT_EQ(open.GetFileDialogModule(), nullptr);
    FileSpec folder;
    EXPECT_EQ(open.GetLocation(folder), 0);
    EXPECT_EQ(Relative(folder), "Work");
    // The keys go back to the list.
    const platform::DialogRef items = platform::GetDialogFromWindow(test::DialogWindow());
    EXPECT_NE(platform::GetKeyboardFocus(test::DialogWindow()),
              platform::GetDialogItemAsControl(items, static_cast<int16_t>(first + 1)));
  });
  user.Types(u"plan\n");
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_EQ(first, 2);
  EXPECT_FALSE(open.ResultFromManagedDialog());
  EXPECT_THAT(Results(), ElementsAre("Work/plan.txt"));
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "true");
  EXPECT_EQ(script.closes, 1);
}

TEST_F(ManagedHandOffTest, FromAManagedStartTheSystemDialogOpensWhereTheManagedOneWas) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& open = Make(Kind::kOpen);
  script.outcome = Outcome::kBackToSystem;
  user.Does([&] {
    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(script.system_window_existed);
    FileSpec folder;
    EXPECT_EQ(open.GetLocation(folder), 0);
    EXPECT_EQ(Relative(folder), "Work");
  });
  user.Types(u"plan\n");
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_FALSE(open.ResultFromManagedDialog());
  EXPECT_THAT(Results(), ElementsAre("Work/plan.txt"));
  // Its switch button is there, and the managed dialog does not come back on its own.
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(script.closes, 1);
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "true");
}

TEST_F(ManagedHandOffTest, ACancelInTheManagedDialogIsRememberedWithItsPlace) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& open = Make(Kind::kOpen);
  script.outcome = Outcome::kCancel;
  EXPECT_EQ(open.ExecuteDialog(), 1);
  EXPECT_THAT(Results(), IsEmpty());
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "false");
  EXPECT_EQ(Setting("dialog-open", "position"), StoredPosition(script.frame));

  script.outcome = Outcome::kConfirm;  // with nothing chosen
  EXPECT_EQ(open.ExecuteDialog(), -1);
}

TEST_F(ManagedHandOffTest, AMissingOrWrongModuleLeavesTheUserInTheSystemDialog) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& folder = Make(Kind::kChooseFolder);
  user.Types(u"w\n");
  EXPECT_EQ(folder.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("Work"));
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "true");

  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& save = Make(Kind::kSave);
  user.Presses(u'a', platform::kCmdKey).Types(u"new.txt\n");
  EXPECT_EQ(save.ExecuteDialog(), 0);
  FileSpec where;
  Text name;
  EXPECT_EQ(save.GetSaveResult(where, name, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(test::UTF8(name), "new.txt");
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "true");
  EXPECT_EQ(script.runs, 0);
}

TEST_F(ManagedHandOffTest, WhatTheManagedDialogThrowsEndsTheRunWithFailure) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& open = Make(Kind::kOpen);
  script.outcome = Outcome::kThrow;
  EXPECT_EQ(open.ExecuteDialog(), -1);
  EXPECT_EQ(script.closes, 1);
  EXPECT_EQ(live_modules, 0);
  EXPECT_FALSE(open.IsManagedFileMode());
  EXPECT_EQ(platform::FrontNonFloatingWindow(), nullptr);

  UIDataInternal& system_only = Make(Kind::kOpen, /*system_only=*/true);
  user.Types(u"b\n");
  EXPECT_EQ(system_only.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("b.txt"));
  EXPECT_EQ(script.runs, 1);
}

TEST_F(ManagedHandOffTest, ASystemOnlyDialogNeitherOffersTheSwitchNorChangesTheChoice) {
  AllowManagedDialog(/*start_there=*/true);
  UIDataInternal& open = Make(Kind::kOpen, /*system_only=*/true);
  int16_t first = -1;
  on_event = [&](int32_t selector, NavCBRec&) {
    if (selector == kNavCBStart) first = open.GetFirstControlID();
  };
  user.Does([&] {
    EXPECT_FALSE(platform::GetDialogItem(platform::GetDialogFromWindow(test::DialogWindow()),
                                         static_cast<int16_t>(first + 1)));
  });
  user.Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  EXPECT_EQ(script.runs, 0);
  EXPECT_EQ(Setting("ui", "showSystemDialog"), "false");
}

}  // namespace
