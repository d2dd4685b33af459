#include "platform/display/Display.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform::display {

double Display::SystemTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<int> WaitForDescriptors(std::span<const int> descriptors, double seconds) {
  std::vector<pollfd> polled;
  for (const int descriptor : descriptors) polled.push_back({descriptor, POLLIN, 0});
  // Rounded up, or a caller would spin through the last millisecond before its deadline.
  const int milliseconds = Truncate(std::ceil(std::max(seconds, 0.0) * 1000));

  std::vector<int> ready;
  if (poll(polled.data(), polled.size(), milliseconds) <= 0) return ready;
  for (const pollfd& entry : polled) {
    if (entry.revents != 0) ready.push_back(entry.fd);
  }
  return ready;
}

}  // namespace platform::display
