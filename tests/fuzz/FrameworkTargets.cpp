// Messages from other programs, and JPEG pictures.
#include <string_view>

#include "app/messaging/LarskTalkFormat.h"
#include "dialogs/JPEGDecoder.h"
#include "foundation/streams/SCLStream.h"
#include "fuzz/FuzzTargets.h"
#include "support/framework/TestJPEG.h"

namespace fuzz {
namespace {

// As a received block is read: message after message, until one is malformed.
void ReadMessages(std::span<const uint8_t> input) {
  // The loop has no step of its own. It goes on only because ParseMessageBlock takes each message
  // off the front of `block`; a parser that returned a message and left the block alone would keep
  // it here for ever.
  for (std::string_view block(reinterpret_cast<const char*>(input.data()), input.size());
       !block.empty();) {
    const std::unique_ptr<LarskTalkMessage> message = ParseMessageBlock(block);
    if (!message) break;
    DescribeMessage("RECEIVE", *message, true);
    message->GetCustomHeaders();
  }
}

// The second seed is the same text twice, so that the loop in ReadMessages goes round more than
// once.
std::vector<Bytes> MessageSeeds() {
  LarskTalkMessage message;
  message.target = "viewer";
  message.type = "Jovelang";
  message.timeout = 5;
  message.response_request = "Result";
  message.body = "open\n:x";
  message.SetHeader("Path", "/tmp/a b");
  const std::string text = *WriteMessageText(message, "me");
  return {BytesOf(text), BytesOf(text + text)};
}

void ReadJPEG(std::span<const uint8_t> input) {
  SCLStream stream;
  stream.OpenWithBytes(input.data(), static_cast<int32_t>(input.size()));
  DecodeJPEGToPixMap(stream);
}

std::vector<Bytes> JPEGSeeds() {
  // No side is a multiple of 8, the side of a JPEG block, so the blocks at the edges are only
  // partly picture: 13 samples take two blocks, which hold 16.
  return {test::MakeJPEG(13, 7, {200, 100, 30}), test::MakeJPEG(9, 17, {60})};
}

}  // namespace

const Target kMessages{"messages", ReadMessages, MessageSeeds};
const Target kJPEG{"jpeg", ReadJPEG, JPEGSeeds};

}  // namespace fuzz
