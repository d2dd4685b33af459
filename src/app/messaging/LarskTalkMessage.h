#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "app/messaging/LarskTalkString.h"

namespace Vexobjects {
class LarskTalk;
}

// The type of a message whose body is a script.
inline constexpr std::string_view kLarskTalkScriptType = "Jovelang";

// The three answers. Each word names a header, and asks for that answer in a response request.
inline constexpr std::string_view kLarskTalkReceived = "Received";
inline constexpr std::string_view kLarskTalkResult = "Result";
inline constexpr std::string_view kLarskTalkError = "Error";

// The custom header in which an error answer carries the handler's code.
inline constexpr std::string_view kLarskTalkErrorCode = "Error-Code";

inline constexpr int32_t kNoSerialNumber = -1;

struct LarskTalkHeader {
  LarskTalkString name;
  LarskTalkString value;

  friend bool operator==(const LarskTalkHeader&, const LarskTalkHeader&) = default;
};

// Counts from 1, for the whole process.
uint32_t NextSerialNumber();

// The fields of a message, apart from its custom headers.
struct LarskTalkFields {
  LarskTalkString target;
  LarskTalkString sender;
  int32_t timeout = 0;  // Carried, not acted on.
  LarskTalkString type;
  LarskTalkString response_request;
  // The caller's value, which comes back on the answers. It is never transmitted.
  intptr_t response_context = 0;
  LarskTalkString timestamp;   // Only ever read.
  int32_t content_length = 0;  // As read; the writer counts the body.
  uint32_t serial_number = NextSerialNumber();
  // In an answer, one of these is the serial number of the request.
  int32_t received = kNoSerialNumber;
  int32_t result = kNoSerialNumber;
  int32_t error = kNoSerialNumber;
  LarskTalkString body;
};

// One request or answer between applications.
//
// Keep a message that was sent with a response context until it is answered: destroying it, or a
// copy of it, withdraws the context.
class LarskTalkMessage : public LarskTalkFields {
 public:
  LarskTalkMessage() = default;
  // The copy lists the custom headers in the reverse order.
  LarskTalkMessage(const LarskTalkMessage& other);
  LarskTalkMessage& operator=(const LarskTalkMessage&) = delete;
  ~LarskTalkMessage();

  // Replaces the value of a header, or puts a new one at the front. An empty name is ignored.
  void SetHeader(std::string_view name, std::string_view value);
  // Empty when there is no such header.
  LarskTalkString GetHeader(std::string_view name) const;
  std::vector<LarskTalkHeader> GetCustomHeaders() const;

  bool AsksFor(std::string_view answer) const;
  bool IsAnswer() const;
  bool IsAnswerTo(int32_t request_number) const;
  bool IsEmptyScript() const { return type == kLarskTalkScriptType && body.empty(); }
  bool IsPing() const { return IsEmptyScript() && !IsAnswer(); }

 private:
  friend class Vexobjects::LarskTalk;

  std::vector<LarskTalkHeader> headers_;  // The front of the list is last.
  std::map<LarskTalkString, size_t, std::less<>> header_indexes_;
  // A received message bears its sender's serial number, which means nothing here.
  bool was_sent_ = false;
};
