// Rows of the project browser dragged onto its folders: moves, copies within a project and
// between projects, with the questions that each asks.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "client/core/QClient.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/framework/ModalWindow.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::Contains;
using testing::Not;

constexpr int32_t kPropertyComment = 4;

int CallsTo(const std::vector<std::string>& log, const std::string& call) {
  return static_cast<int>(std::ranges::count(log, call));
}

std::vector<std::string> Listed(const QNode& folder) { return NamesOf(List(folder)); }

// How a drag is made.
struct How {
  ScriptedUser::Modifiers held = 0;
  BrowserWindow* source = nullptr;
  // Items of its own before the rows.
  std::function<void(SCLFinderDragMgrMsg&)> more;
  // What the user does once the button is up.
  std::function<void()> then;
};

class ProjectBrowserDragTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserDragTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
  }
  ~ProjectBrowserDragTest() override {
    for (platform::WindowRef window : receivers_) platform::RemoveReceiveHandler(window);
  }

  SCLFinderObject* Spring(const std::string& name) {
    return Open({"Design Studio", "Catalogue", "Spring", name});
  }
  SCLFinderObject* Autumn() { return Open({"Design Studio", "Catalogue", "Autumn"}); }
  SCLFinderObject* Archive() { return Open({"My Computer", "Archive", "2025"}); }
  static QNode NodeOf(SCLFinderObject* row) { return CUIProjectBrowserHandler::GetItemNode(row); }

  // Drops on any of the windows go to this dialog's browser, onto the target.
  void HandDropsTo(SCLFinderObject* target, std::initializer_list<SCLWindow*> windows) {
    for (SCLWindow* window : windows) {
      platform::RemoveReceiveHandler(window->GetWindowRef());
      platform::InstallReceiveHandler(
          [this, target](platform::WindowRef, platform::DragRef drag) -> platform::OSErr {
            SCLDragMgrMsg incoming;
            incoming.AttachIncomingDrag(drag);
            dropped = browser.ViewDrop(&dialog->view(), incoming, target);
            ++drops;
            return platform::kNoErr;
          },
          window->GetWindowRef());
      receivers_.push_back(window->GetWindowRef());
    }
  }

  // Drags the rows of the source dialog's view across its window, as the view's own drags do,
  // with the modifiers held until the drop.
  void Drag(std::initializer_list<SCLFinderObject*> rows, SCLFinderObject* onto, How how = {}) {
    BrowserWindow* source = how.source ? how.source : dialog.get();
    const platform::WindowRef window = source->window->GetWindowRef();
    user.Holds(how.held).Drags(In(window, 20, 380), In(window, 300, 200));
    if (how.then) how.then();
    platform::EventRecord record;
    while (record.what != platform::kMouseDown) {
      platform::WaitNextEvent(platform::kEveryEvent, record, 60);
    }
    SCLEventMessage mouse_down(nullptr, record);
    auto drag = std::make_unique<SCLFinderDragMgrMsg>();
    drag->BeginFinderDrag(mouse_down, &source->view());
    if (how.more) how.more(*drag);
    for (SCLFinderObject* row : rows) row->AddToDrag(*drag, {-10000, -10000, 20000, 20000});
    HandDropsTo(onto, {dialog->window.get(), source->window.get()});
    platform::TrackDrag(drag->GetDragRef(), record, drag->GetDragRegion());
    user.Holds(0).Acts();
    dialog->RefreshAffected();
  }

  bool dropped = false;
  int drops = 0;

 private:
  std::vector<platform::WindowRef> receivers_;
};

TEST_F(ProjectBrowserDragTest, WithinAProjectADropMovesAndOptionMakesItACopyWithoutAQuestion) {
  const QNode spring = NodeOf(Open({"Design Studio", "Catalogue", "Spring"}));
  const QNode autumn = NodeOf(Autumn());
  standins::StartCallLog();
  Drag({Spring("Blossom.jpg")}, Autumn(), {.held = platform::kOptionKey});
  EXPECT_TRUE(dropped);
  EXPECT_THAT(Listed(autumn), Contains("Blossom.jpg"));
  EXPECT_THAT(Listed(spring), Contains("Blossom.jpg"));
  const std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QNodeInterface.Copy"), 1);
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Preflight"), 0);
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Upload"), 0);
  // The rows follow the core: the copy is shown under its folder.
  EXPECT_THAT(Names(Autumn()), Contains("Blossom.jpg"));

  Drag({Spring("Morning.jpg")}, Autumn());
  EXPECT_TRUE(dropped);
  EXPECT_THAT(Listed(autumn), Contains("Morning.jpg"));
  EXPECT_THAT(Listed(spring), Not(Contains("Morning.jpg")));
  EXPECT_THAT(Names(Open({"Design Studio", "Catalogue", "Spring"})), Not(Contains("Morning.jpg")));

  // A second copy clashes with the first: it is left out, and the drop still succeeds.
  standins::StartCallLog();
  Drag({Spring("Blossom.jpg")}, Autumn(), {.held = platform::kOptionKey});
  EXPECT_TRUE(dropped);
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.Copy"), 0);
}

// Lake.jpg's working copy is a version behind the Workspace's.
TEST_F(ProjectBrowserDragTest, IntoAnotherProjectTheFilesAreSynchronisedAndUploadedWithOneComment) {
  const QNode archive = NodeOf(Archive());
  standins::StartCallLog();
  Drag({Spring("Lake.jpg"), Spring("Blossom.jpg")}, Archive(), {.then = [this] {
         user.Does([] { EXPECT_EQ(ModalWindow().GetTitle().ToUTF8(), "Check In 1 Files"); })
             .Types(u"From the catalogue")
             .Presses(Key::kReturn);
       }});
  EXPECT_TRUE(dropped);
  const std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QNodeInterface.SyncUI"), 1);
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Upload"), 1);
  for (const char* name : {"Lake.jpg", "Blossom.jpg"}) {
    const QNode copy = ChildNamed(archive, name);
    EXPECT_EQ(PropertyOf(copy, kPropertyComment), "From the catalogue") << name;
  }
  // The original stays, now up to date.
  EXPECT_THAT(Listed(NodeOf(Open({"Design Studio", "Catalogue", "Spring"}))), Contains("Lake.jpg"));
  EXPECT_EQ(CoreObjectCast<QFile>(NodeOf(Spring("Lake.jpg"))).GetVersionState(), 0);
  EXPECT_THAT(Names(Archive()), Contains("Lake.jpg"));
}

TEST_F(ProjectBrowserDragTest, ACancelledCommentEndsTheCopyQuietly) {
  const QNode archive = NodeOf(Archive());
  Drag({Spring("Blossom.jpg")}, Archive(),
       {.then = [this] { user.Types(u"Never mind").Presses(Key::kEscape); }});
  EXPECT_FALSE(dropped);
  EXPECT_THAT(Listed(archive), Not(Contains("Blossom.jpg")));
}

// The disk is a project of its own, which keeps no versions. No view shows it beside a Workspace,
// so its nodes are handed to the copy as a drop would.
TEST_F(ProjectBrowserDragTest, TheDiskIsNeitherSynchronisedFromNorUploadedTo) {
  namespace fs = std::filesystem;
  const fs::path folder = TemporaryHome() / "Drops";
  fs::create_directories(folder);
  std::ofstream(folder / "Notes.txt") << "notes";
  const auto disk_node = [](const fs::path& path) {
    return GlobalSession().GetKnownNode(GlobalSession().GetURL(QString::NewString(path.c_str())));
  };
  SCLDragMgrMsg message;
  message.Init();

  // From the disk into a Workspace: one comment, but nothing to bring up to date.
  CUIProjectBrowserHandler::NodeList notes;
  notes.Add(disk_node(folder / "Notes.txt"));
  ASSERT_TRUE(notes.GetAt(0).GetProject().IsDesktopProject());
  user.Types(u"Scanned notes").Presses(Key::kReturn);
  standins::StartCallLog();
  EXPECT_TRUE(browser.CopyDroppedItems(&dialog->view(), message, Archive(), notes));
  std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Preflight"), 0);
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Upload"), 1);
  EXPECT_EQ(PropertyOf(ChildNamed(NodeOf(Archive()), "Notes.txt"), kPropertyComment),
            "Scanned notes");
  EXPECT_TRUE(fs::exists(folder / "Notes.txt"));

  // From a Workspace onto the disk: brought up to date first, and no question.
  CUIProjectBrowserHandler::NodeList lake;
  lake.Add(NodeOf(Spring("Lake.jpg")));
  SCLFinderObject* drops_row = browser.SetRootNode(disk_node(folder));
  ASSERT_NE(drops_row, nullptr);
  standins::StartCallLog();
  EXPECT_TRUE(browser.CopyDroppedItems(&dialog->view(), message, drops_row, lake));
  log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QNodeInterface.SyncUI"), 1);
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Upload"), 0);
  EXPECT_TRUE(fs::exists(folder / "Lake.jpg"));
}

TEST_F(ProjectBrowserDragTest, ADragFromAnotherWindowIsRefusedWhereTheCoreWouldTakeIt) {
  BrowserWindow other;
  other.browser().BrowseSession();
  SCLFinderObject* theirs = nullptr;
  {
    SCLFinderObject* row = other.root();
    for (const char* name : {"Design Studio", "Catalogue", "Spring", "Blossom.jpg"}) {
      row = Child(row, name);
      ASSERT_NE(row, nullptr);
      if (row->IsContainer()) row->Expand();
    }
    theirs = row;
  }
  standins::StartCallLog();
  Drag({theirs}, Autumn(), {.held = platform::kOptionKey, .source = &other});
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.CanDrop"), 0);
  EXPECT_THAT(Listed(NodeOf(Autumn())), Not(Contains("Blossom.jpg")));
}

// Rows of Autumn that a refresh took away before the drop: their tokens name nothing.
TEST_F(ProjectBrowserDragTest, TokensOfRowsThatAreGoneAreSkippedHoweverManyTheDragHolds) {
  std::vector<SCLObjectToken> gone;
  for (const char* name : {"Harvest.jpg", "Fog.jpg"}) {
    gone.push_back(Open({"Design Studio", "Catalogue", "Autumn", name})->GetDragItemRef());
  }
  browser.CollapseAndClear(Autumn());
  // More items than 16 bits can count, the live row last.
  constexpr uintptr_t kFirstItem = uintptr_t{1} << 40;
  constexpr uintptr_t kItems = 65536;
  const auto dead_items = [&](SCLFinderDragMgrMsg& drag) {
    const OSType flavor = dialog->view().GetDragFlavorType();
    for (uintptr_t i = 0; i < kItems; ++i) {
      const SCLObjectToken token = gone[i % gone.size()];
      drag.AddItemFlavor(kFirstItem + i, flavor, &token, sizeof(token), true, nullptr, nullptr);
    }
  };
  Drag({Spring("Blossom.jpg")}, Autumn(), {.held = platform::kOptionKey, .more = dead_items});
  EXPECT_TRUE(dropped);
  EXPECT_THAT(Listed(NodeOf(Autumn())), Contains("Blossom.jpg"));
}

TEST_F(ProjectBrowserDragTest, AFailedMoveIsShownOnce) {
  standins::FailNthCallOf("QNodeInterface.Move", 1, kQStatusCodeLockedElsewhere, 0);
  Drag({Spring("Blossom.jpg")}, Autumn(), {.then = [this] {
         user.Does([] { EXPECT_NE(SCLApplication::Get()->GetModalWindow(), nullptr); })
             .Presses(Key::kReturn);
       }});
  EXPECT_FALSE(standins::IsFailurePending());
  EXPECT_THAT(Listed(NodeOf(Autumn())), Not(Contains("Blossom.jpg")));
}

// Each answer of the core on how the copy went is taken once: with any one of them misread as a
// failure, the copies are uploaded with the comment typed or not at all.
class ProjectBrowserDragMisreadTest : public ProjectBrowserDragTest,
                                      public testing::WithParamInterface<int> {};

TEST_P(ProjectBrowserDragMisreadTest, CopiesIntoAnotherProjectNeverGoWithoutTheirComment) {
  standins::FailNthCallOf("QStatusInterface.IsSuccess", GetParam(), 0, 0);
  Drag({Spring("Blossom.jpg")}, Archive(), {.then = [this] {
         user.Does([this] {
           const SCLWindow* window = SCLApplication::Get()->GetModalWindow();
           if (window && window->GetTitle().ToUTF8() == "Check In 1 Files") {
             user.Types(u"From the catalogue").Presses(Key::kReturn);
           } else if (window) {
             user.Presses(Key::kReturn);
           }
         });
       }});
  EXPECT_FALSE(standins::IsFailurePending());
  for (const standins::FileForTests& copy : standins::GetFilesNamedForTests(
           core.session(), "http://localhost:3703/Archive/2025/Blossom.jpg")) {
    for (const standins::VersionForTests& version : copy.versions) {
      EXPECT_EQ(version.comment, "From the catalogue") << "version " << version.number;
    }
  }
}

// The drop's answers, from the one on the conflicts at the target to the one on the upload; those
// before are the drag's own.
INSTANTIATE_TEST_SUITE_P(EachAnswer, ProjectBrowserDragMisreadTest, testing::Range(13, 20));

}  // namespace
}  // namespace test
