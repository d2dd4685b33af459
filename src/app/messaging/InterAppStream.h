#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <utility>

#include "app/messaging/LarskTalkString.h"
#include "platform/system/MessagePorts.h"

// Carries blocks of bytes between the endpoints on this machine. A stream whose name another one
// holds already can neither receive nor send. Use it from one thread.
class InterAppStream {
 public:
  explicit InterAppStream(std::string_view name) { OpenLocalPort(name); }
  InterAppStream(const InterAppStream&) = delete;
  InterAppStream& operator=(const InterAppStream&) = delete;

  // Answers whether the target's port took the bytes.
  bool Send(std::string_view target, std::string_view bytes);

  // Lets in what has arrived, and answers whether a block is waiting.
  bool Poll();

  // Moves the oldest block to the end of the receive buffer. False for none, or an empty one.
  bool ReceiveBlock();
  bool HasReceivedBytes() const { return !receive_buffer_.empty(); }
  LarskTalkString TakeReceivedBytes() { return std::exchange(receive_buffer_, {}); }

 private:
  void OpenLocalPort(std::string_view name);
  void PortCallback(LarskTalkString block) { block_queue_.push_back(std::move(block)); }

  LarskTalkString receive_buffer_;
  std::deque<LarskTalkString> block_queue_;
  std::unique_ptr<platform::CFMessagePort> local_port_;
};
