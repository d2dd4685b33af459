// Showing files and folders to the user: in the Finder, and in the file-browser application.
#pragma once

#include <cstdint>
#include <span>

#include "app/messaging/LarskTalk.h"
#include "client/gen/FileSpecPlus.h"
#include "client/gen/String.h"
#include "platform/Errors.h"

// Asks the Finder to open the item of an alias record, or else to select it in its folder, and
// brings the Finder to the front. Answers the first error: kProcessNotFoundErr without a Finder.
platform::OSErr SendFinderEvent(std::span<const uint8_t> alias_record, bool open);

// The same for the item of a specification, whose path ends in "/" when it names a folder.
// Answers 0, or 5 when the item cannot be found or the Finder not be told.
int32_t RevealInFinder(const ostrel::ktl::gen::FileSpecPlus<char16_t>& spec, bool open);

// Sends the file browser a script that shows the path, starting the browser if need be and giving
// it a little time to come up. A drive path such as "C:\x" becomes "/C/x". Whether the browser got
// the script is not known, so it always answers -1.
int32_t ShowInLarsk(const ostrel::ktl::gen::String<char>& path);

// What the file browser answers is of no interest.
int32_t IgnoreReply(LarskTalkKind kind, const LarskTalkMessage& message,
                    LarskTalkString* result_text, intptr_t callback_value);
