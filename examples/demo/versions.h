// The versions and alternates dialogs, on a working copy of the sample Workspace.
#pragma once

#include <string>

struct VersionsOptions {
  std::string file;  // A working copy's path; empty for the sample's cover.
  bool alternates = false;
  bool relink = false;
  bool disable_open = false;
};

// Prints the action, and for an open the path of the copy. Answers the exit code: kChosen when the
// user chose something, kCancelled when the dialog closed without, kError when it failed.
int ShowVersions(void* session, const VersionsOptions& options);
