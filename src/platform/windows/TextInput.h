// How typed and composed text reaches the user focus.
#pragma once

#include <string_view>

#include "platform/windows/Events.h"

namespace platform::internal {

OwnedEvent NewComposedTextEvent(std::u16string_view text, bool confirmed);

// Offers the text of a key press that no handler took.
OSStatus DispatchKeyText(EventRef key_event);
// Confirmed text that no handler takes as such is offered again as if it had been typed.
OSStatus DispatchComposedText(EventRef event);

// Makes the input method forget what it is composing. No event is sent.
void EndComposition();

}  // namespace platform::internal
