// The demo's synchronisation, asked for by the stand-in core and answered by a user on a real
// desktop, over working copies that this test first leaves as a day's work would.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"
#include "tessaryui/standins.h"
#include "tests/examples/DemoOnXFixture.h"

namespace {

constexpr const char* kCatalogue = "http://studio.example:3703/Catalogue/";
// The collision dialog's Skip, in from the window's left edge and up from its bottom.
constexpr int kSkipLeft = 495;
constexpr int kSkipUp = 30;

std::string URLOf(const std::string& path) { return kCatalogue + path; }

std::string WorkingCopy(const std::string& path) {
  return (test::TemporaryHome() / ".local/share/tessary/Workspaces/Design Studio/Catalogue" / path)
      .string();
}

// A session of the store that the demo works on, held only while the test looks at it.
class Store {
 public:
  Store() : session_(static_cast<ostrel::q::QCSession*>(StandInNewSession("Test Host"))) {
    EXPECT_EQ(StandInUseSampleWorkspace(session_), 1);
  }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { StandInRelease(session_); }

  ostrel::q::QCSession* session() const { return session_; }

 private:
  ostrel::q::QCSession* session_;
};

class DemoSyncTest : public test::DemoOnX {
 protected:
  // Starts the demo and logs in as Ann, who worked at the studio last.
  void Start(const std::vector<std::string>& files) {
    std::vector<std::string> arguments = {"sync"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    Launch(arguments);
    Await("^Workspace Login$");
    desktop_.Do("type secret");
    desktop_.Do("key Return");
  }
  // The window once it has the keyboard, with a picture of the screen once it has settled.
  std::string Await(const std::string& title, const std::string& picture = "") {
    const std::string window = AwaitFocus(title);
    if (!picture.empty()) {
      desktop_.Run({"sleep", "0.3"});
      SavePicture("sync-" + picture);
    }
    return window;
  }
};

// Lake.jpg is a version behind and Meadow.jpg changed here, as the sample has them; Sketch.jpg is
// new, Ann has Blossom.jpg checked out and left it as it was, and Harvest.jpg changed both here
// and at the studio.
TEST_F(DemoSyncTest, FiveFilesTakeOneCommentAndOneCollisionAndEachIsToldOf) {
  {
    const Store store;
    ASSERT_TRUE(
        standins::SetLockForTests(store.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
    ASSERT_TRUE(standins::SetWorkingCopyForTests(store.session(),
                                                 URLOf("Autumn/Harvest.jpg").c_str(), 1, true));
    ASSERT_EQ(standins::AddVersionForTests(store.session(), URLOf("Autumn/Harvest.jpg").c_str(),
                                           "ben", "ben's harvest", "Brighter"),
              2);
  }
  std::ofstream(WorkingCopy("Spring/Sketch.jpg")) << "new picture";
  const std::string harvest = WorkingCopy("Autumn/Harvest.jpg");
  std::ifstream read(harvest, std::ios::binary);
  const std::string mine{std::istreambuf_iterator<char>(read), {}};

  Start({WorkingCopy("Spring/Lake.jpg"), WorkingCopy("Spring/Sketch.jpg"),
         WorkingCopy("Spring/Meadow.jpg"), WorkingCopy("Spring/Blossom.jpg"), harvest});
  Await("^Check In 2 Files$", "comment");
  desktop_.Run({"xdotool", "type", "--delay", "20", "Spring round"});
  desktop_.Do("key Return");
  const std::string collision = Await("^Both Copies Have Changed$", "collision");
  const platform::Rect bounds = desktop_.GetBounds(collision);
  desktop_.Do("mousemove --window " + collision + " " + std::to_string(kSkipLeft) + " " +
              std::to_string(bounds.Height() - kSkipUp) + " click 1");
  // Another dialog would keep the demo waiting.
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(),
            "Spring/Lake.jpg: downloaded version 2\n"
            "Spring/Sketch.jpg: uploaded as version 1\n"
            "Spring/Meadow.jpg: checked in as version 2\n"
            "Spring/Blossom.jpg: check-out cancelled\n"
            "Autumn/Harvest.jpg: left as it is\n")
      << Errors();

  const Store store;
  EXPECT_THAT(standins::GetVersionsForTests(store.session(), URLOf("Spring/Sketch.jpg").c_str()),
              testing::ElementsAre(1));
  EXPECT_THAT(standins::GetVersionsForTests(store.session(), URLOf("Spring/Meadow.jpg").c_str()),
              testing::ElementsAre(1, 2));
  for (const auto& [path, version] :
       {std::pair{"Spring/Sketch.jpg", 1}, {"Spring/Meadow.jpg", 2}}) {
    EXPECT_EQ(standins::GetCommentForTests(store.session(), URLOf(path).c_str(), version),
              "Spring round");
  }
  EXPECT_EQ(standins::GetLockForTests(store.session(), URLOf("Spring/Blossom.jpg").c_str()), "");
  EXPECT_THAT(standins::GetVersionsForTests(store.session(), URLOf("Autumn/Harvest.jpg").c_str()),
              testing::ElementsAre(1, 2));
  std::ifstream after(harvest, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), mine);
}

// Without files the demo takes the whole project; declining the comment transfers nothing.
TEST_F(DemoSyncTest, TheWholeProjectByDefaultAndADeclinedCommentIsACancel) {
  Start({});
  Await("^Check In “Meadow.jpg”$");
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  const std::string output = demo_->GetOutput();
  EXPECT_THAT(output, testing::HasSubstr("Spring/Lake.jpg: not downloaded\n"));
  EXPECT_THAT(output, testing::HasSubstr("Spring/Meadow.jpg: not checked in\n"));
  EXPECT_THAT(output, testing::HasSubstr("cover.jpg: already in step\n"));
  EXPECT_THAT(output, testing::EndsWith("cancelled\n"));

  Start({(test::TemporaryHome() / "elsewhere.jpg").string()});
  EXPECT_EQ(Finish(), 2) << Errors();
  EXPECT_THAT(demo_->GetOutput(),
              testing::HasSubstr("elsewhere.jpg: not a working copy of a Workspace's file"))
      << Errors();
}

}  // namespace
