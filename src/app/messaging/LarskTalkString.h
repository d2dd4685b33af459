#pragma once

#include <string>

// The 8-bit text of the messaging code. It may hold any byte.
using LarskTalkString = std::string;
