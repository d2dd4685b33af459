#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <list>
#include <memory>
#include <span>
#include <string_view>

#include "app/messaging/InterAppStream.h"
#include "app/messaging/LarskTalkMessage.h"

enum class LarskTalkKind { kRequest = 1, kReceived = 2, kResult = 3, kError = 4 };

// For a request it may fill `result_text`, and answers 0 or an error code. For the three answers
// `result_text` is null, and the message bears its request's response context.
using LarskTalkCallback = int32_t (*)(LarskTalkKind kind, const LarskTalkMessage& message,
                                      LarskTalkString* result_text, intptr_t callback_value);

// A message that waits for its target to start.
struct LarskTalkQueueEntry {
  static constexpr std::time_t kLifetime = 600;

  std::time_t created = 0;
  std::time_t last_try = 0;
  bool ready = false;
  std::unique_ptr<LarskTalkMessage> message;
};

namespace Vexobjects {

// A named endpoint through which this process exchanges scripts and their answers with other
// applications. It starts a target that is not running. All endpoints belong to one thread, and
// nothing arrives between calls of ReceiveMessage or ProcessMessages.
class LarskTalk {
 public:
  // The flags of ProcessMessages.
  static constexpr int kReceive = 1;
  static constexpr int kSendQueued = 2;

  // The callback may delete the endpoint.
  LarskTalk(std::string_view name, LarskTalkCallback callback, intptr_t callback_value,
            bool make_default);
  ~LarskTalk();
  LarskTalk(const LarskTalk&) = delete;
  LarskTalk& operator=(const LarskTalk&) = delete;

  static LarskTalk* GetDefault();
  void SetName(std::string_view name);

  // Stamps the message with a serial number, its sender and the resolved target, and answers
  // whether the target took it. If not, and `allow_launch` is set, the target is started and a
  // copy is queued; answers to that copy come without the response context.
  bool Send(LarskTalkMessage& message, bool allow_launch = true);
  // False also when the request asked for no result.
  bool SendResult(const LarskTalkMessage& request, std::string_view result_text);
  // Sends the message as it is.
  static bool Transmit(const LarskTalkMessage& message, LarskTalk& endpoint);
  // Whether another endpoint takes an empty script from the default one.
  static bool PingTarget(std::string_view specifier);

  bool HasIncoming();
  // Handles the oldest message, or the oldest answer to one request. False when there was none.
  bool ReceiveMessage(int32_t serial_filter = kNoSerialNumber);

  // Drops the queued messages that have expired, and answers whether any other is due. The pause
  // between tries is a sixtieth of a message's age.
  bool ScheduleRetries(std::time_t now = std::time(nullptr));
  // Answers whether one queued message went out.
  bool SendQueued(std::time_t now = std::time(nullptr));

  // Serves all endpoints, and answers whether anything was received or sent.
  static bool ProcessMessages(int flags);

  // The specifier in lowercase; with `resolve`, completed to the installed target that suits it
  // best. Empty for one that is too long.
  static LarskTalkString ResolveTarget(std::string_view specifier, bool resolve);
  static int32_t CountInstalledTargets();
  // As "name-version-locale" in lowercase; empty for an index out of range.
  static LarskTalkString GetInstalledTarget(int32_t index);

  // Finds the application of a resolved target, on behalf of the default or the first endpoint.
  static bool LocateTarget(std::string_view specifier, std::span<char16_t> path,
                           std::span<char16_t> name);
  // True also when it runs already. The script is not handed to the application.
  static bool LaunchTarget(std::string_view specifier, std::string_view script, bool stay_behind);
  static void BringTargetToFront(std::string_view specifier);

  // The log goes to the console, and is off at first.
  static void SetDebugLog(bool on);
  static void LogMessage(std::string_view kind, const LarskTalkMessage& message, bool show_body);

 private:
  // The default endpoint, else the oldest, else null.
  static LarskTalk* FindCaller();
  static bool TransmitPing(std::string_view specifier);

  void AwaitAnswers(LarskTalkMessage& message);
  void Enqueue(const LarskTalkMessage& message);
  void ReadBlock();
  void Dispatch(LarskTalkMessage& message);
  void HandleRequest(const LarskTalkMessage& request);
  bool SendAnswer(const LarskTalkMessage& request, LarskTalkMessage& answer);
  bool ReceiveAll();

  LarskTalkString name_;
  std::unique_ptr<InterAppStream> stream_;
  LarskTalkCallback callback_ = nullptr;
  intptr_t callback_value_ = 0;
  std::deque<std::unique_ptr<LarskTalkMessage>> incoming_;
  std::list<LarskTalkQueueEntry> outgoing_;
  // Owns nothing: weak references to it tell whether the endpoint has outlived a callback.
  const std::shared_ptr<LarskTalk> self_{this, [](LarskTalk*) {}};
};

}  // namespace Vexobjects
