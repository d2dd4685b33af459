#pragma once

#include <cstdint>

#include "foundation/text/SCLWString.h"

// A byte count for people: "512 Bytes", "1.5 KB", "3 GB". Hundredths are cut, not rounded, and
// left out when they are 0. A translation of the number's format is used only when it takes two
// integers, as the English one does.
SCLWString FormatFileSizeText(uint64_t bytes);

// Whether the format holds exactly two conversions, both of integers, and nothing else that
// takes an argument.
bool IsTwoIntegerFormat(std::u16string_view format);
