// The browser scene as its user meets it: a folder of many files entered, scrolled, selected with
// the mouse and the keyboard, left by the path popup, and shown in every mode.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "controls/cells/SCLFinderCountText.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLASMessage.h"
#include "gallery/BrowserSceneFixture.h"
#include "gallery/GalleryApplication.h"
#include "platform/system/Bundles.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/HelpTags.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Windows.h"
#include "support/ScriptedUser.h"

namespace {

using test::FindWindow;
using test::Key;

SCLFinderView* Browser() {
  SCLWindow* window = FindWindow(u"Browser");
  if (!window) return nullptr;
  SCLList views;
  window->GetRootView()->CollectViewsOfClass("SCLFinderView", views);
  return static_cast<SCLFinderView*>(views.GetItem(0));
}

SCLFinderObject* RowNamed(const std::u16string& name) {
  SCLFinderView* view = Browser();
  if (!view) return nullptr;
  const SCLFinderRegistry& rows = view->GetRegisteredObjects();
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    if (rows.GetItem(i)->GetName() == SCLWString(name)) return rows.GetItem(i);
  }
  return nullptr;
}

// A point on a row's name, or far right on its row, where it is shown now.
test::Place OnRow(std::u16string name, bool blank = false) {
  return [name, blank] {
    SCLFinderView* view = Browser();
    SCLFinderObject* row = RowNamed(name);
    if (!view || !row) {
      ADD_FAILURE() << "no row " << std::string(name.begin(), name.end());
      return platform::Point{};
    }
    const SCLRect rect = row->GetItemRect();
    const SCLPoint offset = view->GetContentOffset();
    const float x = blank ? view->GetSize().width - 40 : rect.x + 40;
    return SCLPointToQDPoint(view->LocalToGlobal({x, rect.y + offset.y + rect.height / 2}));
  };
}

test::Place BelowTheBrowser() {
  return [] {
    SCLFinderView* view = Browser();
    return SCLPointToQDPoint(view->LocalToGlobal({200, view->GetSize().height + 30}));
  };
}

std::u16string CountText() {
  SCLFinderView* view = Browser();
  return view && view->GetCountText() ? std::u16string(view->GetCountText()->GetText().View())
                                      : std::u16string();
}

class BrowserSceneTest : public test::BrowserSceneFixture {};

TEST_F(BrowserSceneTest, AFolderOfManyFilesScrollsSelectsAndLeadsBack) {
  user.Clicks(OnRow(u"Many files")).Presses(Key::kDown, platform::kCmdKey).Does([] {
    ASSERT_EQ(Browser()->GetRootObject()->GetName(), SCLWString(u"Many files"));
    EXPECT_EQ(CountText(), u"10000 items");
    // Sizes read as people say them: one byte, many bytes.
    SCLFinderView* view = Browser();
    const auto size_of = [view](const std::u16string& name) {
      SCLWString text;
      SCLFont* font = nullptr;
      SCLIcon* icon = nullptr;
      view->GetHandler()->GetCellData(view, RowNamed(name), 2, text, font, icon);
      return std::u16string(text.View());
    };
    EXPECT_EQ(size_of(u"File 00001.txt"), u"1 byte");
    EXPECT_EQ(size_of(u"File 00002.txt"), u"2 bytes");
  });
  // End shows the last row whole at the bottom; Page Down moves by the height shown.
  user.Presses(Key::kEnd).Does([] {
    SCLFinderView* view = Browser();
    const SCLRect last = RowNamed(u"File 10000.txt")->GetItemRect();
    const float bottom = last.y + view->GetContentOffset().y + last.height;
    EXPECT_LE(bottom, view->GetSize().height);
    EXPECT_GT(bottom, view->GetSize().height - view->GetRowHeight());
  });
  user.Presses(Key::kHome).Presses(Key::kPageDown).Does([] {
    // A page is the height of the scroll view's clip, the browser's parent.
    SCLFinderView* view = Browser();
    EXPECT_EQ(view->GetContentOffset().y, -Truncate(view->GetParent()->GetSize().height));
  });
  user.Clicks(OnRow(u"File 00022.txt"))
      .Waits(1)
      .Clicks(OnRow(u"File 00024.txt"), platform::kShiftKey);
  user.Does([] { EXPECT_EQ(CountText(), u"3 of 10000 selected"); });
  user.Waits(1).Clicks(OnRow(u"File 00023.txt"), platform::kCmdKey).Does([] {
    EXPECT_EQ(CountText(), u"2 of 10000 selected");
  });
  // A band from a row's empty part past the bottom edge scrolls on and selects what it passes.
  user.Waits(1).PressesButton(OnRow(u"File 00025.txt", true)).MovesTo(BelowTheBrowser());
  user.Waits(1).ReleasesButton().Does([] {
    SCLFinderView* view = Browser();
    EXPECT_LT(view->GetContentOffset().y, -Truncate(view->GetSize().height));
    EXPECT_TRUE(RowNamed(u"File 00025.txt")->IsSelected());
    EXPECT_GT(view->CountSelected(), 12);
  });
  user.Waits(2).Types(u"fi").Does([] {
    SCLFinderView* view = Browser();
    ASSERT_EQ(view->CountSelected(), 1);
    EXPECT_EQ(view->GetSelectedObject(0)->GetName(), SCLWString(u"File 00001.txt"));
    EXPECT_EQ(view->GetContentOffset().y + view->GetSelectedObject(0)->GetItemRect().y, 0);
  });
  // The path popup's second item is the folder above.
  user.Does([] {
    auto* popup = SCLCast<SCLPopup>(Browser()->GetPathPopup());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetItemText(0), SCLWString(u"Many files"));
    popup->SetSelectedIndex(1);
    popup->SendCommand();
    EXPECT_TRUE(RowNamed(u"Many files"));
    EXPECT_EQ(CountText(), u"6 items");
  });
  Run();
}

TEST_F(BrowserSceneTest, EveryModeShowsTheFolderAndTheGridFollowsTheWidth) {
  user.Does([] {
    SCLFinderView* view = Browser();
    for (const OSType command :
         {kCommandShowAsThumbnails, kCommandShowAsIcons, kCommandShowAsTiles, kCommandShowAsList}) {
      EXPECT_TRUE(SCLControlMsg(view, command).Send(view));
    }
    EXPECT_TRUE(view->IsListMode());
    EXPECT_TRUE(SCLControlMsg(view, kCommandShowAsIcons).Send(view));
    EXPECT_TRUE(view->IsIconMode());
  });
  int32_t wide_columns = 0;
  user.Does([&] { wide_columns = Browser()->GetPictureGrid().columns; });
  user.Does([this] { user.ResizesWindow(FindWindow(u"Browser")->GetWindowRef(), 520, 460); });
  user.Does([&] {
    SCLFinderView* view = Browser();
    EXPECT_GT(wide_columns, view->GetPictureGrid().columns);
    EXPECT_EQ(view->GetPictureGrid().columns,
              Truncate(view->GetParent()->GetSize().width / view->GetGridCellSize().width));
  });
  Run();
}

// The scene's sample tree lies in a temporary folder of the test's own.
class BrowserDragTest : public BrowserSceneTest {
 protected:
  BrowserDragTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "browser-drag-XXXXXX").string();
    if (mkdtemp(pattern.data())) temporary_ = pattern;
    const char* previous = std::getenv("TMPDIR");
    if (previous) previous_tmpdir_ = previous;
    setenv("TMPDIR", temporary_.c_str(), 1);
  }

  ~BrowserDragTest() override {
    if (previous_tmpdir_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", previous_tmpdir_.c_str(), 1);
    }
    std::error_code failure;
    std::filesystem::remove_all(temporary_, failure);
  }

  // The folder that the scene shows first.
  std::filesystem::path Samples() const {
    for (const auto& entry : std::filesystem::directory_iterator(temporary_)) {
      if (std::filesystem::exists(entry.path() / "Samples")) return entry.path() / "Samples";
    }
    ADD_FAILURE() << "no sample tree";
    return {};
  }

  // Shows a folder's rows.
  void Opens(const std::u16string& folder) {
    user.Waits(1).Clicks(OnRow(folder)).Presses(Key::kRight, platform::kCmdKey).Waits(1);
  }

  std::filesystem::path temporary_;
  std::string previous_tmpdir_;
};

test::Place OnTheDropArea() {
  return [] {
    SCLList views;
    FindWindow(u"Browser")->GetRootView()->CollectViewsOfClass("SCLDropView", views);
    auto* area = static_cast<SCLView*>(views.GetItem(0));
    if (!area) ADD_FAILURE() << "no drop area";
    return area ? SCLPointToQDPoint(area->LocalToGlobal({40, 10})) : platform::Point{};
  };
}

TEST_F(BrowserDragTest, RowsMoveOnTheDiskByDragsAndTheRefusedOnesStay) {
  namespace fs = std::filesystem;
  const std::u16string long_name =
      u"A very long name for a file that does not fit in the name column at all.txt";
  // Two files dropped on a folder move into it on the disk and show under it, selected.
  Opens(u"Pictures");
  user.Waits(1).Clicks(OnRow(u"it's ü.txt")).Waits(1).Clicks(OnRow(long_name), platform::kCmdKey);
  user.Waits(1).Drags(OnRow(u"it's ü.txt"), OnRow(u"Pictures")).Waits(1).Does([this, long_name] {
    EXPECT_TRUE(fs::exists(Samples() / "Pictures" / "it's ü.txt"));
    EXPECT_TRUE(fs::exists(Samples() / "Pictures" / fs::path(SCLWString(long_name).ToUTF8())));
    EXPECT_FALSE(fs::exists(Samples() / "it's ü.txt"));
    SCLFinderObject* moved = RowNamed(u"it's ü.txt");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetParent()->GetName(), SCLWString(u"Pictures"));
    EXPECT_TRUE(moved->IsSelected());
    EXPECT_TRUE(RowNamed(long_name)->IsSelected());
    EXPECT_EQ(Browser()->CountSelected(), 2);
  });

  // A folder dropped into its own subfolder gives the reason, and nothing moves.
  Opens(u"Documents");
  user.Waits(1).Drags(OnRow(u"Documents"), OnRow(u"Archive")).Waits(1).Does([] {
    const platform::DialogRef alert =
        platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
    EXPECT_EQ(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage),
              u"You cannot move \"Documents\" into the folder \"Archive\" because the folder is "
              u"inside the item you are moving.");
  });
  user.Presses(Key::kReturn).Does([this] {
    EXPECT_TRUE(fs::exists(Samples() / "Documents" / "Archive" / "2025"));
    EXPECT_FALSE(fs::exists(Samples() / "Documents" / "Archive" / "Documents"));
    EXPECT_EQ(RowNamed(u"Documents")->GetParent(), Browser()->GetRootObject());
  });

  // A clash of names asks first: Cancel changes nothing, OK leaves one of them.
  user.Does([this] { std::ofstream(Samples() / "Projects" / "REPORT.txt") << "Newer.\n"; });
  Opens(u"Projects");
  const auto asks = [this] {
    user.Waits(1).Drags(OnRow(u"REPORT.txt"), OnRow(u"Documents")).Waits(1).Does([] {
      const platform::DialogRef alert =
          platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
      EXPECT_EQ(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage),
                u"An item named \"Report.txt\" already exists in this location. Do you want to "
                u"replace it?");
    });
  };
  asks();
  user.Presses(Key::kEscape).Does([this] {
    EXPECT_TRUE(fs::exists(Samples() / "Projects" / "REPORT.txt"));
    EXPECT_TRUE(fs::exists(Samples() / "Documents" / "Report.txt"));
  });
  asks();
  user.Presses(Key::kReturn).Waits(1).Does([this] {
    EXPECT_FALSE(fs::exists(Samples() / "Projects" / "REPORT.txt"));
    EXPECT_TRUE(fs::exists(Samples() / "Documents" / "REPORT.txt"));
    EXPECT_FALSE(fs::exists(Samples() / "Documents" / "Report.txt"));
    int32_t reports = 0;
    SCLFinderObject* documents = RowNamed(u"Documents");
    for (int32_t i = 0; i < documents->CountChildren(); ++i) {
      if (documents->GetChild(i)->GetName().CompareIgnoringCase(u"report.txt") == 0) ++reports;
    }
    EXPECT_EQ(reports, 1);
  });

  // A drop from another program is refused.
  int32_t pictures = 0;
  user.Does([&pictures] { pictures = RowNamed(u"Pictures")->CountChildren(); });
  user.DropsFromAnotherProgram({.text = "hello"}, OnRow(u"Pictures")).Waits(1).Does([&pictures] {
    EXPECT_EQ(RowNamed(u"Pictures")->CountChildren(), pictures);
  });

  // Rows dropped on the drop area move into the folder that the browser shows.
  user.Waits(1).Clicks(OnRow(u"Dawn.png")).Waits(1).Drags(OnRow(u"Dawn.png"), OnTheDropArea());
  user.Waits(1).Does([this] {
    EXPECT_TRUE(fs::exists(Samples() / "Dawn.png"));
    EXPECT_FALSE(fs::exists(Samples() / "Pictures" / "Dawn.png"));
    EXPECT_EQ(RowNamed(u"Dawn.png")->GetParent(), Browser()->GetRootObject());
  });
  Run();
}

TEST_F(BrowserSceneTest, TheContextMenuSwitchesModesAPauseRenamesAndCutNamesShowWhole) {
  // The context menu's View submenu switches every mode, and marks the one shown.
  const std::vector<std::pair<std::u16string, SCLFinderDisplayMode>> modes = {
      {u"Icons", SCLFinderDisplayMode::kIcons},
      {u"Tiles", SCLFinderDisplayMode::kTiles},
      {u"Thumbnails", SCLFinderDisplayMode::kThumbnails},
      {u"List", SCLFinderDisplayMode::kList},
  };
  for (const auto& [item, shown] : modes) {
    user.Waits(1).RightClicks(OnRow(u"Documents")).ChoosesFromMenu({u"View", item});
    user.Does([mode = shown, name = item] {
      EXPECT_EQ(Browser()->GetDisplayMode(), mode);
      SCLList bars;
      FindWindow(u"Browser")->GetRootView()->CollectViewsOfClass("SCLRadioButtonBar", bars);
      ASSERT_EQ(bars.GetCount(), 1);
      const auto* bar = bars.GetItem<SCLRadioButtonBar>(0);
      // The mode bar shows the chosen mode, in its own order of segments.
      const int32_t selected = bar->GetSelectedIndex();
      ASSERT_GE(selected, 0);
      EXPECT_EQ(bar->GetSegments()[static_cast<size_t>(selected)].title.View(), name);
      const std::vector<std::u16string> order = {u"List", u"Thumbnails", u"Icons", u"Tiles"};
      for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(bar->GetSegments()[i].title.View(), order[i]);
    });
  }

  // A click that selects a name and a pause open nothing; a click on the one selected name and a
  // pause open its editor; a double click does not.
  user.Waits(1).Clicks(OnRow(u"Pictures")).Waits(1.5).Does([] {
    EXPECT_FALSE(Browser()->IsEditing());
  });
  user.Clicks(OnRow(u"Pictures")).Waits(1.5).Does([] {
    SCLFinderView* view = Browser();
    ASSERT_TRUE(view->IsEditing());
    EXPECT_EQ(view->GetEditingObject()->GetName(), SCLWString(u"Pictures"));
  });
  user.Presses(Key::kEscape).Waits(1).DoubleClicks(OnRow(u"Projects")).Waits(1.5).Does([] {
    EXPECT_FALSE(Browser()->IsEditing());
  });

  // In a narrow window scrolled to the right, a name that the view cuts off shows whole in a tool
  // tip.
  const std::u16string long_name =
      u"A very long name for a file that does not fit in the name column at all.txt";
  user.Presses(Key::kLeft, platform::kCmdKey).Waits(1).Presses(Key::kHome);
  user.Does([this] { user.ResizesWindow(FindWindow(u"Browser")->GetWindowRef(), 480, 460); });
  user.Waits(1).Scrolls(OnRow(u"Documents"), -3, true).Waits(1).Does([] {
    EXPECT_LT(Browser()->GetContentOffset().x, 0);
  });
  user.MovesTo(OnRow(long_name)).Waits(2).Does([long_name] {
    EXPECT_EQ(platform::HMGetDisplayedText(), long_name);
  });
  Run();
}

}  // namespace
