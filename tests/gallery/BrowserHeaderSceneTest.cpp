// The browser scene's column headers as its user meets them: the bar grows with the window, and
// a name is edited in place and renamed on the disk.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/system/SCLASMessage.h"
#include "gallery/BrowserSceneFixture.h"
#include "gallery/GalleryApplication.h"
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Bundles.h"
#include "platform/windows/Keys.h"
#include "support/ScriptedUser.h"

namespace {

using test::FindWindow;
using test::Key;

// Gives the first view of a class in the browser window, or null without the window. The cast is
// unchecked, so View must be the class named or one of its bases, as when the scroll view is asked
// for as a plain SCLView.
template <typename View>
View* FindView(const char* class_name) {
  SCLWindow* window = FindWindow(u"Browser");
  if (!window) return nullptr;
  SCLList views;
  window->GetRootView()->CollectViewsOfClass(class_name, views);
  return static_cast<View*>(views.GetItem(0));
}

class BrowserHeaderSceneTest : public test::BrowserSceneFixture {};

TEST_F(BrowserHeaderSceneTest, TheHeaderGrowsWithTheWindowAndKeepsItsColumns) {
  // The sizes stand outside the steps, which share them by reference: one step notes them and a
  // later one compares. They have to live until Run returns.
  SCLSize bar_before;
  SCLSize view_before;
  user.Does([&] {
    bar_before = FindView<SCLTitleBar>("SCLTitleBar")->GetSize();
    view_before = FindView<SCLFinderView>("SCLFinderView")->GetParent()->GetSize();
  });
  // The growth expected below, 200 across and 100 down, is measured from the scene's first window
  // size. It fits a window that opens at 700 by 460, so a change to that size changes these
  // numbers too.
  user.Does([this] { user.ResizesWindow(FindWindow(u"Browser")->GetWindowRef(), 900, 560); });
  user.Does([&] {
    auto* bar = FindView<SCLTitleBar>("SCLTitleBar");
    EXPECT_EQ(bar->GetSize().width, bar_before.width + 200);
    EXPECT_EQ(bar->GetSize().height, bar_before.height);
    // The corner stays 16 from the bar's right end, so it has to move along as the bar grows.
    EXPECT_EQ(bar->GetCornerRect().x, bar->GetSize().width - 16);
    EXPECT_EQ(bar->TitleWithID(0, false)->GetWidth(), 320) << "the columns keep their widths";
    const SCLSize clip = FindView<SCLFinderView>("SCLFinderView")->GetParent()->GetSize();
    EXPECT_EQ(clip.width, view_before.width + 200);
    EXPECT_EQ(clip.height, view_before.height + 100);
  });
  Run();
}

TEST_F(BrowserHeaderSceneTest, TheDropAreaSaysWhatItDoesBesideTheCountAndEndsWithTheList) {
  user.Does([] {
    auto* box = FindView<SCLBoxView>("SCLBoxView");
    // ASSERT_NE returns from this step's lambda only, which is enough to keep the null pointer
    // from being used in the lines after it.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTitle(), u"Drop items here to move them into this folder");
    const SCLFont* font = box->GetFont();
    ASSERT_NE(font, nullptr);
    // The title is measured in the box's own font, and 16 of the width is set aside for the frame.
    EXPECT_LT(font->GetThemeTextWidth(box->GetTitle().View()), box->GetSize().width - 16)
        << "the words fit inside the frame";
    auto* count = FindView<SCLFinderCountText>("SCLFinderCountText");
    ASSERT_NE(count, nullptr);
    // The count may touch the box but not run under it. The two frames are compared directly,
    // which takes them to share one parent's coordinates.
    EXPECT_LE(count->GetFrame().Right(), box->GetFrame().x);
    // The drawn frame, half a title's height inside the box's own, ends where the list does.
    const auto* list = FindView<SCLView>("SCLFinderScrollView");
    ASSERT_NE(list, nullptr);
    // With a title 16 high and a box that ends at 500, the drawn frame ends at 492, and so must
    // the list.
    EXPECT_EQ(box->GetFrame().Right() - box->GetTitleHeight() / 2, list->GetFrame().Right());
  });
  Run();
}

}  // namespace
