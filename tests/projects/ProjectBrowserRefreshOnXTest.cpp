// The project browser on a real desktop, as a user who is not yet logged in goes down into the
// studio's projects, and as another user changes a folder that the dialog shows. Pictures of what
// it shows go into the build folder, to be looked at.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "entry/ResourceScope.h"
#include "graphics/draw/SCLFont.h"
#include "platform/windows/Events.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"
#include "tests/projects/ProjectBrowserOnXFixture.h"

namespace {

using namespace ostrel::q;
using test::XDesktop;
using testing::ElementsAre;

constexpr int16_t kItalic = 2;

class ProjectBrowserRefreshOnXTest : public test::ProjectBrowserOnX {
 protected:
  ProjectBrowserRefreshOnXTest() : ProjectBrowserOnX(Ann::kNotLoggedIn) {
    OpenDialog([this] { TakeNews(); });
  }

  // What the dialog's idle pass does with the core's news.
  void TakeNews() {
    GlobalSession().Pump(QFlags::New());
    while (dialog && dialog->RefreshAffected()) {
    }
  }

  // Runs the event loop, and takes the core's news, until the condition holds. False after some
  // seconds.
  bool Until(const std::function<bool()>& condition) {
    return test::LoopUntil(condition, [this] { TakeNews(); });
  }

  // Has xdotool do it while the dialog takes the input.
  void Input(const std::string& arguments) {
    const auto typist = XDesktop::Begin(arguments);
    EXPECT_TRUE(Until([&] { return typist->GetStatus().has_value(); })) << arguments;
  }

  // The middle of the row's name, on the screen.
  std::string At(const std::string& name) {
    SCLFinderObject* row = ChildNamed(dialog->root(), name);
    SCLRect rect;
    EXPECT_TRUE(row && row->GetGlobalNameRect(rect)) << name;
    return Point({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }

  void DoubleClick(const std::string& name) {
    Input("mousemove " + At(name) + " click --repeat 2 --delay 80 1");
    EXPECT_TRUE(Until([&] { return NameOf(dialog->root()) == name; })) << name;
  }

  bool IsItalic(const std::string& name) {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    SCLFinderObject* row = ChildNamed(dialog->root(), name);
    return row && dialog->browser().GetCellData(&dialog->view(), row, 0, text, font, icon) &&
           font && (font->GetStyle() & kItalic) != 0;
  }

  // The mouse leaves the rows first, so that no help tag covers them.
  void Picture(const std::string& name) {
    Input("mousemove 1000 700 sleep 0.3");
    SavePicture("browser-" + name);
  }
};

TEST_F(ProjectBrowserRefreshOnXTest, TheStudioAsksForALoginAndShowsOfflineProjectsInItalics) {
  dialog->browser().BrowseSession();
  Input("sleep 0.3");
  // The login dialog comes up inside the double click; the password is typed into it.
  test::ChildProcess typist({"sh", "-c",
                             "xdotool mousemove " + At("Design Studio") +
                                 " click --repeat 2 --delay 80 1 && sleep 1.5 && "
                                 "xdotool type --delay 40 secret && xdotool key Return"});
  EXPECT_TRUE(Until([&] { return typist.GetStatus().has_value(); }));
  EXPECT_TRUE(Until([&] { return NameOf(dialog->root()) == "Design Studio"; }));
  EXPECT_TRUE(Until([&] { return Names(dialog->root()).size() == 2; }));
  EXPECT_THAT(Names(dialog->root()), ElementsAre("Brand", "Catalogue"));
  EXPECT_FALSE(IsItalic("Catalogue"));

  ASSERT_EQ(StandInPlayScript(core.session(), "at 0 offline \"Design Studio\"\n"), 1);
  EXPECT_TRUE(Until([&] { return IsItalic("Catalogue") && IsItalic("Brand"); }));
  Picture("offline");
  ASSERT_EQ(StandInPlayScript(core.session(), "at 0 online \"Design Studio\"\n"), 1);
  EXPECT_TRUE(Until([&] { return !IsItalic("Catalogue"); }));
  DoubleClick("Catalogue");
  DoubleClick("Spring");
  EXPECT_THAT(Names(dialog->root()),
              ElementsAre("Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg", "Orchard.jpg"));
}

TEST_F(ProjectBrowserRefreshOnXTest, AnotherUsersChangesAppearAndTheSelectionStays) {
  EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  dialog->browser().BrowseSession();
  Input("sleep 0.3");
  DoubleClick("Design Studio");
  DoubleClick("Catalogue");
  DoubleClick("Spring");
  SCLFinderObject* spring = dialog->root();
  std::vector<SCLWeakRef<SCLFinderObject>> kept;
  for (const char* name : {"Lake.jpg", "Meadow.jpg", "Morning.jpg", "Orchard.jpg"}) {
    kept.emplace_back(ChildNamed(spring, name));
  }
  Input("mousemove " + At("Orchard.jpg") + " click 1");
  ASSERT_EQ(dialog->view().CountSelected(), 1);

  ASSERT_EQ(StandInPlayScript(core.session(),
                              "at 0.5 add \"Design Studio/Catalogue/Spring/Pond.jpg\"\n"
                              "at 1 rename \"Design Studio/Catalogue/Spring/Meadow.jpg\" "
                              "Field.jpg\n"
                              "at 1.5 delete \"Design Studio/Catalogue/Spring/Blossom.jpg\"\n"),
            3);
  // A deleted file stays in the listing, drawn as deleted, until the folder is listed again.
  const std::vector<std::string> after = {"Blossom.jpg", "Field.jpg",   "Lake.jpg",
                                          "Morning.jpg", "Orchard.jpg", "Pond.jpg"};
  EXPECT_TRUE(Until([&] {
    SCLFinderObject* blossom = ChildNamed(spring, "Blossom.jpg");
    return Names(dialog->root()) == after && blossom && blossom->IsDimmed();
  })) << testing::PrintToString(Names(dialog->root()));
  EXPECT_EQ(dialog->root(), spring);
  for (const SCLWeakRef<SCLFinderObject>& row : kept) EXPECT_TRUE(row);
  EXPECT_EQ(kept[1].get(), ChildNamed(spring, "Field.jpg"));
  ASSERT_EQ(dialog->view().CountSelected(), 1);
  EXPECT_EQ(dialog->view().GetSelectedObject(0), kept[3].get());
  Picture("refreshed");
}

}  // namespace
