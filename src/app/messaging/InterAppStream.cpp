/*
 * Gives a stream a local message port whose callback queues the blocks that arrive. Poll runs the
 * port, ReceiveBlock moves one queued block into the receive buffer, and Send reaches another
 * stream's port by the same prefixed name.
 */
#include "app/messaging/InterAppStream.h"

namespace {

constexpr std::string_view kPortNamePrefix = R"(\\.\port\Kesh_and_Dovan_)";
constexpr int32_t kMessageID = 1;
constexpr int kSendTimeoutSeconds = 10;

std::string PortName(std::string_view endpoint) {
  return std::string(kPortNamePrefix).append(endpoint);
}

}  // namespace

void InterAppStream::OpenLocalPort(std::string_view name) {
  local_port_ = platform::CFMessagePortCreateLocal(
      PortName(name), [this](int32_t, std::string data) { PortCallback(std::move(data)); });
}

bool InterAppStream::Send(std::string_view target, std::string_view bytes) {
  return local_port_ && platform::CFMessagePortSendRequest(PortName(target), kMessageID, bytes,
                                                           kSendTimeoutSeconds) == platform::kNoErr;
}

bool InterAppStream::Poll() {
  if (!local_port_) return false;
  local_port_->Poll();
  return !block_queue_.empty();
}

// An empty block is taken off the queue too, so false does not prove that the queue was empty.
bool InterAppStream::ReceiveBlock() {
  if (block_queue_.empty()) return false;
  const LarskTalkString block = std::move(block_queue_.front());
  block_queue_.pop_front();
  receive_buffer_ += block;
  return !block.empty();
}
