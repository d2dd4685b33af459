// The browser scene as its user meets it: a folder of many files entered, scrolled, selected with
// the mouse and the keyboard, left by the path popup, and shown in every mode.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "controls/cells/SCLFinderCountText.h"
#include "controls/cells/SCLPopup.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLASMessage.h"
#include "gallery/GalleryApplication.h"
#include "platform/system/Bundles.h"
#include "platform/windows/Keys.h"
#include "support/ScriptedUser.h"

namespace {

using test::Key;

SCLWindow* FindWindow(std::u16string_view title) {
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    if (window->GetTitle() == title) return window;
  }
  return nullptr;
}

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

class BrowserSceneTest : public testing::Test {
 protected:
  ~BrowserSceneTest() override {
    platform::SetMainBundle(nullptr);
    SCLASMessage::RemoveObjectAccessor();
    SCLApplication::SetStandalone(false);
    std::filesystem::current_path(directory_);
  }

  void Run() {
    user.Does([this] { user.ClosesWindow(FindWindow(u"Browser")->GetWindowRef()); });
    user.Does([this] { user.ClosesWindow(FindWindow(u"Gallery")->GetWindowRef()); });
    EXPECT_EQ(GalleryApplication::Main("browser"), 0);
  }

  test::ScriptedUser user;

 private:
  const std::filesystem::path directory_ = std::filesystem::current_path();
};

TEST_F(BrowserSceneTest, AFolderOfManyFilesScrollsSelectsAndLeadsBack) {
  user.Clicks(OnRow(u"Many files")).Presses(Key::kDown, platform::kCmdKey).Does([] {
    ASSERT_EQ(Browser()->GetRootObject()->GetName(), SCLWString(u"Many files"));
    EXPECT_EQ(CountText(), u"10000 items");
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

}  // namespace
