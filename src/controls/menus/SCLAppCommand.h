// The keyboard-shortcut registry: commands of the application that keys can reach outside the
// menus. A shortcut belongs to a named group, and the current group wins over the global one, so
// that one key can mean different things in different places.
//
//   RegisterAppCommand(u"Edit", u"Reset", u"Reset Text", this, kCommandReset, 0);
//   AddShortcut(u"Edit", u"Reset", u"Text", PackShortcut('R', /*option=*/true, false, false,
//   false));
//   ...
//   if (!handled) DispatchShortcutKey(event_message);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLMemory.h"
#include "foundation/text/SCLWString.h"
#include "platform/Errors.h"

class SCLEventMessage;
class SCLFileAcc;

// Asks the application which shortcut group is current; whoever answers sets it.
inline constexpr OSType kCommandShortcutGroup = FourCC("HKGR");
// The type of a file or a resource that holds a saved table.
inline constexpr OSType kShortcutTableType = FourCC("HKEY");
// The command of one that was made only by adding a shortcut.
inline constexpr OSType kCommandNone = FourCC("NONE");

// A key and its modifiers in 32 bits: the character in the low half (letters in upper case), the
// modifier bits above it. 0 is no shortcut.
using SCLPackedShortcut = uint32_t;
inline constexpr SCLPackedShortcut kShortcutCommand = 0x01000000;
inline constexpr SCLPackedShortcut kShortcutShift = 0x02000000;
inline constexpr SCLPackedShortcut kShortcutOption = 0x08000000;
inline constexpr SCLPackedShortcut kShortcutControl = 0x10000000;
inline constexpr SCLPackedShortcut kShortcutKeyMask = 0x0000FFFF;

SCLPackedShortcut PackShortcut(char16_t key, bool option, bool control, bool shift, bool command);

struct SCLShortcutEntry : SCLMemory {
  SCLPackedShortcut shortcut = 0;
  SCLWString group;  // Empty for none, which counts as the global group.
};

// A command named by a pair of keys, with the handler it is sent to and its shortcuts.
class SCLAppCommand : public SCLMemory {
 public:
  SCLWString first_key;
  SCLWString second_key;
  SCLWString label;
  // Null for none; kRoutedTarget for the application's routing. Borrowed.
  SCLWeakRef<SCLMessageHandler> target;
  OSType command = kCommandNone;
  int32_t value = 0;  // The registry only keeps it.
  std::vector<SCLShortcutEntry> shortcuts;
};

using SCLAppCommandList = std::vector<std::unique_ptr<SCLAppCommand>>;

// What the process keeps, in platform::Global. A test may start it afresh with
// platform::ResetGlobal<SCLShortcutRegistry>().
struct SCLShortcutRegistry {
  std::optional<SCLAppCommandList> commands;
  std::optional<std::vector<SCLWString>> groups;
  SCLWString current_group;
};

// Null until the first command is registered. Nothing is ever removed.
const SCLAppCommandList* GetAppCommandList();
// A pair that is registered already takes the new label, target, command and value.
SCLAppCommand* RegisterAppCommand(const SCLWString& first_key, const SCLWString& second_key,
                                  const SCLWString& label, SCLMessageHandler* target,
                                  OSType command, int32_t value);
// Registers the pair first if need be, and the group too.
void AddShortcut(const SCLWString& first_key, const SCLWString& second_key, const SCLWString& group,
                 SCLPackedShortcut shortcut);

// The global group's name is localised at each use. An empty name stands for it.
SCLWString GetGlobalShortcutGroup();
void RegisterShortcutGroup(const SCLWString& name);
// Null until the first group is registered.
const std::vector<SCLWString>* GetShortcutGroupList();
void SetCurrentShortcutGroup(const SCLWString& name);
const SCLWString& GetCurrentShortcutGroup();
// Asks the application with kCommandShortcutGroup; unanswered, the global group is current.
void UpdateCurrentShortcutGroup();

// For a key-down that routing left unhandled. A Command combination is never a shortcut here.
// Answers whether the command's target carried it out.
bool DispatchShortcutKey(const SCLEventMessage& message);

// "Ctrl+Shift+" and "F"; the key text is empty for anything but a digit or a letter.
void FormatShortcutText(SCLPackedShortcut shortcut, SCLWString& modifiers, SCLWString& key);

// The whole table, in the data fork; a missing file is created with the application's creator.
platform::OSErr SaveShortcuts(SCLFileAcc& file);
// These add what a saved table holds, and answer whether all of it was read.
bool LoadShortcutsFromFile(SCLFileAcc& file);
bool LoadShortcutsFromResource(std::string_view name);
