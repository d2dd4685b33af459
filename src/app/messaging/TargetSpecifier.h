// A target is named as name[-version[-locale]][#instance], for example "larsk-2.0-en_us#2".
#pragma once

#include <optional>
#include <string_view>

#include "app/messaging/LarskTalkString.h"

// A part that is absent is empty.
LarskTalkString TargetNamePart(std::string_view specifier);
LarskTalkString TargetVersionPart(std::string_view specifier);
LarskTalkString TargetLocalePart(std::string_view specifier);
LarskTalkString TargetInstancePart(std::string_view specifier);

// The number with which a version starts: "2.0" and "2beta" give 2, "beta" nothing.
std::optional<double> ReadVersionNumber(std::string_view version);

// The user's locale as a folder is named ("en_US"), and as a specifier names it ("en_us").
LarskTalkString CurrentLocaleTag();
LarskTalkString CurrentLocaleName();
