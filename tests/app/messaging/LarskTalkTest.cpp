/*
 * Sends messages between endpoints in this process, and then to and from a separate peer program,
 * and checks what the callbacks are handed. A Recorder logs each callback and can answer with a
 * text and an error code; its callbacks come while the test pumps messages, so a log is compared
 * only after that. Where a test needs bytes or blocks that it controls exactly, it uses a raw
 * InterAppStream in place of an endpoint. The fixture's launch tree is what lets a message start
 * the peer.
 */
#include <gmock/gmock.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/messaging/LarskTalk.h"
#include "app/messaging/LaunchTreeFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Vexobjects::LarskTalk;

// An endpoint that notes what it is handed, as "kind body [error code] context".
class Recorder : public LarskTalk {
 public:
  // The address of the object is handed over as the callback's value, so a Recorder must not move
  // while it is registered.
  explicit Recorder(std::string_view name, bool make_default = false)
      : LarskTalk(name, Record, reinterpret_cast<intptr_t>(this), make_default) {}

  std::vector<std::string> log;
  int32_t error_code = 0;

 private:
  static int32_t Record(LarskTalkKind kind, const LarskTalkMessage& message, LarskTalkString* text,
                        intptr_t value) {
    // Indexed by the kind, whose first real value is 1.
    constexpr const char* kKinds[] = {"", "request", "received", "result", "error"};
    Recorder& self = *reinterpret_cast<Recorder*>(value);
    self.log.push_back(kKinds[static_cast<int>(kind)] + (" " + message.body) + " [" +
                       message.GetHeader("Error-Code") + "] " +
                       std::to_string(message.response_context));
    // There is a place for an answer only with some kinds of message; otherwise the pointer is
    // null.
    if (text) *text = "done";
    return self.error_code;
  }
};

struct Script : LarskTalkMessage {
  Script(std::string_view to, std::string_view text, std::string_view answers = {},
         intptr_t context = 0) {
    target = to;
    type = kLarskTalkScriptType;
    body = text;
    response_request = answers;
    response_context = context;
  }
};

class LarskTalkTest : public LaunchTreeFixture {
 protected:
  // Goes on until a round does nothing, since a request handled in one round can leave an answer
  // to be handled in the next.
  static void Settle() {
    while (LarskTalk::ProcessMessages(LarskTalk::kReceive | LarskTalk::kSendQueued)) continue;
  }

  Recorder host{"host", true};
};

TEST_F(LarskTalkTest, ARequestGetsTheAnswersThatItAsksFor) {
  Recorder other("other");
  // With code 5 the answer becomes an error, so a sender that asked only for "Result" hears
  // nothing.
  for (const auto& [asked, code, answers] :
       std::vector<std::tuple<const char*, int32_t, std::vector<std::string>>>{
           {"Received Result", 0, {"received  [] 9", "result done [] 9"}},
           {"Result Error", 5, {"error done [5] 9"}},
           {"Result", 5, {}},
           {"", 0, {}}}) {
    host.log.clear();
    other.error_code = code;
    // The upper-case name still reaches "other".
    Script script("OTHER", "run()", asked, 9);
    ASSERT_TRUE(host.Send(script));
    Settle();
    // The context stays with the sender: the receiver sees 0, while the answers carry 9 again.
    EXPECT_EQ(other.log.back(), "request run() [] 0");
    EXPECT_EQ(host.log, answers) << asked;
  }
}

TEST_F(LarskTalkTest, OnlyDestroyingTheSentRecordWithdrawsItsContext) {
  InterAppStream other("other");
  Script first("other", "1", "Result", 11);
  Script second("other", "2", "Result", 22);
  auto third = std::make_unique<Script>("other", "3", "Result", 33);
  for (Script* script : {&first, &second, third.get()}) ASSERT_TRUE(host.Send(*script));
  // Copied now, because the third record is destroyed before its answer is written.
  const uint32_t numbers[] = {first.serial_number, second.serial_number, third->serial_number};
  third.reset();

  // The peer's own numbering happens to collide with the second request.
  for (const uint32_t number : numbers) {
    // Each answer bears the second request's number as its own serial number. Only the number in
    // Result may decide which request is answered.
    other.Send("host", "Target:host\nSerial-Number:" + std::to_string(second.serial_number) +
                           "\nResult:" + std::to_string(number) + "\n\n");
  }
  Settle();
  // The third answer still arrives, but with context 0, so nothing is handed back that belonged to
  // the destroyed record.
  EXPECT_THAT(host.log, ElementsAre("result  [] 11", "result  [] 22", "result  [] 0"));
}

TEST_F(LarskTalkTest, AFilterLeavesOtherMessagesQueued) {
  InterAppStream("other").Send("host", "Target:host\nResult:1\n\nTarget:host\nError:2\n\n");
  // The filter is the number of the request being answered. None answers 3; 2 picks the error from
  // behind the result, which stays queued for the unfiltered call.
  EXPECT_FALSE(host.ReceiveMessage(3));
  EXPECT_TRUE(host.ReceiveMessage(2));
  EXPECT_TRUE(host.ReceiveMessage());
  EXPECT_THAT(host.log, ElementsAre("error  [] 0", "result  [] 0"));
}

TEST_F(LarskTalkTest, APingFindsOnlyAnotherLiveEndpointAndCallsNothing) {
  Recorder other("other");
  EXPECT_TRUE(LarskTalk::PingTarget("other"));
  // The default endpoint sends the ping, and its own name does not count as a target.
  EXPECT_FALSE(LarskTalk::PingTarget("host"));
  Settle();
  EXPECT_THAT(other.log, IsEmpty());

  other.SetName("renamed");
  EXPECT_FALSE(LarskTalk::PingTarget("other"));
  EXPECT_TRUE(LarskTalk::PingTarget("renamed"));
}

TEST_F(LarskTalkTest, OnlyALongBodyIsPrecededByAPing) {
  InterAppStream other("other");
  // The limit is 4096 bytes: one byte less goes out as a single block, while at the limit a ping
  // goes ahead.
  for (const auto& [size, blocks] : {std::pair{4095, 1}, {4096, 2}}) {
    Script script("other", std::string(size, 'x'));
    ASSERT_TRUE(host.Send(script));
    ASSERT_TRUE(other.Poll());
    ASSERT_TRUE(other.ReceiveBlock());
    // Looks at the first block alone. It ends with an empty body only if it is the ping.
    EXPECT_EQ(other.TakeReceivedBytes().ends_with("Content-Length:0\n\n"), blocks == 2) << size;
    int count = 1;
    while (other.ReceiveBlock()) ++count;
    // Emptied so that the next size starts with a fresh stream.
    other.TakeReceivedBytes();
    EXPECT_EQ(count, blocks) << size;
  }
}

TEST_F(LarskTalkTest, AMessageWhoseTargetCannotBeResolvedIsLeftAlone) {
  const std::string target(256, 'a');
  Script script(target, "run()");
  const uint32_t number = script.serial_number;
  EXPECT_FALSE(host.Send(script));
  // The failed send must not leave a new number, a sender or a changed target in the record, and
  // the line below shows that nothing was queued either.
  EXPECT_EQ(std::tie(script.serial_number, script.sender, script.target),
            std::tie(number, "", target));
  EXPECT_FALSE(host.ScheduleRetries());
}

TEST_F(LarskTalkTest, AnEndpointWhoseNameIsTakenCannotSend) {
  // The fixture's own endpoint already holds this name.
  Recorder twin("host");
  Script script("host", "run()");
  EXPECT_FALSE(twin.Send(script, false));
}

TEST_F(LarskTalkTest, AQueuedMessageIsTriedEverMoreRarelyAndThenDropped) {
  Script script("late", "run()");
  // False means not delivered yet; the message waits in the queue.
  EXPECT_FALSE(host.Send(script));
  const std::time_t start = std::time(nullptr);
  EXPECT_FALSE(host.SendQueued(start + 300));

  Recorder late("late");
  // After the failed try at 300 seconds the next one is due five seconds later. At 304 nothing is
  // tried, although the target exists by now.
  EXPECT_FALSE(host.SendQueued(start + 304));
  EXPECT_TRUE(host.SendQueued(start + 305));

  Script lost("never", "run()");
  host.Send(lost);
  EXPECT_TRUE(host.ScheduleRetries(start + 590));
  // Counted from now and not from `start`, because `lost` was queued later. It still waits at 590
  // seconds and is given up after 600.
  EXPECT_FALSE(host.ScheduleRetries(std::time(nullptr) + 601));
}

TEST_F(LarskTalkTest, ACallbackMayDeleteItsEndpoint) {
  // Static, because the callback is a plain function pointer and cannot capture.
  static std::unique_ptr<LarskTalk> doomed;
  const LarskTalkCallback leave = [](LarskTalkKind, const LarskTalkMessage&, LarskTalkString*,
                                     intptr_t) {
    doomed.reset();
    return 0;
  };
  doomed = std::make_unique<LarskTalk>("doomed", leave, 0, false);
  // A result is asked for, so there would be an answer to send after the callback has destroyed
  // the endpoint.
  Script script("doomed", "run()", "Result");
  ASSERT_TRUE(host.Send(script));
  Settle();
  EXPECT_FALSE(doomed);
}

// Talks to the program in peer/, which the first message starts from the launch tree.
class TwoProcessesTest : public LarskTalkTest {
 protected:
  void SetUp() override {
    // A copy, so that the peers of tests that run side by side do not count as this one.
    const std::filesystem::path peer = test::TemporaryHome() / "peer";
    std::filesystem::copy(
        std::filesystem::canonical("/proc/self/exe").replace_filename("messaging_peer"), peer);
    Link("Peer/2.0/en_US/alias", peer);

    Script wake("peer", "wake up", "Result", 1);
    // The peer is not running yet, so the message cannot be delivered at once and is queued while
    // the peer starts.
    ASSERT_FALSE(host.Send(wake));
    // The peer answers with the size of the body, seven bytes for "wake up". The context is 0 and
    // not 1 for this message that went out from the queue.
    ASSERT_THAT(Await(1), ElementsAre("result 7 bytes [] 0"));
    ASSERT_TRUE(IsApplicationRunning(peer.u16string()));
  }

  // Also runs when SetUp has failed, so that a peer that did start is told to quit.
  void TearDown() override {
    Script quit("peer", "quit");
    host.Send(quit, false);
  }

  // Waits for at least 20 seconds in the worst case and returns what has come by then, so a
  // timeout shows up as a mismatch in the caller.
  std::vector<std::string> Await(size_t count) {
    for (int i = 0; i < 4000 && host.log.size() < count; ++i) {
      Settle();
      std::this_thread::sleep_for(5ms);
    }
    return std::exchange(host.log, {});
  }
};

TEST_F(TwoProcessesTest, AnswersComeBackInOrderWithTheContext) {
  Script script("peer", "run()", "Received Result", 42);
  ASSERT_TRUE(host.Send(script));
  EXPECT_THAT(Await(2), ElementsAre("received  [] 42", "result 5 bytes [] 42"));
}

TEST_F(TwoProcessesTest, ThePeerSurvivesGarbageAKilledSenderAndAHugeBody) {
  InterAppStream vandal("vandal");
  // Only line breaks, bytes that are no text, a negative length, and nothing at all. The second
  // needs its explicit size because it contains a zero byte.
  for (const std::string& garbage : {std::string(50'000, '\n'), std::string("\xFF\0\1", 3),
                                     std::string("Content-Length:-5\n\n"), std::string()}) {
    ASSERT_TRUE(vandal.Send("peer-2.0-en_us", garbage));
  }

  // Filling the memory file takes long enough for the signal to come between connect and send.
  const std::string huge(100 << 20, 'x');
  const pid_t sender = fork();
  if (sender == 0) {
    // Set in the child, so that the alarm, whose default action is to end the process, hits only
    // the child.
    const itimerval soon{.it_value = {.tv_usec = 5000}};
    setitimer(ITIMER_REAL, &soon, nullptr);
    vandal.Send("peer-2.0-en_us", huge);
    // Leaves without running the destructors and exit handlers that belong to the test process.
    _exit(0);
  }
  // The child must be gone before the peer is asked again, or its end would not be part of what
  // the peer has survived.
  waitpid(sender, nullptr, 0);

  Script script("peer", std::string(10'000'000, 'x'), "Result", 7);
  ASSERT_TRUE(host.Send(script));
  EXPECT_THAT(Await(1), ElementsAre("result 10000000 bytes [] 7"));
}

}  // namespace
