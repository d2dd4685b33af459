/*
 * Exercises named message ports, with real processes as rival owners. A sender knows a port only
 * by its name, and what it sends waits until the owner calls Poll, which hands each message to the
 * owner's callback. The callbacks append to one list in the fixture, which the tests compare with
 * what was sent. Forked children stop themselves with SIGSTOP, so that the parent can test
 * ownership at a known moment.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/system/MessagePorts.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class MessagePortsTest : public testing::Test {
 protected:
  std::unique_ptr<CFMessagePort> Open(std::string_view name) {
    return CFMessagePortCreateLocal(
        name, [this](int32_t id, std::string data) { received.emplace_back(id, std::move(data)); });
  }

  std::vector<std::pair<int32_t, std::string>> received;
};

TEST_F(MessagePortsTest, MessagesOfAnySizeWaitInOrderUntilTheOwnerPolls) {
  // Slashes, dots and a length beyond the 255 bytes that Linux allows a file name must all be
  // accepted.
  const std::string name = "../any/name/" + std::string(300, 'x');
  const auto port = Open(name);
  const decltype(received) sent = {
      {1, "short"}, {2, std::string(3 << 20, 'L')}, {3, ""}, {4, std::string(32 << 10, 'e')}};
  for (const auto& [id, data] : sent) {
    ASSERT_EQ(CFMessagePortSendRequest(name, id, data, 1), kNoErr);
  }
  EXPECT_TRUE(received.empty());
  port->Poll();
  EXPECT_TRUE(received == sent);
}

TEST_F(MessagePortsTest, ANameHasOneOwnerUntilThatDies) {
  const pid_t child = fork();
  if (child == 0) {
    const auto port = Open("name");
    raise(SIGSTOP);
    _exit(0);
  }
  // WUNTRACED makes this return once the child has stopped, which is after its attempt to open the
  // port.
  waitpid(child, nullptr, WUNTRACED);
  EXPECT_FALSE(Open("name"));
  // The owner is stopped but alive, so sending must succeed without its help.
  EXPECT_EQ(CFMessagePortSendRequest("name", 1, "hello", 1), kNoErr);

  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(CFMessagePortSendRequest("name", 1, "hello", 1), kPortNotFoundErr);
  EXPECT_TRUE(Open("name"));
}

// A program being launched is a child that has not yet replaced itself, or has failed to.
TEST_F(MessagePortsTest, AChildThatHasNotStartedItsProgramHoldsNoName) {
  auto port = Open("parent");
  ASSERT_TRUE(port);
  EXPECT_FALSE(Open("parent"));
  const pid_t child = fork();
  if (child == 0) {
    raise(SIGSTOP);
    _exit(0);
  }
  waitpid(child, nullptr, WUNTRACED);
  EXPECT_FALSE(Open("parent"));
  // The stopped child still has the descriptors that fork copied, yet closing the port here must
  // free the name for the next line.
  port.reset();
  port = Open("parent");
  EXPECT_TRUE(port);
  EXPECT_EQ(CFMessagePortSendRequest("parent", 7, "here", 1), kNoErr);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(port);
  port->Poll();
  EXPECT_EQ(received, (decltype(received){{7, "here"}}));
}

TEST_F(MessagePortsTest, APollReturnsThoughMessagesKeepComing) {
  const auto port = CFMessagePortCreateLocal("echo", [this](int32_t id, std::string data) {
    // Each message handled sends another. A poll that ran until the queue was empty would never
    // end; here each of the two polls takes one message, hence 2 below.
    CFMessagePortSendRequest("echo", id, data, 1);
    received.emplace_back(id, std::move(data));
  });
  ASSERT_EQ(CFMessagePortSendRequest("echo", 1, "again", 1), kNoErr);
  port->Poll();
  port->Poll();
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(MessagePortsTest, AFolderThatOthersCanEnterIsNotUsed) {
  const auto port = Open("first");
  ASSERT_TRUE(port);
  fs::permissions(fs::path(getenv("XDG_RUNTIME_DIR")) / "tessaryui", fs::perms::all);
  EXPECT_FALSE(Open("second"));
  // The port is still open, but its folder now admits everyone, so senders must refuse it too.
  EXPECT_EQ(CFMessagePortSendRequest("first", 1, "secret", 1), kPortNotFoundErr);
}

}  // namespace
}  // namespace platform
