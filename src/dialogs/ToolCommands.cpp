#include "dialogs/ToolCommands.h"

#include <map>

#include "platform/system/Global.h"
#include "projects/CUICommands.h"

namespace CUIToolCommands {
namespace {

constexpr Row kRows[] = {
    {kShowInExplorer, CUICommands::ShowInExplorer},
    {kAddToFavorites, CUICommands::AddToFavorites},
    {kSeparator, nullptr},
    {kNewProject, CUICommands::NewProject},
    {kConnectTo, CUICommands::ConnectTo},
    {kSeparator, nullptr},
    {kEditProperties, CUICommands::EditProperties},
    {kShareProject, CUICommands::ShareProject},
    {kSeparator, nullptr},
    {kShowVersions, CUICommands::ShowVersions},
    {kSeparator, nullptr},
    {kNewFolder, CUICommands::NewFolder},
    {kSeparator, nullptr},
    {kShowDeletedItems, CUICommands::PostShowDeletedItems},
    {kDelete, CUICommands::PostDelete},
    {kRestore, CUICommands::PostRestore},
    {kRemoveFromList, CUICommands::RemoveFromList},
    {kSeparator, nullptr},
    {kShowFileInfoArea, CUICommands::PostShowFileInfoArea},
    {kSeparator, nullptr},
    {kRefresh, CUICommands::PostRefresh},
    {kSynchronize, CUICommands::PostSynchronize},
    {kSeparator, nullptr},
    {kShowOSDialog, CUICommands::PostShowOSDialog},
};
static_assert(std::size(kRows) == kRowCount);

using CommandMap = std::map<std::string_view, Body>;

// Name -> body, made from the rows on first use; the first row of a name counts.
const CommandMap& Commands() {
  return platform::Global<const CommandMap, platform::kKeptWhileLoaded, struct ToolCommandMap>([] {
    CommandMap commands;
    for (const Row& row : kRows) commands.emplace(row.name, row.body);
    return commands;
  });
}

}  // namespace

std::span<const Row> Rows() { return kRows; }

int32_t IndexOf(std::string_view name) {
  for (int32_t i = 0; i < kRowCount; ++i) {
    if (kRows[i].name == name) return i;
  }
  return kNoRow;
}

void RunCommandByName(CUIFileDialogModule* target, std::string_view name) {
  const CommandMap& commands = Commands();
  const auto found = commands.find(name);
  if (found != commands.end() && found->second) found->second(target, 0, nullptr);
}

}  // namespace CUIToolCommands
