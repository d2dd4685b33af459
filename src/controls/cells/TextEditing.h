// What the cells of editable text have in common.
#pragma once

#include <optional>

#include "foundation/object/SCLCommands.h"

class SCLCarbonEvent;
class SCLWString;

// The first unit of a text-input event. Nothing while an input method is still composing the text,
// and for a key that is pressed with Command.
std::optional<char16_t> GetTypedCharacter(const SCLCarbonEvent& event);

bool IsKeyPress(const SCLCarbonEvent& event);

// The edit command of a key that is pressed with Command alone: A, C, V and X.
std::optional<OSType> GetEditShortcut(char character);

// Tells the contextual menu that is being built what it is about, unless the text is empty.
void OfferTextToContextMenu(const SCLWString& text);
