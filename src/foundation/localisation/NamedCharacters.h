#pragma once

// The characters that localised texts can write by name, as in "#{eacute}". Names include their
// braces.

#include <optional>
#include <string_view>

std::optional<char16_t> FindNamedCharacter(std::u16string_view name);

// Empty for a character that has no name.
std::u16string_view FindCharacterName(char16_t character);

// The character that "^" followed by `code` stands for, as "^T" does for the trade mark sign.
// "^^" is not among them.
std::optional<char16_t> FindCaretCharacter(char16_t code);

// The character that a backslash followed by `code` stands for.
std::optional<char16_t> FindBackslashCharacter(char16_t code);
