/*
 * Turns a message into the text in which it travels, and back. HeaderWriter builds the header
 * lines both for transmission and for the log, with a different separator. ParseMessageBlock reads
 * lines up to the empty one and then takes as many body bytes as the length header gives, so a
 * body may hold line breaks and colons. The table of answer headers serves writer and reader
 * alike, which keeps the two in step.
 */
#include "app/messaging/LarskTalkFormat.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/system/Processes.h"

namespace {

constexpr std::string_view kContentLength = "Content-Length";
constexpr std::string_view kResponseRequest = "Response-Request";
constexpr std::string_view kSender = "Sender";
constexpr std::string_view kSenderID = "Sender-ID";
constexpr std::string_view kSerialNumber = "Serial-Number";
constexpr std::string_view kTarget = "Target";
constexpr std::string_view kTimeout = "Timeout";
constexpr std::string_view kTimestamp = "Timestamp";
constexpr std::string_view kType = "Type";

// StoreHeader keeps the values of these as text, unchanged. "Sender-ID" is not among them, so a
// received one ends up with the custom headers.
constexpr std::pair<std::string_view, LarskTalkString LarskTalkFields::*> kTextHeaders[] = {
    {kResponseRequest, &LarskTalkFields::response_request},
    {kSender, &LarskTalkFields::sender},
    {kTarget, &LarskTalkFields::target},
    {kTimestamp, &LarskTalkFields::timestamp},
    {kType, &LarskTalkFields::type},
};

constexpr std::pair<std::string_view, int32_t LarskTalkFields::*> kAnswerHeaders[] = {
    {kLarskTalkReceived, &LarskTalkFields::received},
    {kLarskTalkResult, &LarskTalkFields::result},
    {kLarskTalkError, &LarskTalkFields::error},
};

// Collects header lines, in the style of a transmission or of the log.
class HeaderWriter {
 public:
  explicit HeaderWriter(std::string_view separator) : separator_(separator) {}

  // The reader splits a line at its first colon: the name "A:B" with the value "c" would come back
  // as "A" with "B:c". A colon in the value does no harm, but a line break in either part would.
  // The line is added all the same, and the mark is left for WriteMessageText to test.
  void Add(std::string_view name, std::string_view value) {
    if (name.find_first_of(":\n") != name.npos || value.find('\n') != value.npos) {
      is_well_formed_ = false;
    }
    text_.append(name).append(separator_).append(value).push_back('\n');
  }

  // A negative field goes out as its unsigned equivalent: a timeout of -1 as 4294967295, which the
  // cast in StoreHeader turns back into -1.
  void Add(std::string_view name, uint32_t number) { Add(name, std::to_string(number)); }

  // A zero timeout and empty texts are left out, since the reader's fields start with the same
  // values.
  void AddRequestHeaders(const LarskTalkMessage& message) {
    if (message.timeout != 0) Add(kTimeout, message.timeout);
    if (!message.type.empty()) Add(kType, message.type);
    if (!message.response_request.empty()) Add(kResponseRequest, message.response_request);
  }

  // The serial number has no blank in either style.
  void AddClosingHeaders(const LarskTalkMessage& message) {
    text_.append(kSerialNumber).append(":" + std::to_string(message.serial_number) + "\n");
    for (const auto& [name, field] : kAnswerHeaders) {
      if (message.*field != kNoSerialNumber) Add(name, message.*field);
    }
    Add(kContentLength, message.body.size());
  }

  void AddText(std::string_view text) { text_.append(text); }

  bool IsWellFormed() const { return is_well_formed_; }
  LarskTalkString Take() { return std::move(text_); }

 private:
  std::string_view separator_;
  LarskTalkString text_;
  bool is_well_formed_ = true;
};

// The leading digits, after blanks and a sign; 0 when there are none.
int64_t ReadNumber(std::string_view text) {
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\v\f\r"), text.size()));
  if (text.starts_with('+')) text.remove_prefix(1);
  int64_t number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars leaves the number at 0 when it finds no digits. " 42x" gives 42 and "x" gives 0.
  return result.ec == std::errc::result_out_of_range ? INT64_MAX : number;
}

// Removes the text up to the separator, or all of it, together with the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator everything is taken, and size() + 1 would reach past the end, which
  // remove_prefix does not allow.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// Names must match exactly, case included, and a repeated header replaces the earlier value. A
// blank after the colon stays in a text value but is skipped in a number.
void StoreHeader(LarskTalkMessage& message, std::string_view name, std::string_view value) {
  for (const auto& [text_name, field] : kTextHeaders) {
    if (name == text_name) return void(message.*field = value);
  }
  const int64_t number = ReadNumber(value);
  for (const auto& [answer_name, field] : kAnswerHeaders) {
    if (name == answer_name) return void(message.*field = static_cast<int32_t>(number));
  }
  if (name == kTimeout) {
    message.timeout = static_cast<int32_t>(number);
  } else if (name == kSerialNumber) {
    message.serial_number = static_cast<uint32_t>(number);
  } else if (name == kContentLength) {
    // Clamped because a plain cast would wrap: 4294967297 would become 1 and cut the body short.
    // Any negative length becomes -1, which ReadBody refuses.
    message.content_length = static_cast<int32_t>(std::clamp<int64_t>(number, -1, INT32_MAX));
  } else {
    message.SetHeader(name, value);
  }
}

bool ReadHeaders(std::string_view& block, LarskTalkMessage& message) {
  while (!block.empty() && block.front() != '\n') {
    // With no colon left, TakeUntil would swallow the whole rest as a name.
    if (block.find(':') == block.npos) return false;
    const std::string_view name = TakeUntil(block, ':');
    StoreHeader(message, name, TakeUntil(block, '\n'));
  }
  // Removes the empty line. When the block ends right after its headers there is none, and nothing
  // happens.
  TakeUntil(block, '\n');
  return true;
}

bool ReadBody(std::string_view& block, LarskTalkMessage& message) {
  // The block's size is unsigned, and cmp_greater compares the two by value. A message without a
  // length header has 0 here and gets an empty body.
  if (message.content_length < 0 || std::cmp_greater(message.content_length, block.size())) {
    return false;
  }
  message.body = block.substr(0, message.content_length);
  // Zero bytes after the body are skipped, so that the next message starts at the front. With the
  // body "abc" and two zero bytes, 5 bytes go; if only zero bytes follow, the block becomes empty.
  block.remove_prefix(std::min(block.find_first_not_of('\0', message.body.size()), block.size()));
  return true;
}

}  // namespace

LarskTalkString LocalEndpointName() {
  return "localhost:mac" + std::to_string(platform::GetProcessPID(platform::kCurrentProcess));
}

std::optional<LarskTalkString> WriteMessageText(const LarskTalkMessage& message,
                                                std::string_view default_sender) {
  if (message.target.empty()) return std::nullopt;
  HeaderWriter writer(":");
  writer.Add(kTarget, message.target);
  writer.Add(kSender, message.sender.empty() ? default_sender : message.sender);
  writer.Add(kSenderID, LocalEndpointName());
  writer.AddRequestHeaders(message);
  for (const auto& [name, value] : message.GetCustomHeaders()) {
    // A message that came from elsewhere carries its sender's, which is not ours.
    if (name != kSenderID) writer.Add(name, value);
  }
  writer.AddClosingHeaders(message);
  // Tested before the body is added, as the rule against line breaks holds for headers only.
  if (!writer.IsWellFormed()) return std::nullopt;
  writer.AddText("\n");
  writer.AddText(message.body);
  return writer.Take();
}

std::unique_ptr<LarskTalkMessage> ParseMessageBlock(std::string_view& block) {
  auto message = std::make_unique<LarskTalkMessage>();
  if (ReadHeaders(block, *message) && ReadBody(block, *message)) return message;
  // The failed read has already taken a part of the block, so what is left no longer starts at a
  // message.
  block = {};
  return nullptr;
}

LarskTalkString DescribeMessage(std::string_view kind, const LarskTalkMessage& message,
                                bool show_body) {
  // IsWellFormed is not consulted here, so the log also shows a message that could not be
  // transmitted.
  HeaderWriter writer(": ");
  writer.AddText("LT " + LarskTalkString(kind) + "------------------\n");
  writer.Add(kTarget, message.target);
  writer.Add(kSender, message.sender);
  writer.AddRequestHeaders(message);
  writer.AddClosingHeaders(message);
  const std::vector<LarskTalkHeader> custom_headers = message.GetCustomHeaders();
  if (!custom_headers.empty()) writer.AddText("Custom Headers:\n");
  for (const auto& [name, value] : custom_headers) writer.Add("   " + name, value);
  writer.AddText("\n" + (show_body ? message.body : "<<BODY OMITTED>>") + "\n");
  return writer.Take();
}
