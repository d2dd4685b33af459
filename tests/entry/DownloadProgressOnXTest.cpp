// A slow download on a real desktop, where the framework's progress window shows it and the user
// stops it.
#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "client/core/QClient.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::ChildProcess;
using test::XDesktop;

constexpr const char* kStudio = "http://studio.example:3703/";
constexpr const char* kBlossom = "http://studio.example:3703/Catalogue/Spring/Blossom.jpg";

// Waits for the progress window, clicks its Cancel button once and prints the window.
constexpr const char* kCanceller = R"sh(
for attempt in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Downloading$' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    echo "$window"
    exec xdotool mousemove --window "$window" 352 102 click 1
  fi
  sleep 0.05
done
exit 1
)sh";

// The members are made in the order of their declaration and before the constructor's body, so the
// desktop and the core exist when the framework is initialized. The destructor's body runs before
// the members are destroyed, so the framework ends while both are still there.
class DownloadProgressOnXTest : public testing::Test {
 protected:
  DownloadProgressOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  }
  ~DownloadProgressOnXTest() override { TYUI_Terminate(); }

  XDesktop desktop{XDesktop::WindowManager::kNone};
  test::StandInCore core;
};

TEST_F(DownloadProgressOnXTest, ASlowDownloadShowsTheProgressWindowWhoseCancelStopsIt) {
  // The new version is number 3, so the local copy that the test ends with, version 2, is the
  // older one. Its 400,000 bytes at 20,000 a second take the twenty seconds named below.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), kBlossom, "ben", std::string(400'000, 'x'),
                                         "Larger"),
            3);
  const QNode spring = test::ChildNamed(
      test::ChildNamed(
          test::ChildNamed(CoreObjectCast<QNode>(GlobalSession()), "Design Studio", {1}),
          "Catalogue", {1}),
      "Spring", {1});
  QTypedContainer<QAsset> blossom;
  blossom.Add(CoreObjectCast<QAsset>(test::ChildNamed(spring, "Blossom.jpg", {1})));
  // Twenty seconds of bytes, of which the window shows from the third on.
  standins::SetTransferSpeedForTests(20'000);

  const ResourceScope resources(nullptr);
  const NotifyCallbackScope progress;
  // The clicker starts first because Download blocks until it is done or stopped. It looks up to
  // 200 times with pauses of 0.05 seconds, so it waits for at least ten seconds before it gives up
  // with an empty output.
  ChildProcess canceller({"sh", "-c", kCanceller, "canceller"});
  const auto started = std::chrono::steady_clock::now();
  const QStatus status = spring.GetProject().Download(blossom, QFlags::New());
  const auto took = std::chrono::steady_clock::now() - started;

  EXPECT_EQ(status.GetStatusCode(), 1);
  EXPECT_TRUE(progress.WasStopped());
  EXPECT_FALSE(canceller.GetOutput().empty()) << "no progress window was seen";
  // The lower bound fits a window that appears from the third second on. The upper bound lies well
  // under the twenty seconds of a full transfer, so the click must have ended it early.
  EXPECT_GT(took, std::chrono::seconds(3));
  EXPECT_LT(took, std::chrono::seconds(12));
  const QFile file = CoreObjectCast<QFile>(test::ChildNamed(spring, "Blossom.jpg", {1}));
  // The stopped transfer must leave the local file at its old version instead of counting as
  // version 3.
  EXPECT_EQ(file.GetVersionNumber(1), 2);
}

}  // namespace
