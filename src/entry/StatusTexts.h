// The short texts that the core shows about Workspaces, projects, folders and files in its own
// lists and menus: status words, who has a working copy open, alternates, and tooltips. They read
// the core and show nothing, so they may be called at any time and as often as the core likes.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel::q {
class QAsset;
class QFile;
class QNode;
class QProject;
class QServer;
class QString;
}  // namespace ostrel::q

namespace ostrel::ktl {

// The modes of an asset's status text. The tooltip mode words the state as a sentence; the two
// with the editing state add who has the working copy open.
inline constexpr int32_t kAssetStatusWithEditingState = 8;
inline constexpr int32_t kAssetStatusToolTip = 9;
inline constexpr int32_t kAssetStatusColumnWithEditingState = 17;

std::u16string BuildAssetStatusText(const q::QAsset& asset, int32_t mode);
// "Open", "Open in A, B", "Linked by C", or both; false when it is empty.
bool BuildEditingStateText(const q::QString& path, std::u16string& text);
// "3 Alternates - Primary", or empty for a file without alternates.
std::u16string BuildAlternatesStatusText(const q::QFile& file);

// Lines separated by line feeds; empty for a node that is none of the four.
std::u16string BuildToolTipText(const q::QNode& node);
std::u16string BuildServerToolTip(const q::QServer& server);
// Keeps the core from asking the user anything while it gathers the project's state.
std::u16string BuildProjectToolTip(const q::QProject& project);
std::u16string BuildFolderToolTip(const q::QAsset& folder);
std::u16string BuildFileToolTip(const q::QFile& file);

}  // namespace ostrel::ktl
