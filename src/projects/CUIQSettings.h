// The framework's settings, which the core's session keeps as texts under a section and a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/core/QString.h"

namespace CUIQUtilities {

// These two use the section "ui". A boolean is stored as "true" or "false".
bool SetUISetting(const ostrel::q::QString& key, const ostrel::q::QString& value);
bool GetUIBoolSetting(const ostrel::q::QString& key, bool default_value);

// Each value is clamped to -999..9999, and no values clear the setting. False for an empty section
// or key, and when the core refuses.
bool SetSettingsIntArray(const ostrel::q::QString& section, const ostrel::q::QString& key,
                         std::span<const int32_t> values);
// Nothing unless a well-formed list of exactly `count` values is stored.
std::optional<std::vector<int32_t>> GetSettingsIntArray(const ostrel::q::QString& section,
                                                        const ostrel::q::QString& key,
                                                        size_t count);

}  // namespace CUIQUtilities
