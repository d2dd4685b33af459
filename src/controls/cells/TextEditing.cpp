/*
 * Sorts out the events and commands that cells with editable text share. Each function stands
 * alone and keeps no state.
 */
#include "controls/cells/TextEditing.h"

#include <utility>

#include "controls/menus/SCLContextMenuManager.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/windows/Scrap.h"

std::optional<char16_t> GetTypedCharacter(const SCLCarbonEvent& event) {
  const platform::EventRef ref = event.GetEventRef();
  // A key event counts as typed unless Command is down. Other text input counts once part of it is
  // fixed; a length of 0 means that it is all still being composed.
  const bool is_typed =
      event.GetEventKind() == platform::kEventTextInputUnicodeForKeyEvent
          ? !(platform::GetEventKeyModifiers(ref) & platform::kCmdKey)
          : event.GetSInt32Parameter(platform::kEventParamTextInputSendFixLen) > 0;
  const std::u16string text = platform::GetEventText(ref);
  if (!is_typed || text.empty()) return std::nullopt;
  // For a character outside the basic plane this is only the first half of its surrogate pair.
  return text.front();
}

bool IsKeyPress(const SCLCarbonEvent& event) {
  const platform::EventKind kind = event.GetEventKind();
  return kind == platform::kEventRawKeyDown || kind == platform::kEventRawKeyRepeat;
}

std::optional<OSType> GetEditShortcut(char character) {
  constexpr std::pair<char, OSType> kShortcuts[] = {
      {'a', kCommandSelectAll}, {'c', kCommandCopy}, {'v', kCommandPaste}, {'x', kCommandCut}};
  for (const auto& [key, command] : kShortcuts) {
    if (key == character) return command;
  }
  return std::nullopt;
}

void OfferTextToContextMenu(const SCLWString& text) {
  if (text.IsEmpty()) return;
  // The size is in bytes without a terminator: 3 units give 6.
  SCLContextMenuManager::GetInstance().SetSelectionData(
      platform::kScrapFlavorTypeUnicode, text.GetCString(), text.View().size() * sizeof(char16_t));
}
