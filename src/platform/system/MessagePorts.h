// Named ports through which the user's processes hand each other blocks of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace platform {

inline constexpr size_t kMaxPortMessageSize = size_t{256} << 20;

// The receiving end. Its name is free again when it is deleted, or when its process dies.
class CFMessagePort {
 public:
  using Callback = std::function<void(int32_t message_id, std::string data)>;

  virtual ~CFMessagePort() = default;

  // Hands the messages that have arrived to the callback, oldest first. It never blocks, and
  // leaves some for the next call when they keep coming. The callback must not delete the port.
  virtual void Poll() = 0;
};

// Null when the name is taken, or when there is no private folder for the ports.
std::unique_ptr<CFMessagePort> CFMessagePortCreateLocal(std::string_view name,
                                                        CFMessagePort::Callback callback);

// Leaves a message at the port of that name, whose owner need not be polling. It waits, for at most
// `timeout` seconds, only when thousands of messages lie there already. No such port gives
// kPortNotFoundErr.
OSErr CFMessagePortSendRequest(std::string_view name, int32_t message_id, std::string_view data,
                               int timeout);

}  // namespace platform
