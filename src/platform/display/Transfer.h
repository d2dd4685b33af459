// What can be handed to and taken from other programs, by the clipboard or by a drag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

struct TransferData {
  std::optional<std::string> text;  // UTF-8.
  std::vector<std::string> files;   // Absolute paths on this machine.

  friend bool operator==(const TransferData&, const TransferData&) = default;
};

// A drag of ours as other programs see it. Destroying it without a drop withdraws it.
class OutgoingDrag {
 public:
  enum class Target { kOwnWindow, kRefuses, kAccepts };

  virtual ~OutgoingDrag() = default;

  // Follows the mouse, and answers what is under it. The bare desktop refuses.
  virtual Target MoveTo(Point global) = 0;
  // Drops on the program under the mouse and waits, for a limited time, until it has the data.
  virtual bool Drop() = 0;
};

}  // namespace platform
