// Entering the sample Workspace on a real desktop, where the framework's login dialog asks the
// user.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::ChildProcess;
using test::XDesktop;

constexpr int32_t kLoginNotification = 7;

// Waits until a login window other than the one before has the keyboard, types the password into
// it and confirms, or cancels without a password, and prints the window.
constexpr const char* kTypist = R"sh(
for attempt in $(seq 400); do
  window=$(xdotool getwindowfocus 2>/dev/null)
  if [ -n "$window" ] && [ "$window" != "$1" ] &&
     [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "Workspace Login" ]; then
    echo "$window"
    [ -z "$2" ] && exec xdotool key Escape
    xdotool type --delay 10 "$2"
    exec xdotool key Return
  fi
  sleep 0.05
done
exit 1
)sh";

class WorkspaceLoginOnXTest : public testing::Test {
 protected:
  WorkspaceLoginOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), "Design Studio", "ann", "secret", "Ann"), 1);
  }
  ~WorkspaceLoginOnXTest() override { TYUI_Terminate(); }

  // Watches the login requests on their way to the framework, and has the user type the next
  // password into each dialog.
  void TypeIntoEachDialog(std::vector<std::string> passwords) {
    passwords_ = std::move(passwords);
    const QSession session(core.session());
    session.PushNotifyCallback(OnLogin, this, kLoginNotification);
  }

  static void OnLogin(QCNotify* handle) {
    const QNotify notification(handle);
    auto& self = *static_cast<WorkspaceLoginOnXTest*>(notification.GetData());
    const auto login = CoreObjectCast<QLoginDialog>(notification);
    self.retries_.push_back(login.GetRetries());
    const size_t index = self.typists_.size();
    const std::string before = index ? self.typists_.back()->GetOutput() : "none\n";
    self.typists_.push_back(std::make_unique<ChildProcess>(
        test::CommandLine{"sh", "-c", kTypist, "typist", before.substr(0, before.find('\n')),
                          index < self.passwords_.size() ? self.passwords_[index] : ""}));
  }

  XDesktop desktop{XDesktop::WindowManager::kNone};
  test::StandInCore core;
  std::vector<int32_t> retries_;

 private:
  std::vector<std::string> passwords_;
  std::vector<std::unique_ptr<ChildProcess>> typists_;
};

TEST_F(WorkspaceLoginOnXTest, EnteringTheSampleAsksUntilAnnsPasswordIsTyped) {
  const QNode studio =
      test::ChildNamed(CoreObjectCast<QNode>(GlobalSession()), "Design Studio", {1});
  TypeIntoEachDialog({"guess", "secret"});
  EXPECT_TRUE(studio.EnterUI(nullptr, QFlags::New()).IsSuccess());
  EXPECT_THAT(retries_, testing::ElementsAre(1, 2));
  QTypedContainer<QNode> projects;
  EXPECT_TRUE(studio.ExploreNodes(projects, QFlags::New()).IsSuccess());
  EXPECT_EQ(test::NamesOf(test::List(studio)), (std::vector<std::string>{"Brand", "Catalogue"}));
  GlobalSession().PopNotifyCallback();
}

}  // namespace
