// The demo's file dialogs. Each prints the chosen paths, one a line.
#pragma once

#include <string>

enum class FileDialogKind { kOpen, kFolder, kSave };

struct FileDialogOptions {
  bool multiple = false;
  bool system_only = false;
  bool custom = false;  // The demo's check box and type menu.
  std::string at;       // The folder to start in, if not empty.
};

// The exit codes.
inline constexpr int kChosen = 0;
inline constexpr int kCancelled = 1;
inline constexpr int kError = 2;

int ShowFileDialog(FileDialogKind kind, const FileDialogOptions& options);
