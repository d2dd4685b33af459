// The requests of this process that still await answers.
#pragma once

#include <cstdint>

namespace Vexobjects {
class LarskTalk;
}

struct LarskTalkPending {
  uint32_t serial_number = 0;
  intptr_t response_context = 0;
  const Vexobjects::LarskTalk* endpoint = nullptr;
  int32_t expected_answers = 1;
};

void AddPendingRequest(const LarskTalkPending& request);

// Counts one answer, and forgets the request after its last. 0 for a request that is not pending.
intptr_t TakePendingContext(uint32_t serial_number);

void WithdrawPendingRequest(uint32_t serial_number);
void WithdrawPendingRequests(const Vexobjects::LarskTalk& endpoint);
