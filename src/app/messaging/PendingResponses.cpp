#include "app/messaging/PendingResponses.h"

#include <map>

#include "platform/system/Global.h"

namespace {

std::map<uint32_t, LarskTalkPending>& PendingRequests() {
  return platform::Global<std::map<uint32_t, LarskTalkPending>, platform::kKeptWhileLoaded,
                          struct RequestsGlobal>();
}

}  // namespace

void AddPendingRequest(const LarskTalkPending& request) {
  PendingRequests().emplace(request.serial_number, request);
}

intptr_t TakePendingContext(uint32_t serial_number) {
  const auto entry = PendingRequests().find(serial_number);
  if (entry == PendingRequests().end()) return 0;
  const intptr_t context = entry->second.response_context;
  if (--entry->second.expected_answers == 0) PendingRequests().erase(entry);
  return context;
}

void WithdrawPendingRequest(uint32_t serial_number) { PendingRequests().erase(serial_number); }

void WithdrawPendingRequests(const Vexobjects::LarskTalk& endpoint) {
  std::erase_if(PendingRequests(),
                [&](const auto& entry) { return entry.second.endpoint == &endpoint; });
}
