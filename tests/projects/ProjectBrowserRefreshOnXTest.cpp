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

namespace {

using namespace ostrel::q;
using test::XDesktop;
using testing::ElementsAre;

constexpr const char* kStudio = "http://studio.example:3703/";
constexpr int16_t kItalic = 2;

std::string NameOf(SCLFinderObject* row) {
  const QNode node = CUIProjectBrowserHandler::GetItemNode(row);
  return node ? test::PropertyOf(node, 13) : "(none)";
}

std::vector<std::string> Names(SCLFinderObject* parent) {
  std::vector<std::string> names;
  for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
    names.push_back(NameOf(SCLCast<SCLFinderObject>(parent->GetChild(i))));
  }
  return names;
}

SCLFinderObject* Named(SCLFinderObject* parent, const std::string& name) {
  for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i));
    if (NameOf(row) == name) return row;
  }
  return nullptr;
}

class ProjectBrowserRefreshOnXTest : public testing::Test {
 protected:
  ProjectBrowserRefreshOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann"), 1);
    resources = std::make_unique<ResourceScope>(nullptr);
    dialog = std::make_unique<test::BrowserWindow>(0);
    const std::string window = desktop.FindWindow("^Browser$");
    EXPECT_TRUE(Until([&] { return desktop.Do("getwindowfocus") == window + "\n"; }));
  }
  ~ProjectBrowserRefreshOnXTest() override {
    dialog = nullptr;
    resources = nullptr;
    TYUI_Terminate();
  }

  // Runs the event loop, and what the dialog's idle pass does with the core's news, until the
  // condition holds. False after some seconds.
  bool Until(const std::function<bool()>& condition) {
    return test::LoopUntil(condition, [this] {
      GlobalSession().Pump(QFlags::New());
      while (dialog && dialog->RefreshAffected()) {
      }
    });
  }

  // Has xdotool do it while the dialog takes the input.
  void Input(const std::string& arguments) {
    const auto typist = XDesktop::Begin(arguments);
    EXPECT_TRUE(Until([&] { return typist->GetStatus().has_value(); })) << arguments;
  }

  // The middle of the row's name, on the screen.
  std::string At(const std::string& name) {
    SCLFinderObject* row = Named(dialog->root(), name);
    SCLRect rect;
    EXPECT_TRUE(row && row->GetGlobalNameRect(rect)) << name;
    return std::to_string(static_cast<int>(rect.x + rect.width / 2)) + " " +
           std::to_string(static_cast<int>(rect.y + rect.height / 2));
  }

  void DoubleClick(const std::string& name) {
    Input("mousemove " + At(name) + " click --repeat 2 --delay 80 1");
    EXPECT_TRUE(Until([&] { return NameOf(dialog->root()) == name; })) << name;
  }

  bool IsItalic(const std::string& name) {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    SCLFinderObject* row = Named(dialog->root(), name);
    return row && dialog->browser().GetCellData(&dialog->view(), row, 0, text, font, icon) &&
           font && (font->GetStyle() & kItalic) != 0;
  }

  // The mouse leaves the rows first, so that no help tag covers them.
  void Picture(const std::string& name) {
    Input("mousemove 1000 700 sleep 0.3");
    std::string path = TESSARY_BROWSER_PICTURES;
    path.append("/browser-").append(name).append(".png");
    test::SaveScreen(desktop, path);
  }

  test::ApplicationDesktop desktop{XDesktop::WindowManager::kNone};
  test::StandInCore core;
  std::unique_ptr<ResourceScope> resources;
  std::unique_ptr<test::BrowserWindow> dialog;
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
    kept.emplace_back(Named(spring, name));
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
    SCLFinderObject* blossom = Named(spring, "Blossom.jpg");
    return Names(dialog->root()) == after && blossom && blossom->IsDimmed();
  })) << testing::PrintToString(Names(dialog->root()));
  EXPECT_EQ(dialog->root(), spring);
  for (const SCLWeakRef<SCLFinderObject>& row : kept) EXPECT_TRUE(row);
  EXPECT_EQ(kept[1].get(), Named(spring, "Field.jpg"));
  ASSERT_EQ(dialog->view().CountSelected(), 1);
  EXPECT_EQ(dialog->view().GetSelectedObject(0), kept[3].get());
  Picture("refreshed");
}

}  // namespace
