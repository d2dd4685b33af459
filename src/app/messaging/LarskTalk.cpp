/*
 * Sends scripts to other endpoints and answers theirs. Send stamps a message, writes its text and
 * registers the answers it awaits or, when the target does not take it, may start the target and
 * queue a copy. ReadBlock parses incoming bytes into a queue, from which ReceiveMessage takes one
 * message for Dispatch. ProcessMessages drives both directions for the endpoints listed in the
 * process-wide state. A callback may destroy its endpoint, so code that touches one afterwards
 * tests a weak reference first.
 */
#include "app/messaging/LarskTalk.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/messaging/LarskTalkFormat.h"
#include "app/messaging/PendingResponses.h"
#include "platform/system/Global.h"

namespace Vexobjects {
namespace {

// A longer body is sent only to a target that has just taken a ping.
constexpr size_t kMaxBodyWithoutPing = 4095;
// So that a flood cannot keep ProcessMessages from returning.
constexpr int kMaxMessagesPerTurn = 1024;
constexpr std::time_t kAgePerSecondOfPause = 60;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct SharedState {
  std::vector<std::weak_ptr<LarskTalk>> endpoints;  // The oldest first.
  LarskTalk* default_endpoint = nullptr;
  bool is_logging = false;
  std::unique_ptr<std::FILE, FileCloser> log;
};

SharedState& Shared() { return platform::Global<SharedState>(); }

}  // namespace

LarskTalk::LarskTalk(std::string_view name, LarskTalkCallback callback, intptr_t callback_value,
                     bool make_default)
    : name_(name),
      stream_(std::make_unique<InterAppStream>(name)),
      callback_(callback),
      callback_value_(callback_value) {
  Shared().endpoints.push_back(self_);
  if (make_default) Shared().default_endpoint = this;
}

LarskTalk::~LarskTalk() {
  // Members still live in the destructor's body, so this endpoint's own entry can be locked and
  // compared.
  std::erase_if(Shared().endpoints, [this](const auto& other) { return other.lock() == self_; });
  if (Shared().default_endpoint == this) Shared().default_endpoint = nullptr;
  WithdrawPendingRequests(*this);
}

LarskTalk* LarskTalk::GetDefault() { return Shared().default_endpoint; }

LarskTalk* LarskTalk::FindCaller() {
  if (GetDefault() || Shared().endpoints.empty()) return GetDefault();
  // The pointer outlasts the temporary shared_ptr, because self_ holds a reference for as long as
  // the endpoint lives.
  return Shared().endpoints.front().lock().get();
}

void LarskTalk::SetName(std::string_view name) {
  // The new stream is opened before the old one is destroyed, so under an unchanged name it would
  // find its port taken. After a real change, blocks still in the old stream go with it, while
  // parsed messages stay in incoming_.
  if (name == name_) return;
  name_ = name;
  stream_ = std::make_unique<InterAppStream>(name_);
}

bool LarskTalk::Transmit(const LarskTalkMessage& message, LarskTalk& endpoint) {
  const std::optional<LarskTalkString> text = WriteMessageText(message, endpoint.name_);
  return text && endpoint.stream_->Send(message.target, *text);
}

bool LarskTalk::TransmitPing(std::string_view specifier) {
  if (!GetDefault()) return false;
  LarskTalkMessage ping;
  ping.target = ResolveTarget(specifier, true);
  ping.type = kLarskTalkScriptType;
  return Transmit(ping, *GetDefault());
}

bool LarskTalk::PingTarget(std::string_view specifier) {
  // An endpoint that bears its target's name would take its own ping.
  if (GetDefault() && GetDefault()->name_ == ResolveTarget(specifier, true)) return false;
  return TransmitPing(specifier);
}

bool LarskTalk::Send(LarskTalkMessage& message, bool allow_launch) {
  // Held in a local first, so that a refused specifier leaves the message untouched.
  LarskTalkString target = ResolveTarget(message.target, true);
  if (target.empty()) return false;
  message.serial_number = NextSerialNumber();
  message.sender = name_;
  message.target = std::move(target);

  // What cannot be written now never can, so it is not worth a launch.
  const std::optional<LarskTalkString> text = WriteMessageText(message, name_);
  if (!text) return false;

  // A body of 4095 bytes goes straight out; one of 4096 needs a ping first, which fails when there
  // is no default endpoint.
  const bool is_reachable =
      message.body.size() <= kMaxBodyWithoutPing || TransmitPing(message.target);
  if (is_reachable && stream_->Send(message.target, *text)) {
    // Registered only after the send has succeeded, so a failed one leaves nothing pending. No
    // answer can slip by in between, since messages are dispatched only from ReceiveMessage.
    AwaitAnswers(message);
    LogMessage("SEND", message, true);
    return true;
  }

  // A target that took the ping is there already, so its refusal of the long body leads to neither
  // a launch nor a queued copy.
  const bool refused_after_ping = is_reachable && message.body.size() > kMaxBodyWithoutPing;
  if (allow_launch && !message.IsPing() && !refused_after_ping) {
    LaunchTarget(message.target, {}, false);
    Enqueue(message);
  }
  return false;
}

void LarskTalk::AwaitAnswers(LarskTalkMessage& message) {
  if (message.response_request.empty() || message.response_context == 0) return;
  // A request for "Received" and "Result" expects two answers, the receipt and the result.
  // "Result" and "Error" together count as one, since the handler's code selects one or the other.
  const bool wants_two =
      message.AsksFor(kLarskTalkReceived) && message.response_request != kLarskTalkReceived;
  AddPendingRequest({message.serial_number, message.response_context, this, wants_two ? 2 : 1});
  message.was_sent_ = true;
}

void LarskTalk::Enqueue(const LarskTalkMessage& message) {
  outgoing_.push_back(
      {.created = std::time(nullptr), .message = std::make_unique<LarskTalkMessage>(message)});
  LogMessage("ENQUEUED OUTGOING MESSAGE", message, true);
}

bool LarskTalk::ScheduleRetries(std::time_t now) {
  outgoing_.remove_if([now](const LarskTalkQueueEntry& entry) {
    // At an age of 600 seconds a message is still kept, at 601 it is dropped.
    return entry.created + LarskTalkQueueEntry::kLifetime < now;
  });
  bool any_due = false;
  for (LarskTalkQueueEntry& entry : outgoing_) {
    // A message 300 seconds old waits 300 / 60 = 5 seconds after its last try. Below an age of 60
    // the pause is 0, and since last_try starts at 0, a new message is due at once.
    if (now < entry.last_try + (now - entry.created) / kAgePerSecondOfPause) continue;
    entry.last_try = now;
    entry.ready = any_due = true;
  }
  return any_due;
}

// Each success takes an entry off the list, so the loop in ProcessMessages comes to an end.
bool LarskTalk::SendQueued(std::time_t now) {
  if (!ScheduleRetries(now)) return false;
  for (auto entry = outgoing_.begin(); entry != outgoing_.end(); ++entry) {
    // The mark is cleared with the try, so a refused entry waits until ScheduleRetries marks it
    // again.
    if (!std::exchange(entry->ready, false) || !Transmit(*entry->message, *this)) continue;
    LogMessage("SEND ENQUEUED MESSAGE", *entry->message, false);
    outgoing_.erase(entry);
    return true;
  }
  return false;
}

bool LarskTalk::HasIncoming() {
  return !incoming_.empty() || stream_->HasReceivedBytes() || stream_->Poll();
}

void LarskTalk::ReadBlock() {
  stream_->ReceiveBlock();
  // The views in the loop point into this string. Each parse takes at least one byte off the
  // front, so the loop ends.
  const LarskTalkString bytes = stream_->TakeReceivedBytes();
  for (std::string_view block = bytes; !block.empty();) {
    std::unique_ptr<LarskTalkMessage> message = ParseMessageBlock(block);
    if (!message) break;
    LogMessage("RECEIVE", *message, true);
    // Garbage reads as any number of messages without a target, which must not clog the queue.
    if (!message->target.empty()) incoming_.push_back(std::move(message));
  }
}

bool LarskTalk::ReceiveMessage(int32_t serial_filter) {
  if (!HasIncoming()) return false;
  ReadBlock();
  const auto found = std::find_if(incoming_.begin(), incoming_.end(), [=](const auto& message) {
    return serial_filter == kNoSerialNumber || message->IsAnswerTo(serial_filter);
  });
  if (found == incoming_.end()) return false;
  // Taken out of the queue before the callback runs, which may destroy the endpoint and incoming_
  // with it.
  const std::unique_ptr<LarskTalkMessage> message = std::move(*found);
  incoming_.erase(found);

  Dispatch(*message);
  // Still valid when the callback has destroyed the endpoint: the function is static and the
  // message is held here.
  LogMessage("PROCESSED INCOMING MESSAGE", *message, false);
  return true;
}

void LarskTalk::Dispatch(LarskTalkMessage& message) {
  if (message.IsPing()) return;
  for (const auto& [kind, request_number] : {std::pair{LarskTalkKind::kReceived, message.received},
                                             {LarskTalkKind::kResult, message.result},
                                             {LarskTalkKind::kError, message.error}}) {
    // The first field present, in the order receipt, result, error, decides the kind; the others
    // are not reported.
    if (request_number == kNoSerialNumber) continue;
    message.response_context = TakePendingContext(request_number);
    callback_(kind, message, nullptr, callback_value_);
    return;
  }
  HandleRequest(message);
}

void LarskTalk::HandleRequest(const LarskTalkMessage& request) {
  // The receipt goes out before the callback runs, so it does not wait for the script.
  if (request.AsksFor(kLarskTalkReceived)) {
    LarskTalkMessage receipt;
    receipt.received = static_cast<int32_t>(request.serial_number);
    SendAnswer(request, receipt);
  }

  const std::weak_ptr<LarskTalk> alive = self_;
  LarskTalkString text;
  const int32_t code = callback_(LarskTalkKind::kRequest, request, &text, callback_value_);
  if (alive.expired()) return;

  if (code == 0) {
    SendResult(request, text);
  } else if (request.AsksFor(kLarskTalkError)) {
    LarskTalkMessage failure;
    failure.error = static_cast<int32_t>(request.serial_number);
    failure.body = std::move(text);
    failure.SetHeader(kLarskTalkErrorCode, std::to_string(code));
    SendAnswer(request, failure);
  }
}

bool LarskTalk::SendResult(const LarskTalkMessage& request, std::string_view result_text) {
  if (!request.AsksFor(kLarskTalkResult)) return false;
  LarskTalkMessage answer;
  answer.result = static_cast<int32_t>(request.serial_number);
  answer.body = result_text;
  return SendAnswer(request, answer);
}

bool LarskTalk::SendAnswer(const LarskTalkMessage& request, LarskTalkMessage& answer) {
  answer.target = request.sender;
  answer.type = request.type;
  // An answer has no response request of its own, so Send registers nothing for it. Without a
  // launch, an answer to an application that has quit is dropped and does not start it again.
  return Send(answer, /*allow_launch=*/false);
}

bool LarskTalk::ReceiveAll() {
  const std::weak_ptr<LarskTalk> alive = self_;
  int count = 0;
  while (count < kMaxMessagesPerTurn && !alive.expired() && ReceiveMessage()) ++count;
  return count > 0;
}

bool LarskTalk::ProcessMessages(int flags) {
  bool did_work = false;
  // A copy, since callbacks may make and delete endpoints.
  for (const std::weak_ptr<LarskTalk>& alive : std::vector(Shared().endpoints)) {
    // Kept as a raw pointer: a shared_ptr held here would stop `alive` from expiring when a
    // callback destroys the endpoint, and the loop below would then use a dead one.
    LarskTalk* endpoint = alive.lock().get();
    if (endpoint && (flags & kReceive) && endpoint->ReceiveAll()) did_work = true;
    while (!alive.expired() && (flags & kSendQueued) && endpoint->SendQueued()) did_work = true;
  }
  return did_work;
}

void LarskTalk::SetDebugLog(bool on) { Shared().is_logging = on; }

void LarskTalk::LogMessage(std::string_view kind, const LarskTalkMessage& message, bool show_body) {
  SharedState& shared = Shared();
  if (!shared.is_logging || message.IsEmptyScript()) return;
  // Opened for the first entry and then kept. After a failed open the next entry tries again.
  if (!shared.log) shared.log.reset(std::fopen("/dev/console", "ae"));
  if (!shared.log) return;
  std::fputs(DescribeMessage(kind, message, show_body).c_str(), shared.log.get());
  std::fflush(shared.log.get());
}

}  // namespace Vexobjects
