// The text in which a message travels: "Name:value" lines, an empty line, and the body.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/messaging/LarskTalkMessage.h"

// How this process names itself in the "Sender-ID" header.
LarskTalkString LocalEndpointName();

// `default_sender` stands in for an empty sender. Nothing for a message without a target, or with
// a header that would not read back as one header.
std::optional<LarskTalkString> WriteMessageText(const LarskTalkMessage& message,
                                                std::string_view default_sender);

// Reads the message at the front of the block and removes it from there. A malformed one gives
// null, and takes the rest of the block with it.
std::unique_ptr<LarskTalkMessage> ParseMessageBlock(std::string_view& block);

// The entry that the debug log gets for a message.
LarskTalkString DescribeMessage(std::string_view kind, const LarskTalkMessage& message,
                                bool show_body);
