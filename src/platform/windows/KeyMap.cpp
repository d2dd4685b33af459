/*
 * Turns the display's key events into toolbox keyboard events and converts modifier masks in both
 * directions. NewKeyEvent has MeaningOf find the text and key code, trying function keys first,
 * then the table of named keys, then the text that the key typed. A meaning without text stops the
 * path there, and no event is made. All the tables are constant, so nothing is remembered between
 * calls.
 */
#include "platform/windows/KeyMap.h"

#include <algorithm>

#include "platform/system/Unicode.h"
#include "platform/windows/EventData.h"

namespace platform::internal {
namespace {

using display::Key;

struct ModifierKey {
  display::Modifiers pc;
  EventModifiers toolbox;
};

// Read from left to right and from right to left by the two conversions, so no key may stand in
// two rows.
constexpr ModifierKey kModifierKeys[] = {
    {display::kCtrl, kCmdKey},    {display::kAlt, kOptionKey},      {display::kSuper, kControlKey},
    {display::kShift, kShiftKey}, {display::kCapsLock, kAlphaLock},
};

struct NamedKey {
  Key key;
  char character;
  uint8_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {Key::kReturn, kReturnCharCode, kReturnKeyCode},
    {Key::kKeypadEnter, kEnterCharCode, kEnterKeyCode},
    {Key::kTab, kTabCharCode, kTabKeyCode},
    {Key::kBackspace, kBackspaceCharCode, kBackspaceKeyCode},
    {Key::kDelete, kDeleteCharCode, kDeleteKeyCode},
    {Key::kEscape, kEscapeCharCode, kEscapeKeyCode},
    {Key::kInsert, kHelpCharCode, kHelpKeyCode},
    {Key::kHome, kHomeCharCode, kHomeKeyCode},
    {Key::kEnd, kEndCharCode, kEndKeyCode},
    {Key::kPageUp, kPageUpCharCode, kPageUpKeyCode},
    {Key::kPageDown, kPageDownCharCode, kPageDownKeyCode},
    {Key::kLeft, kLeftArrowCharCode, kLeftArrowKeyCode},
    {Key::kRight, kRightArrowCharCode, kRightArrowKeyCode},
    {Key::kUp, kUpArrowCharCode, kUpArrowKeyCode},
    {Key::kDown, kDownArrowCharCode, kDownArrowKeyCode},
};

// The US keyboard, indexed by key code.
constexpr std::u16string_view kPlainKeys =
    u"asdfhgzxcv§bqweryt123465=97-80]ou[ip\rlj'k;\\,/nm.\t `";
// Must match kPlainKeys position by position, since the index is the key code: '1' and '!' both
// stand at 18, and the carriage return at 36, which is kReturnKeyCode.
constexpr std::u16string_view kShiftedKeys =
    u"ASDFHGZXCV±BQWERYT!@#$^%+(&_*)}OU{IP\rLJ\"K:|<?NM>\t ~";

// A failed find gives npos, the largest size_t, so min picks whichever string has the character.
// 'A' is missing from the plain keys but stands at 0 in the shifted ones, so its code is 0, as for
// 'a'.
uint8_t KeyCodeOf(char16_t character) {
  const size_t index = std::min(kPlainKeys.find(character), kShiftedKeys.find(character));
  return index == std::u16string_view::npos ? kUnknownKeyCode : static_cast<uint8_t>(index);
}

struct KeyMeaning {
  std::u16string text;
  uint8_t code = kUnknownKeyCode;
};

KeyMeaning MeaningOf(const display::KeyChanged& key) {
  // Rests on the function keys being the last in Key and in order: F3 is 2 past kF1 and gets code
  // 0x63. The table has codes for twelve.
  if (key.key >= Key::kF1) {
    const int number = static_cast<int>(key.key) - static_cast<int>(Key::kF1);
    return {{kFunctionKeyCharCode}, kFunctionKeyCodes[number]};
  }
  // Comes before the text is looked at, so these keys have their fixed character whatever text the
  // display sent with them.
  const auto* named = std::ranges::find(kNamedKeys, key.key, &NamedKey::key);
  if (named != std::end(kNamedKeys))
    return {{static_cast<char16_t>(named->character)}, named->code};
  if (key.text.empty()) return {};

  KeyMeaning meaning{key.text, KeyCodeOf(key.text[0])};
  // Shortcuts are lower case, whatever Shift and Caps Lock do.
  char16_t& first = meaning.text[0];
  // Only A to Z change. The key code was found before this and stays right, since both cases share
  // a key.
  if ((ToEventModifiers(key.modifiers) & kCmdKey) && first >= u'A' && first <= u'Z') {
    first += u'a' - u'A';
  }
  return meaning;
}

EventKind KindOf(display::KeyChanged::Action action) {
  using Action = display::KeyChanged::Action;
  if (action == Action::kUp) return kEventRawKeyUp;
  return action == Action::kRepeat ? kEventRawKeyRepeat : kEventRawKeyDown;
}

}  // namespace

// Bits without a row are dropped. Ctrl with Shift gives 0x0100 | 0x0200 = 0x0300.
EventModifiers ToEventModifiers(display::Modifiers modifiers) {
  EventModifiers result = 0;
  for (const ModifierKey& key : kModifierKeys) {
    if (modifiers & key.pc) result |= key.toolbox;
  }
  return result;
}

// The reverse lookup; flags that are no keys, such as kButtonState, vanish.
display::Modifiers ToDisplayModifiers(EventModifiers modifiers) {
  display::Modifiers result = 0;
  for (const ModifierKey& key : kModifierKeys) {
    if (modifiers & key.toolbox) result |= key.pc;
  }
  return result;
}

OwnedEvent NewKeyEvent(const display::KeyChanged& key) {
  const KeyMeaning meaning = MeaningOf(key);
  if (meaning.text.empty()) return nullptr;
  OwnedEvent event = NewEvent(kEventClassKeyboard, KindOf(key.action));
  // The Mac Roman parameter has room for one character; the Unicode parameter below carries the
  // whole text.
  const char character = UTF16ToMacRoman(meaning.text)[0];
  SetEventParameter(event.get(), kEventParamKeyMacCharCodes, kParamTypeChar, character);
  SetEventParameter(event.get(), kEventParamKeyCode, kParamTypeUInt32, uint32_t{meaning.code});
  SetEventParameter(event.get(), kEventParamKeyModifiers, kParamTypeUInt32,
                    uint32_t{ToEventModifiers(key.modifiers)});
  SetEventText(event.get(), kEventParamKeyUnicodes, meaning.text);
  return event;
}

}  // namespace platform::internal
