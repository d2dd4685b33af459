// The framework's windows that the demo shows, in the demo's German.
#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "client/strings/UIStrings.h"
#include "controls/cells/SCLButton.h"
#include "entry/DemosGerman.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLControl.h"
#include "support/framework/FrameworkTest.h"

namespace {

struct Window {
  const char* module;
  // Texts that read the same in German.
  std::set<std::u16string> same;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.module; }

const Window kWindows[] = {
    {"LoginDialog", {}},
    {"VersionsDlg", {}},
    {"AlternatesDlg", {}},
    {"SaveVersion", {}},
    {"BatchSaveVersion", {}},
    {"FileCollision", {}},
    {"ProjectEdit", {u"OK", u"Workspace:"}},
};

struct Control {
  std::u16string text;
  SCLRect frame;
  bool is_button;
  const SCLView* parent;
};

// Every control of the module's window with a text, in the order of its views, with the window at
// the size of its layout or made as small as it may be.
std::vector<Control> LoadControls(const char* module_name, bool at_smallest = false) {
  const ResourceScope resources(nullptr);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(module_name);
  std::vector<Control> controls;
  if (!module || module->GetWindows().empty()) {
    ADD_FAILURE() << "cannot load " << module_name;
    return controls;
  }
  SCLWindow& window = *module->GetWindows().front();
  if (at_smallest) window.SetSize(window.GetSizeLimits().minimum);
  SCLList all;
  window.GetRootView()->CollectViewsOfClass("SCLView", all);
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    auto* control = SCLCast<SCLControl>(static_cast<SCLObject*>(all.GetItem(i)));
    if (!control || control->GetText().IsEmpty()) continue;
    const auto* button = SCLCast<SCLButton>(control);
    controls.push_back({std::u16string(control->GetText().View()), control->GetFrame(),
                        button && button->IsShown(), control->GetParent()});
  }
  return controls;
}

void ExpectNoButtonCoversAnother(const std::vector<Control>& controls) {
  for (const Control& button : controls) {
    for (const Control& other : controls) {
      SCLRect overlap;
      if (&button == &other || !button.is_button || !other.is_button ||
          button.parent != other.parent) {
        continue;
      }
      EXPECT_FALSE(SCLSectRect(button.frame, other.frame, overlap))
          << SCLWString(button.text).ToUTF8() << " and " << SCLWString(other.text).ToUTF8();
    }
  }
}

float WindowWidth(const char* module_name) {
  const ResourceScope resources(nullptr);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(module_name);
  if (!module || module->GetWindows().empty()) return 0;
  return module->GetWindows().front()->GetFrame().width;
}

class DemoGermanWindowsTest : public test::FrameworkTest,
                              public testing::WithParamInterface<Window> {};

// Each text is translated, and no button grows over its neighbour to make room for its German.
TEST_P(DemoGermanWindowsTest, EveryTextIsGermanAndNoButtonCoversAnother) {
  const Window& window = GetParam();
  const std::vector<Control> english = LoadControls(window.module);
  test::SpeakTheDemosGerman(core);
  const std::vector<Control> german = LoadControls(window.module);
  ASSERT_EQ(german.size(), english.size());
  for (size_t i = 0; i < english.size(); ++i) {
    if (window.same.contains(english[i].text)) continue;
    EXPECT_NE(german[i].text, english[i].text) << SCLWString(english[i].text).ToUTF8();
  }
  ExpectNoButtonCoversAnother(german);
}

TEST_P(DemoGermanWindowsTest, NoButtonCoversAnotherInTheSmallestWindow) {
  test::SpeakTheDemosGerman(core);
  ExpectNoButtonCoversAnother(LoadControls(GetParam().module, /*at_smallest=*/true));
}

// The buttons of a row make room among themselves, so that the window keeps its margins.
TEST_P(DemoGermanWindowsTest, TheWindowIsAsWideAsInEnglish) {
  const float english = WindowWidth(GetParam().module);
  test::SpeakTheDemosGerman(core);
  EXPECT_EQ(WindowWidth(GetParam().module), english);
}

INSTANTIATE_TEST_SUITE_P(, DemoGermanWindowsTest, testing::ValuesIn(kWindows),
                         testing::PrintToStringParamName());

using DemoGermanTextsTest = test::FrameworkTest;

// The places bar's own rows, their help tags and its context menu, and the items of the managed
// dialogs' tools menu that are named by what they do on the page shown.
TEST_F(DemoGermanTextsTest, ThePlacesBarAndTheToolsMenuSpeakGerman) {
  const LocalizedString* const texts[] = {
      &ui_strings::kMenuProjectSearch,
      &ui_strings::kMenuFilesInUse,
      &ui_strings::kMenuProjectTrash,
      &ui_strings::kMenuRemoveFavorite,
      &ui_strings::kNodeTooltipProjectSearch,
      &ui_strings::kNodeTooltipProjectTrash,
      &ui_strings::kNodeTooltipProjectFilesInUse,
      &ui_strings::kMenuDelete,
      &ui_strings::kMenuExpunge,
      &ui_strings::kMenuShareProject,
      &ui_strings::kContextMenuItemUnshareProject,
  };
  std::vector<std::u16string> english;
  for (const LocalizedString* text : texts) english.push_back(text->GetText());
  test::SpeakTheDemosGerman(core);
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_NE(texts[i]->GetText(), english[i]) << SCLWString(english[i]).ToUTF8();
  }
}

}  // namespace
