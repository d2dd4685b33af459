// The small dialogs that a file dialog puts up. For the platform layer only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace platform::internal {

// A name or a path between quotation marks.
std::u16string Quoted(std::string_view name);

void ShowFileProblem(std::u16string_view message, std::u16string_view explanation = {});
// Says why a name could not be used.
std::u16string ExplainNameError(OSErr error);

bool ConfirmReplacement(std::string_view name);

// Asks for a name until a folder is made or the user cancels. Answers the new folder's path.
std::optional<std::string> AskForNewFolder(const std::string& parent);

}  // namespace platform::internal
