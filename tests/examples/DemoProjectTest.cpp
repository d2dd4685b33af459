// The demo's new project, asked for by the stand-in core and made by a user on a real desktop.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "tessaryui/standins.h"

namespace {

using test::ChildProcess;
using test::XDesktop;

class DemoProjectTest : public testing::Test {
 protected:
  DemoProjectTest() : desktop_(XDesktop::WindowManager::kOpenbox) {
    desktop_.Run({"setxkbmap", "us"});
  }

  // Starts the demo and logs in as Ann, who worked at the studio last.
  void Start() {
    demo_ = std::make_unique<ChildProcess>(std::vector<std::string>{DEMO_PATH, "project"});
    AwaitFocus("^Workspace Login$");
    desktop_.Do("type secret");
    desktop_.Do("key Return");
    AwaitFocus("^New Project$");
  }
  void AwaitFocus(const std::string& title) {
    const std::string window = desktop_.FindWindow(title);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == window + "\n"; }))
        << title << " never gets the keyboard";
  }
  int Finish() {
    EXPECT_TRUE(desktop_.WaitUntil([this] { return demo_->GetStatus().has_value(); })) << Errors();
    return demo_->GetStatus().value_or(-1);
  }
  // For a check of its end or output that fails.
  std::string Errors() const { return test::ErrorsOf(*demo_); }

  XDesktop desktop_;
  std::unique_ptr<ChildProcess> demo_;
};

TEST_F(DemoProjectTest, TheNewProjectIsPrintedWithItsWorkspace) {
  Start();
  desktop_.Do("type Flyer");
  std::string command = "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '";
  command.append(DEMO_PICTURES).append("/demo-project.png'");
  desktop_.Run({"sh", "-c", command});
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "Flyer on Design Studio\n") << Errors();
  void* session = StandInNewSession("Test Host");
  EXPECT_THAT(standins::GetProjectNamesForTests(static_cast<ostrel::q::QCSession*>(session),
                                                "Design Studio"),
              testing::ElementsAre("Brand", "Catalogue", "Flyer"));
  StandInRelease(session);

  Start();
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "cancelled\n") << Errors();
  session = StandInNewSession("Test Host");
  EXPECT_EQ(standins::GetProjectNamesForTests(static_cast<ostrel::q::QCSession*>(session),
                                              "Design Studio")
                .size(),
            3u);
  StandInRelease(session);
}

}  // namespace
