// The project browser on a real desktop, worked with the mouse and the keyboard: the view modes
// with their pictures, the keys that move about and make a folder, an alias folder, a help tag,
// and the columns and divider that a new dialog shows as the user left them. Each mode is also
// saved as a picture in the build folder, to be looked at.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLSplitView.h"
#include "platform/windows/Events.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"
#include "tests/projects/ProjectBrowserOnXFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;
using test::XDesktop;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The bytes of one version of the row's file, as the core previews it.
std::string VersionBytes(SCLFinderObject* row, int32_t number) {
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(row);
  const QAsset asset = data ? data->GetAsset() : QAsset();
  const QProject project = CoreObjectCast<QNode>(asset).GetProject();
  QTypedContainer<QVersion> versions;
  if (!project ||
      !project.ExploreVersions(CoreObjectCast<QFile>(asset), QFlags::New(), versions).IsSuccess()) {
    return {};
  }
  for (const QVersion& version : versions) {
    if (version.GetVersion() != number) continue;
    QString path = QString::New();
    if (!project.PreviewVersion2(version, path, QFlags::New()).IsSuccess()) return {};
    return ReadFile(path.GetString());
  }
  return {};
}

class ProjectBrowserOnXTest : public test::ProjectBrowserOnX {
 protected:
  ProjectBrowserOnXTest() : ProjectBrowserOnX(Ann::kLoggedIn) { OpenDialog(); }

  static bool Until(const std::function<bool()>& condition) { return test::LoopUntil(condition); }

  // Has xdotool do it while the dialog takes the input.
  static void Input(const std::string& arguments) { test::LoopWhileTyping(arguments); }

  SCLFinderView& view() { return dialog->view(); }
  std::string RootName() { return NameOf(dialog->root()); }

  // The middle of the row's name, on the screen.
  std::string At(SCLFinderObject* row) {
    SCLRect rect;
    EXPECT_TRUE(row && row->GetGlobalNameRect(rect)) << NameOf(row);
    return Point({rect.x + rect.width / 2, rect.y + rect.height / 2});
  }

  void DoubleClick(const std::string& name) {
    SCLFinderObject* row = ChildNamed(dialog->root(), name);
    ASSERT_NE(row, nullptr) << name;
    Input("mousemove " + At(row) + " click --repeat 2 --delay 80 1");
    EXPECT_TRUE(Until([&] { return RootName() == name; })) << name;
  }

  void Key(const std::string& keys) { Input("key " + keys); }

  // What the screen shows, into the build folder.
  void Picture(const std::string& name) {
    Input("sleep 0.5");
    Input("sleep 0.3");
    SavePicture("browser-" + name);
  }
};

TEST_F(ProjectBrowserOnXTest, TheModesMovingAboutAndANewFolderByTheKeyboard) {
  dialog->browser().BrowseSession();
  DoubleClick("Design Studio");
  DoubleClick("Catalogue");
  DoubleClick("Spring");
  Picture("list");

  for (const auto& [key, mode, name] : {std::tuple{"ctrl+2", 2, "icons"},
                                        {"ctrl+3", 1, "thumbnails"},
                                        {"ctrl+4", 3, "tiles"},
                                        {"ctrl+1", 0, "list-again"}}) {
    Key(key);
    const int wanted = mode;
    EXPECT_TRUE(Until([&] { return dialog->module.GetViewMode() == wanted; })) << name;
    EXPECT_EQ(static_cast<int>(view().GetDisplayMode()), mode);
    if (mode != 0) Picture(name);
  }

  Key("ctrl+Left");
  EXPECT_TRUE(Until([&] { return RootName() == "Catalogue"; }));
  Key("ctrl+Right");
  EXPECT_TRUE(Until([&] { return RootName() == "Spring"; }));
  Key("ctrl+Up");
  EXPECT_TRUE(Until([&] { return RootName() == "Catalogue"; }));
  // Keys typed while the test asks the desktop something reach the dialog as well.
  desktop.Do("key ctrl+a");
  EXPECT_TRUE(Until([&] { return view().CountSelected() == dialog->root()->CountChildren(); }));
  view().DeselectAll(false, true);

  // Beside an "untitled folder", the new one is the second, in renaming until Return.
  const QNode project = CUIProjectBrowserHandler::GetItemNode(dialog->root());
  QFolder existing;
  ASSERT_TRUE(project.GetProject()
                  .CreateFolder(CoreObjectCast<QFolder>(project.PreflightTargetNode()),
                                test::Text("untitled folder"), existing, QFlags::New1(0))
                  .IsSuccess());
  // The picture is taken while the new folder's name is being typed.
  const std::string picture = PicturePath("browser-new-folder");
  standins::StartCallLog();
  test::ChildProcess typist(
      {"sh", "-c",
       "xdotool key ctrl+n && sleep 1 && xdotool type --delay 40 Sketches && sleep 0.3 && "
       "(xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" +
           picture +
           "'; "
           "xdotool key Return)"});
  EXPECT_TRUE(Until([&] { return typist.GetStatus().has_value(); }));
  int creations = 0;
  int renames = 0;
  for (const std::string& call : standins::TakeCallLog()) {
    creations += call.ends_with(".CreateFolder") ? 1 : 0;
    renames += call.ends_with(".RenameAsset") ? 1 : 0;
  }
  // "untitled folder" was taken, "untitled folder 2" was made and renamed.
  EXPECT_EQ(creations, 2);
  EXPECT_EQ(renames, 1);
  EXPECT_TRUE(Until([&] {
    const std::vector<std::string> names = test::NamesOf(test::List(project, {1}));
    return std::find(names.begin(), names.end(), "Sketches") != names.end();
  }));
  EXPECT_NE(ChildNamed(dialog->root(), "Sketches"), nullptr);
  EXPECT_EQ(ChildNamed(dialog->root(), "untitled folder 2"), nullptr);
}

TEST_F(ProjectBrowserOnXTest, AnAliasFolderOpensItsTargetAndARowShowsItsHelpTag) {
  const fs::path home = test::TemporaryHome() / "Aliases";
  fs::create_directories(home / "Target" / "Inside");
  fs::create_symlink(home / "Target", home / "Shortcut");
  const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + home.string() + "/").c_str());
  QTypedContainer<QURL> path;
  ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
  ASSERT_TRUE(dialog->browser().GoToPathURLs(path, true, false));
  Input("sleep 0.3");
  SCLFinderObject* shortcut = ChildNamed(dialog->root(), "Shortcut");
  ASSERT_NE(shortcut, nullptr);
  Input("mousemove " + At(shortcut) + " click --repeat 2 --delay 80 1");
  EXPECT_TRUE(Until([&] { return ChildNamed(dialog->root(), "Inside") != nullptr; }));
  EXPECT_EQ(dialog->root(), shortcut);

  // The mouse rests on a row of the studio.
  dialog->browser().BrowseSession();
  Input("sleep 0.3");
  SCLFinderObject* studio = ChildNamed(dialog->root(), "Design Studio");
  Input("mousemove " + At(studio));
  EXPECT_TRUE(Until([&] { return dialog->browser().GetToolTip() != nullptr; }));
  Picture("help-tag");
}

TEST_F(ProjectBrowserOnXTest, ColumnsModeAndDividerComeBackInANewDialog) {
  dialog->browser().BrowseSession();
  SCLTitleBar& bar = *dialog->header;
  const auto edge = [&](int32_t id) {
    const SCLRect frame = bar.TitleWithID(id, false)->GetFrame();
    return bar.LocalToGlobal({frame.x + frame.width - 1, frame.y + frame.height / 2});
  };
  const auto middle = [&](int32_t id) {
    const SCLRect frame = bar.TitleWithID(id, false)->GetFrame();
    return bar.LocalToGlobal({frame.x + frame.width / 2, frame.y + frame.height / 2});
  };
  // Widen Name by dragging its right edge and sort by Version; Comment goes to the front and Size
  // is hidden.
  const int32_t name_width = bar.TitleWithID(0, false)->GetWidth();
  const SCLPoint from = edge(0);
  Input("mousemove " + Point(from) + " mousedown 1 mousemove " + Point({from.x + 40, from.y}) +
        " mouseup 1");
  EXPECT_TRUE(Until([&] { return bar.TitleWithID(0, false)->GetWidth() > name_width; }));
  Input("mousemove " + Point(middle(3)) + " click 1");
  EXPECT_TRUE(Until([&] { return bar.TitleWithID(3, false)->IsSortColumn(); }));
  // Moving a title is a drag of the desktop's, which xdotool does not make: the bar is told so.
  bar.MoveTitle(bar.TitleWithID(4, false), 0);
  bar.ToggleTitleHidden(2, true);  // Size
  Key("ctrl+2");
  EXPECT_TRUE(Until([&] { return dialog->module.GetViewMode() == 2; }));
  const SCLRect divider = dialog->split->GetDividerRect();
  const SCLPoint grip =
      dialog->split->LocalToGlobal({divider.x + divider.width / 2, divider.y + divider.height / 2});
  const float percent = dialog->split->GetDividerPercent();
  Input("mousemove " + Point(grip) + " mousedown 1 mousemove " + Point({grip.x - 80, grip.y}) +
        " mouseup 1");
  EXPECT_TRUE(Until([&] { return dialog->split->GetDividerPercent() < percent - 5; }));

  std::vector<std::string> before;
  for (int32_t i = 0; i < 8; ++i) {
    const SCLTitle* title = bar.TitleAtIndex(i, true);
    before.push_back(std::to_string(title->GetColumnID()) + "/" +
                     std::to_string(title->GetWidth()) + (title->IsHidden() ? "h" : "") +
                     (title->IsSortColumn() ? "s" : ""));
  }
  const float divided = dialog->split->GetDividerPercent();
  dialog->browser().SaveColumnSettings();

  dialog = nullptr;
  OpenDialog();
  dialog->browser().LoadColumnSettings();
  std::vector<std::string> after;
  for (int32_t i = 0; i < 8; ++i) {
    const SCLTitle* title = dialog->header->TitleAtIndex(i, true);
    after.push_back(std::to_string(title->GetColumnID()) + "/" + std::to_string(title->GetWidth()) +
                    (title->IsHidden() ? "h" : "") + (title->IsSortColumn() ? "s" : ""));
  }
  EXPECT_EQ(after, before);
  EXPECT_EQ(dialog->module.GetViewMode(), 2);
  EXPECT_NEAR(dialog->split->GetDividerPercent(), divided, 0.2);
}

TEST_F(ProjectBrowserOnXTest, TheVersionsOfARowOpenOneAsTheDialogsFile) {
  dialog->browser().BrowseSession();
  DoubleClick("Design Studio");
  DoubleClick("Catalogue");
  DoubleClick("Spring");
  SCLFinderObject* blossom = ChildNamed(dialog->root(), "Blossom.jpg");
  ASSERT_NE(blossom, nullptr);
  // Blossom has two versions: the first stands alone in the earlier list.
  const std::string first = VersionBytes(blossom, 1);
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, VersionBytes(blossom, 2));

  Input("mousemove " + At(blossom) + " click 1");
  EXPECT_TRUE(Until([&] { return view().CountSelected() == 1; }));

  // The row's Versions command: the user takes the earlier version with the arrow key and opens it
  // with Return. The dialog is saved as a picture while it is up.
  const std::string picture = PicturePath("browser-versions");
  test::ChildProcess user({"sh", "-c",
                           "xdotool search --sync --name '^Versions of Blossom.jpg$' && "
                           "sleep 0.6 && xdotool key Down && sleep 0.6 && "
                           "(xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" +
                               picture + "'; xdotool key Return)"});
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &dialog->browser(), FourCC("SHVS")));
  EXPECT_TRUE(Until([&] { return user.GetStatus().has_value(); }));
  EXPECT_EQ(user.GetStatus(), 0) << test::ErrorsOf(user);
  const test::BrowserModule::Notes& notes = dialog->module.notes;
  ASSERT_EQ(notes.accepted.size(), 1u);
  EXPECT_EQ(ReadFile(SCLWString(notes.accepted[0]).ToUTF8()), first);
  EXPECT_THAT(notes.ended, testing::ElementsAre(1));
}

}  // namespace
