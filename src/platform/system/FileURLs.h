// File URLs, as Apple events, drags and the desktop exchange them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing for a path that is not absolute.
std::optional<std::string> FileURLFromPath(std::string_view path);

// Nothing for any URL but that of a file on this machine.
std::optional<std::string> PathFromFileURL(std::string_view url);

}  // namespace platform
