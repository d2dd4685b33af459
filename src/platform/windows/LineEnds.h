// Our texts end their lines with carriage returns, those of other programs with line feeds.
#pragma once

#include "platform/display/Transfer.h"

namespace platform::internal {

// Gives every line of the text one `line_end`, whether it had CR, LF or both.
inline TransferData WithLineEnds(TransferData data, char line_end) {
  if (!data.text) return data;
  std::string result;
  char previous = '\0';
  for (const char byte : *data.text) {
    if (byte != '\n' || previous != '\r') result += byte == '\r' || byte == '\n' ? line_end : byte;
    previous = byte;
  }
  data.text = std::move(result);
  return data;
}

inline TransferData ForOtherPrograms(TransferData data) {
  return WithLineEnds(std::move(data), '\n');
}
inline TransferData FromOtherPrograms(TransferData data) {
  return WithLineEnds(std::move(data), '\r');
}

}  // namespace platform::internal
