// Short texts that the desktop shows in a corner of the screen.
#pragma once

#include <cstdint>
#include <string>

namespace platform::internal {

// Answers the notice's id, or 0 where the desktop shows none. Both texts are UTF-8.
uint32_t ShowDesktopNotice(const std::string& program_name, const std::string& text);
void CloseDesktopNotice(uint32_t id);

}  // namespace platform::internal
