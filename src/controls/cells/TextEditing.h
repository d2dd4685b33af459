// What the cells of editable text have in common.
#pragma once

#include <optional>

class SCLCarbonEvent;
class SCLWString;

// The first unit of a text-input event. Nothing while an input method is still composing the text,
// and for a key that is pressed with Command.
std::optional<char16_t> GetTypedCharacter(const SCLCarbonEvent& event);

bool IsKeyPress(const SCLCarbonEvent& event);

// Tells the contextual menu that is being built what it is about, unless the text is empty.
void OfferTextToContextMenu(const SCLWString& text);
