// The managed dialogs' tools menu: one row for each of its items, in the menu's order, with the
// name of the item's command and the body that runs it. Separators have no body.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class CUIFileDialogModule;

namespace CUIToolCommands {

using Body = int32_t (*)(CUIFileDialogModule* module, uint8_t options, void* argument);

struct Row {
  std::string_view name;
  Body body;
};

inline constexpr std::string_view kShowInExplorer = "show in explorer";
inline constexpr std::string_view kAddToFavorites = "add to favorites";
inline constexpr std::string_view kSeparator = "separator";
inline constexpr std::string_view kNewProject = "new project";
inline constexpr std::string_view kConnectTo = "connect to";
inline constexpr std::string_view kEditProperties = "edit properties";
inline constexpr std::string_view kShareProject = "share project";
inline constexpr std::string_view kShowVersions = "show versions";
inline constexpr std::string_view kNewFolder = "new folder";
inline constexpr std::string_view kShowDeletedItems = "show deleted items";
inline constexpr std::string_view kDelete = "delete";
inline constexpr std::string_view kRestore = "restore";
inline constexpr std::string_view kRemoveFromList = "remove from list";
inline constexpr std::string_view kShowFileInfoArea = "show file info area";
inline constexpr std::string_view kRefresh = "refresh";
inline constexpr std::string_view kSynchronize = "synchronize";
inline constexpr std::string_view kShowOSDialog = "show os dialog";
// A command that the menu has no row for; whatever stands for it changes nothing.
inline constexpr std::string_view kShowAlternates = "show alternates";

inline constexpr int32_t kRowCount = 24;
inline constexpr int32_t kNoRow = -1;

// The rows in the menu's order: a row's index is its item's.
std::span<const Row> Rows();
// The index of the first row of that name, or kNoRow.
int32_t IndexOf(std::string_view name);
// Runs the body of the command with (target, 0, nullptr). Nothing happens for a name that no row
// has, nor for a row without a body.
void RunCommandByName(CUIFileDialogModule* target, std::string_view name);

}  // namespace CUIToolCommands
