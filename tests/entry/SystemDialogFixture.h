// A host that runs file dialogs in the toolbox's system dialog, with a user at the headless
// display.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "entry/UIDataInternal.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/widgets/DialogResources.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQSettings.h"
#include "support/TestFiles.h"
#include "support/framework/FrameworkTest.h"
#include "tessaryui/standins.h"

namespace test {

using ostrel::ktl::UIDataInternal;
using FileSpec = UIDataInternal::FileSpec;
using Text = UIDataInternal::String;

inline std::string UTF8(const Text& text) { return text.ConvertToUTF8(); }

// The host's own resource file, current while it lives.
class HostResources {
 public:
  explicit HostResources(const std::vector<std::pair<int16_t, platform::DialogItemList>>& lists) {
    const std::string path = MakeFile("../host.rsrc");
    EXPECT_EQ(FSCreateResourceFork(RefTo(path), platform::Fork::kData), platform::kNoErr);
    EXPECT_EQ(FSOpenResourceFile(RefTo(path), platform::Fork::kData, platform::kReadWritePermission,
                                 file_),
              platform::kNoErr);
    for (const auto& [id, items] : lists) {
      const std::vector<uint8_t> bytes = platform::EncodeItemList(items);
      platform::AddResource(platform::PtrToHand(bytes.data(), bytes.size()),
                            platform::kItemListResourceType, id, "");
    }
  }
  ~HostResources() { platform::CloseResFile(file_); }
  HostResources(const HostResources&) = delete;
  HostResources& operator=(const HostResources&) = delete;

 private:
  platform::ResFileRefNum file_ = platform::kNoResFile;
};

class SystemDialogTest : public FrameworkTest {
 protected:
  using Kind = UIDataInternal::Kind;

  SystemDialogTest() {
    std::filesystem::remove_all(PathTo());
    MakeFile("a.txt", "1");
    MakeFile("b.txt", "12");
    MakeFile("it's \u00FC.txt", "123");
    MakeFile("Work/plan.txt");
  }
  ~SystemDialogTest() override { UIDataInternal::Destroy(dialog); }

  // The core allows the managed dialog, so that the system dialog offers the switch.
  void AllowManagedDialog(bool start_there = false) {
    StandInEnableVersioning(core.session(), 1);
    CUIQUtilities::SetUISetting(ostrel::q::QString::NewString("showSystemDialog"),
                                ostrel::q::QString::NewString(start_there ? "false" : "true"));
  }

  // A dialog of the kind that opens at the test's files and tells `on_event` of every callback.
  UIDataInternal& Make(Kind kind, bool system_only = false, bool allow_multiple = true) {
    UIDataInternal::Destroy(std::exchange(dialog, nullptr));
    EXPECT_EQ(UIDataInternal::Create(&dialog, system_only), 0);
    if (kind == Kind::kSave) {
      dialog->CreateSaveDialog(Text(u"Untitled.txt"), nullptr);
    } else if (kind == Kind::kChooseFolder) {
      dialog->CreateOpenFolderDialog(allow_multiple);
    } else {
      dialog->CreateOpenDialog(allow_multiple);
    }
    dialog->SetLocation(FileSpec(PathTo().c_str()));
    dialog->SetEventFilter(&OnEvent, this);
    selectors.clear();
    return *dialog;
  }

  // The open results, relative to the test's files.
  std::vector<std::string> Results() {
    std::vector<std::string> paths;
    FileSpec folder;
    Text name;
    while (dialog->GetNextOpenResult(folder, name) == 0) {
      const std::filesystem::path path = std::filesystem::path(UTF8(folder)) / UTF8(name);
      paths.push_back(path.lexically_relative(PathTo()));
    }
    return paths;
  }

  std::string Relative(const FileSpec& spec) {
    return std::filesystem::path(UTF8(spec)).lexically_relative(PathTo());
  }

  static void OnEvent(int32_t selector, NavCBRec* record, void* self) {
    auto& test = *static_cast<SystemDialogTest*>(self);
    test.selectors.push_back(selector);
    if (test.on_event) test.on_event(selector, *record);
  }

  // The stored text of a setting.
  static std::string Setting(const char* group, const char* key) {
    ostrel::q::QString value = ostrel::q::QString::New();
    ostrel::q::GlobalSession().GetSettingsValue(ostrel::q::QString::NewString(group),
                                                ostrel::q::QString::NewString(key), value,
                                                ostrel::q::QString::NewString("(none)"));
    return value.GetString();
  }

  UIDataInternal* dialog = nullptr;
  std::vector<int32_t> selectors;
  std::function<void(int32_t, NavCBRec&)> on_event;
};

// The window of the system dialog that is up.
inline platform::WindowRef DialogWindow() { return platform::FrontNonFloatingWindow(); }

// The middle of an item of the dialog in front, counted as the host counts its items.
inline Place OnItem(int16_t item) {
  return [item] {
    const platform::WindowRef window = DialogWindow();
    const auto found = platform::GetDialogItem(platform::GetDialogFromWindow(window), item);
    return platform::WindowToGlobal(window, found ? found->box.Center() : platform::Point{});
  };
}

}  // namespace test
