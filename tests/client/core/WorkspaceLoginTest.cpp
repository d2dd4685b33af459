#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/LoginAnswers.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::LoginAnswers;

constexpr int32_t kStateChanged = 8;
constexpr int32_t kChildrenChanged = 4;

class WorkspaceLoginTest : public test::SampleStudio {
 protected:
  QNode Studio() const {
    return test::ChildNamed(CoreObjectCast<QNode>(session), "Design Studio", {1});
  }
  static bool CanList(const QNode& node) {
    QTypedContainer<QNode> children;
    return node.ExploreNodes(children, QFlags::New()).IsSuccess();
  }
};

TEST_F(WorkspaceLoginTest, EnteringTheWorkspaceAsksUntilTheNameAndPasswordAreAUsers) {
  const QNode studio = Studio();
  int listener = 0;
  const int32_t state = session.AcquireInterest(kStateChanged);
  const int32_t children = session.AcquireInterest(kChildrenChanged);
  studio.RegisterInterest(&listener, state);
  studio.RegisterInterest(&listener, children);
  EXPECT_FALSE(CanList(studio));
  {
    const LoginAnswers user({{"ann", "wrong"}, {"nobody", "secret"}, {"ann", "secret"}});
    EXPECT_TRUE(studio.EnterUI(nullptr, QFlags::New()).IsSuccess());
    ASSERT_EQ(user.requests().size(), 3u);
    EXPECT_EQ(user.requests()[0].server, "Design Studio");
    EXPECT_EQ(user.requests()[0].user, "ann") << "whom this computer worked as there";
    EXPECT_EQ(user.requests()[0].retries, 1);
    EXPECT_EQ(user.requests()[2].retries, 3);
  }
  EXPECT_TRUE(CanList(studio));
  EXPECT_TRUE(session.IsAffectedNode(state, studio));
  EXPECT_TRUE(session.IsAffectedNode(children, studio));

  // Logged in, the Workspace and what is in it enter without asking.
  const LoginAnswers nobody;
  EXPECT_TRUE(studio.EnterUI(nullptr, QFlags::New()).IsSuccess());
  EXPECT_TRUE(Node("Spring").EnterUI(nullptr, QFlags::New()).IsSuccess());
  EXPECT_TRUE(nobody.requests().empty());
  studio.UnregisterInterest(&listener, state);
  studio.UnregisterInterest(&listener, children);
}

TEST_F(WorkspaceLoginTest, ACancelOrNobodyToAskAnswersCancelled) {
  const QNode studio = Studio();
  EXPECT_EQ(studio.EnterUI(nullptr, QFlags::New()).GetStatusCode(), 1);
  {
    const LoginAnswers user({{"ann", "wrong"}});
    const QStatus status = studio.EnterUI(nullptr, QFlags::New());
    EXPECT_EQ(status.GetStatusCode(), 1);
    EXPECT_TRUE(status.IsError());
    EXPECT_EQ(user.requests().size(), 2u);
  }
  EXPECT_FALSE(CanList(studio));
  // A disk folder has no Workspace to log in to.
  const QNode disk = session.GetKnownNode(session.GetURL(test::Text("/")));
  EXPECT_TRUE(disk.EnterUI(nullptr, QFlags::New()).IsSuccess());
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream read;
  read << stream.rdbuf();
  return read.str();
}

TEST_F(WorkspaceLoginTest, ARememberedLoginServesTheNextSessionWithoutThePasswordInTheStore) {
  {
    const LoginAnswers user({{"ann", "s3cr3t-word", true}});
    ASSERT_EQ(StandInAddUser(core.session(), test::kStudio, "ann", "s3cr3t-word", "Ann"), 1);
    EXPECT_TRUE(Studio().EnterUI(nullptr, QFlags::New()).IsSuccess());
  }
  const std::filesystem::path folder = test::TemporaryHome() / ".local/share/tessary";
  for (const char* file : {"core.db", "core.db-wal"}) {
    EXPECT_EQ(Contents(folder / file).find("s3cr3t-word"), std::string::npos) << file;
  }

  const test::StandInCore later;
  const QSession other(later.session());
  QTypedContainer<QServer> servers;
  ASSERT_TRUE(other.ExploreServers(servers, QFlags::New()).IsSuccess());
  const QNode studio = CoreObjectCast<QNode>(servers.GetAt(0));
  EXPECT_EQ(test::PropertyOf(studio, 13), "Design Studio");
  EXPECT_TRUE(CanList(studio));
}

}  // namespace
}  // namespace ostrel::q
