#pragma once

#include <string>
#include <string_view>

// The 8-bit text of the messaging code. It may hold any byte.
using LarskTalkString = std::string;

// Changes only the letters A to Z, whatever the host's locale.
LarskTalkString LowercaseCopy(std::string_view text);
