// The demo's file dialogs. Each prints the chosen paths, one a line.
#pragma once

#include <string>

#include "exit_codes.h"

enum class FileDialogKind { kOpen, kFolder, kSave };

struct FileDialogOptions {
  bool multiple = false;
  bool system_only = false;
  bool custom = false;     // The demo's check box and type menu.
  bool managed = false;    // Start in TessaryUI's own dialog, which browses the Workspaces too.
  bool in_german = false;  // Their texts.
  std::string at;          // The folder to start in, if not empty.
  std::string other_user;  // A script that another user of the Workspaces plays meanwhile.
};

int ShowFileDialog(FileDialogKind kind, const FileDialogOptions& options);
