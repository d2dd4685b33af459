/*
 * Keeps a process-wide table of commands, each named by a pair of keys and carrying shortcuts in
 * named groups, and turns key-downs into those commands. Registering a command and adding its
 * shortcuts may come in either order, as both look up the pair and create it if it is missing. A
 * key-down is packed into the same 32-bit form as the stored shortcuts, looked up by equality, and
 * sent to the target of the command found. Saving writes only pairs, shortcuts and groups, so
 * targets and command codes have to come from registration.
 */
#include "controls/menus/SCLAppCommand.h"

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "foundation/localisation/Localize.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/system/Global.h"
#include "platform/system/TextEncodings.h"
#include "platform/windows/Keys.h"

namespace {

constexpr int32_t kTableVersion = 2;
constexpr platform::TextEncoding kKeyEncoding = platform::GetApplicationTextEncoding();

SCLShortcutRegistry& TheRegistry() { return platform::Global<SCLShortcutRegistry>(); }

SCLAppCommand* FindCommand(const SCLWString& first_key, const SCLWString& second_key) {
  if (!TheRegistry().commands) return nullptr;
  for (const auto& command : *TheRegistry().commands) {
    if (command->first_key == first_key && command->second_key == second_key) {
      return command.get();
    }
  }
  return nullptr;
}

bool IsGlobalGroup(const SCLWString& group) {
  return group.IsEmpty() || group == GetGlobalShortcutGroup();
}

// Walks every shortcut in order. One of the current group is taken at once; otherwise the last of
// the global group.
SCLAppCommand* FindCommandFor(SCLPackedShortcut shortcut) {
  // Relies on the caller for a list that exists. If R is bound globally by two commands and under
  // the current group by a third, the third is found wherever it stands; without it, the later of
  // the global two wins.
  SCLAppCommand* candidate = nullptr;
  const SCLWString& current = GetCurrentShortcutGroup();
  for (const auto& command : *TheRegistry().commands) {
    for (const SCLShortcutEntry& entry : command->shortcuts) {
      if (entry.shortcut != shortcut) continue;
      if (entry.group == current) return command.get();
      if (IsGlobalGroup(entry.group)) candidate = command.get();
    }
  }
  return candidate;
}

char16_t ToUpperASCII(char16_t key) { return key >= u'a' && key <= u'z' ? key - u'a' + u'A' : key; }

void WriteKeyText(SCLStream& stream, const SCLWString& text) {
  SCLString bytes;
  text.ToText(kKeyEncoding, bytes);
  stream.WriteLong(bytes.GetLength());
  stream.WriteData(bytes.GetCString(), bytes.GetLength());
}

SCLWString ReadKeyText(SCLStream& stream) {
  const int32_t length = stream.ReadCount();
  std::string bytes(static_cast<size_t>(length), '\0');
  stream.ReadData(bytes.data(), length);
  SCLWString text;
  text.AssignText(kKeyEncoding, bytes);
  return text;
}

// Each pair that is read whole is added, also when a later one is cut off.
bool LoadShortcuts(SCLStream& stream) {
  if (stream.GetSize() == 0 || stream.ReadLong() != kTableVersion) return false;
  const int32_t count = stream.ReadLong();
  for (int32_t pair = 0; pair < count; ++pair) {
    const SCLWString first_key = ReadKeyText(stream);
    const SCLWString second_key = ReadKeyText(stream);
    const SCLPackedShortcut shortcut = stream.ReadULong();
    const SCLWString group = ReadKeyText(stream);
    // Tested after all four parts are read and before the add, so that a pair cut off halfway
    // leaves nothing in the registry.
    if (stream.IsDamaged()) return false;
    AddShortcut(first_key, second_key, group, shortcut);
  }
  // A negative count skips the loop and still fails; a count of 0 is a valid, empty table.
  return count >= 0 && !stream.IsDamaged();
}

}  // namespace

// The key fills the low 16 bits and the modifier bits lie above them, so neither disturbs the
// other: 'R' (0x52) with Option gives 0x08000052. The key is taken as it is; since
// DispatchShortcutKey looks for letters in upper case, a lower-case one packed here is not found.
SCLPackedShortcut PackShortcut(char16_t key, bool option, bool control, bool shift, bool command) {
  SCLPackedShortcut packed = key;
  if (command) packed |= kShortcutCommand;
  if (shift) packed |= kShortcutShift;
  if (option) packed |= kShortcutOption;
  if (control) packed |= kShortcutControl;
  return packed;
}

const SCLAppCommandList* GetAppCommandList() {
  return TheRegistry().commands ? &*TheRegistry().commands : nullptr;
}

// Renews an existing pair in place and leaves its shortcuts alone; that is how a command first
// made by AddShortcut or a loaded table gets its target. The list holds pointers, so the returned
// command stays where it is while the list grows.
SCLAppCommand* RegisterAppCommand(const SCLWString& first_key, const SCLWString& second_key,
                                  const SCLWString& label, SCLMessageHandler* target,
                                  OSType command, int32_t value) {
  SCLAppCommand* found = FindCommand(first_key, second_key);
  if (!found) {
    SCLShortcutRegistry& registry = TheRegistry();
    if (!registry.commands) registry.commands.emplace();
    found = registry.commands->emplace_back(std::make_unique<SCLAppCommand>()).get();
    found->first_key = first_key;
    found->second_key = second_key;
  }
  found->label = label;
  found->target = target;
  found->command = command;
  found->value = value;
  return found;
}

void AddShortcut(const SCLWString& first_key, const SCLWString& second_key, const SCLWString& group,
                 SCLPackedShortcut shortcut) {
  SCLAppCommand* command = FindCommand(first_key, second_key);
  // Made without a target, so until the pair is registered a key that leads to it makes
  // DispatchShortcutKey answer false.
  if (!command) command = RegisterAppCommand(first_key, second_key, {}, nullptr, kCommandNone, 0);
  // One shortcut may stand in several groups of a command, but once in each, so loading a table
  // twice adds nothing.
  const bool is_there = std::ranges::any_of(command->shortcuts, [&](const SCLShortcutEntry& entry) {
    return entry.shortcut == shortcut && entry.group == group;
  });
  if (is_there) return;
  SCLShortcutEntry& entry = command->shortcuts.emplace_back();
  entry.shortcut = shortcut;
  entry.group = group;
  RegisterShortcutGroup(group);
}

SCLWString GetGlobalShortcutGroup() { return LocalizeZString(SCLWString(u"$$$/Global=Global")); }

void RegisterShortcutGroup(const SCLWString& name) {
  SCLShortcutRegistry& registry = TheRegistry();
  if (!registry.groups) registry.groups.emplace();
  const SCLWString group = name.IsEmpty() ? GetGlobalShortcutGroup() : name;
  if (std::ranges::find(*registry.groups, group) == registry.groups->end()) {
    registry.groups->push_back(group);
  }
}

const std::vector<SCLWString>* GetShortcutGroupList() {
  return TheRegistry().groups ? &*TheRegistry().groups : nullptr;
}

void SetCurrentShortcutGroup(const SCLWString& name) { TheRegistry().current_group = name; }

const SCLWString& GetCurrentShortcutGroup() { return TheRegistry().current_group; }

void UpdateCurrentShortcutGroup() {
  if (!SendControlMessageNoFlag(nullptr, kRoutedTarget, kCommandShortcutGroup)) {
    SetCurrentShortcutGroup(GetGlobalShortcutGroup());
  }
}

bool DispatchShortcutKey(const SCLEventMessage& message) {
  const platform::EventRecord& record = message.GetEventRecord();
  const auto key = ToUpperASCII(static_cast<unsigned char>(record.CharCode()));
  const SCLPackedShortcut shortcut =
      PackShortcut(key, record.modifiers & platform::kOptionKey,
                   record.modifiers & platform::kControlKey, record.modifiers & platform::kShiftKey,
                   /*command=*/false);
  // FindCommandFor reads the list without testing for it, so it must exist by here.
  if (shortcut == 0 || !GetAppCommandList()) return false;

  const SCLAppCommand* command = FindCommandFor(shortcut);
  SCLMessageHandler* target = command ? command->target.get() : nullptr;
  if (!target) return false;
  SCLApplication* application = SCLApplication::Get();
  const OSType code = command->command;
  // The first message only asks whether the target can take the command; the second carries it
  // out, and its answer is the result.
  if (!SendControlMessage(application, target, code)) return false;
  return SendControlMessageNoFlag(application, target, code);
}

// Modifiers come out in the order of the table, each with a plus sign behind it: 0x12000046 gives
// Ctrl+Shift+ and F. For a key such as Tab they are still filled in, and only the key text stays
// empty.
void FormatShortcutText(SCLPackedShortcut shortcut, SCLWString& modifiers, SCLWString& key) {
  static constexpr struct {
    SCLPackedShortcut bit;
    const char16_t* text;
  } kModifierTexts[] = {
      {kShortcutControl, u"$$$/Ctrl=Ctrl"},
      {kShortcutShift, u"$$$/Shift=Shift"},
      {kShortcutOption, u"$$$/Alt=Alt"},
      {kShortcutCommand, u"$$$/Cmd=Cmd"},
  };
  modifiers = {};
  key = {};
  for (const auto& [bit, text] : kModifierTexts) {
    if (!(shortcut & bit)) continue;
    modifiers.Append(LocalizeZString(SCLWString(text)));
    modifiers.Append(u"+");
  }
  const auto character = static_cast<char16_t>(shortcut & kShortcutKeyMask);
  const bool is_digit = character >= u'0' && character <= u'9';
  const bool is_letter = character >= u'A' && character <= u'Z';
  if (is_digit || is_letter) key = std::u16string_view(&character, 1);
}

platform::OSErr SaveShortcuts(SCLFileAcc& file) {
  auto stream = SCLNew<SCLStream>();
  stream->OpenNew();
  stream->WriteLong(kTableVersion);
  const SCLAppCommandList none;
  const SCLAppCommandList& commands = GetAppCommandList() ? *GetAppCommandList() : none;
  // The total stands ahead of the entries, where LoadShortcuts reads it, so it takes a pass of its
  // own. A command without shortcuts adds nothing and leaves no trace in the file.
  int32_t count = 0;
  for (const auto& command : commands) count += static_cast<int32_t>(command->shortcuts.size());
  stream->WriteLong(count);
  for (const auto& command : commands) {
    for (const SCLShortcutEntry& entry : command->shortcuts) {
      WriteKeyText(*stream, command->first_key);
      WriteKeyText(*stream, command->second_key);
      stream->WriteULong(entry.shortcut);
      WriteKeyText(*stream, entry.group);
    }
  }
  const SCLApplication* application = SCLApplication::Get();
  return stream->WriteToFile(file, application ? application->GetCreator() : 0, kShortcutTableType);
}

bool LoadShortcutsFromFile(SCLFileAcc& file) {
  auto stream = SCLNew<SCLStream>();
  if (stream->OpenWithFile(file) != platform::kNoErr) return false;
  return LoadShortcuts(*stream);
}

bool LoadShortcutsFromResource(std::string_view name) {
  auto stream = SCLNew<SCLStream>();
  stream->OpenWithNamedResource(kShortcutTableType, name);
  return LoadShortcuts(*stream);
}
