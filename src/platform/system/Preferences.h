#pragma once

// Text preferences of the current application. They are kept in a property list in the user's
// preferences folder, named after the main bundle.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace platform {

// Nothing when the key has no text, or the file is missing or damaged.
std::optional<std::u16string> CFPreferencesCopyAppValue(std::u16string_view key);

// Stores the value at once, keeping what other processes have stored under other keys.
OSStatus CFPreferencesSetAppValue(std::u16string_view key, std::u16string_view value);

}  // namespace platform
