// The demo's new project, asked for by the stand-in core and made by a user on a real desktop.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "tessaryui/standins.h"
#include "tests/examples/DemoOnXFixture.h"

namespace {

class DemoProjectTest : public test::DemoOnX {
 protected:
  // Starts the demo and logs in as Ann, who worked at the studio last.
  void Start() {
    Launch({"project"});
    AwaitFocus("^Workspace Login$");
    desktop_.Do("type secret");
    desktop_.Do("key Return");
    AwaitFocus("^New Project$");
  }
};

TEST_F(DemoProjectTest, TheNewProjectIsPrintedWithItsWorkspace) {
  Start();
  desktop_.Do("type Flyer");
  SavePicture("project");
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
