/*
 * Keeps the custom headers of a message and ties a sent one to its pending request, which the
 * destructor withdraws. Headers are appended to a vector, and a map from name to index lets
 * SetHeader replace a value in place.
 */
#include "app/messaging/LarskTalkMessage.h"

#include "app/messaging/PendingResponses.h"
#include "platform/system/Global.h"

uint32_t NextSerialNumber() {
  struct SerialNumbers {
    uint32_t next = 1;
  };
  return platform::Global<SerialNumbers>().next++;
}

LarskTalkMessage::LarskTalkMessage(const LarskTalkMessage& other)
    : LarskTalkFields(other), was_sent_(other.was_sent_) {
  // The list is read from its front but SetHeader adds at the front, hence the reversed order.
  for (const LarskTalkHeader& header : other.GetCustomHeaders()) {
    SetHeader(header.name, header.value);
  }
}

LarskTalkMessage::~LarskTalkMessage() {
  if (was_sent_ && response_context != 0) WithdrawPendingRequest(serial_number);
}

void LarskTalkMessage::SetHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return;
  // emplace leaves an existing entry alone, so the new index counts only for a new name. Indexes
  // stay valid because no header is ever removed.
  const auto [entry, is_new] = header_indexes_.emplace(name, headers_.size());
  if (is_new) headers_.push_back({entry->first, {}});
  headers_[entry->second].value = value;
}

LarskTalkString LarskTalkMessage::GetHeader(std::string_view name) const {
  const auto entry = header_indexes_.find(name);
  return entry == header_indexes_.end() ? LarskTalkString() : headers_[entry->second].value;
}

std::vector<LarskTalkHeader> LarskTalkMessage::GetCustomHeaders() const {
  return {headers_.rbegin(), headers_.rend()};
}

bool LarskTalkMessage::AsksFor(std::string_view answer) const {
  return response_request.find(answer) != LarskTalkString::npos;
}

bool LarskTalkMessage::IsAnswer() const {
  return received != kNoSerialNumber || result != kNoSerialNumber || error != kNoSerialNumber;
}

bool LarskTalkMessage::IsAnswerTo(int32_t request_number) const {
  return received == request_number || result == request_number || error == request_number;
}
