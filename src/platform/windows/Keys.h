// Modifier keys, character codes and key codes.
//
// Command is the keyboard's Ctrl key, Option is Alt and Control is Super. The right mouse button is
// a click with Control held.
#pragma once

#include <cstdint>

namespace platform {

using EventModifiers = uint16_t;

inline constexpr EventModifiers kActiveFlag = 0x0001;   // An activate event activates.
inline constexpr EventModifiers kButtonState = 0x0080;  // In an event record: the button is up.
inline constexpr EventModifiers kCmdKey = 0x0100;
inline constexpr EventModifiers kShiftKey = 0x0200;
inline constexpr EventModifiers kAlphaLock = 0x0400;
inline constexpr EventModifiers kOptionKey = 0x0800;
inline constexpr EventModifiers kControlKey = 0x1000;

// Whether exactly the wanted keys are held. Caps Lock counts only where it is wanted.
constexpr bool ModifiersAre(uint32_t modifiers, EventModifiers wanted) {
  return (modifiers & (kCmdKey | kShiftKey | kOptionKey | kControlKey | wanted)) == wanted;
}

// The characters of the keys that type no text.
inline constexpr char kHomeCharCode = 0x01;
inline constexpr char kEnterCharCode = 0x03;
inline constexpr char kEndCharCode = 0x04;
inline constexpr char kHelpCharCode = 0x05;
inline constexpr char kBackspaceCharCode = 0x08;
inline constexpr char kTabCharCode = 0x09;
inline constexpr char kPageUpCharCode = 0x0B;
inline constexpr char kPageDownCharCode = 0x0C;
inline constexpr char kReturnCharCode = 0x0D;
inline constexpr char kFunctionKeyCharCode = 0x10;
inline constexpr char kEscapeCharCode = 0x1B;
inline constexpr char kLeftArrowCharCode = 0x1C;
inline constexpr char kRightArrowCharCode = 0x1D;
inline constexpr char kUpArrowCharCode = 0x1E;
inline constexpr char kDownArrowCharCode = 0x1F;
inline constexpr char kDeleteCharCode = 0x7F;  // Deletes forward.

// Key codes. A key that types a character has the code of that character's key on a US keyboard.
inline constexpr uint8_t kReturnKeyCode = 0x24;
inline constexpr uint8_t kTabKeyCode = 0x30;
inline constexpr uint8_t kSpaceKeyCode = 0x31;
inline constexpr uint8_t kBackspaceKeyCode = 0x33;
inline constexpr uint8_t kEscapeKeyCode = 0x35;
inline constexpr uint8_t kEnterKeyCode = 0x4C;
inline constexpr uint8_t kHelpKeyCode = 0x72;
inline constexpr uint8_t kHomeKeyCode = 0x73;
inline constexpr uint8_t kPageUpKeyCode = 0x74;
inline constexpr uint8_t kDeleteKeyCode = 0x75;
inline constexpr uint8_t kEndKeyCode = 0x77;
inline constexpr uint8_t kPageDownKeyCode = 0x79;
inline constexpr uint8_t kLeftArrowKeyCode = 0x7B;
inline constexpr uint8_t kRightArrowKeyCode = 0x7C;
inline constexpr uint8_t kDownArrowKeyCode = 0x7D;
inline constexpr uint8_t kUpArrowKeyCode = 0x7E;
inline constexpr uint8_t kUnknownKeyCode = 0xFF;
inline constexpr uint8_t kFunctionKeyCodes[] = {0x7A, 0x78, 0x63, 0x76, 0x60, 0x61,  // F1 to F12
                                                0x62, 0x64, 0x65, 0x6D, 0x67, 0x6F};

}  // namespace platform
