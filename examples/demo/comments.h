// The check-in comment and collision dialogs, on a working copy of the sample Workspace.
#pragma once

#include <string>

struct CommentOptions {
  std::string file;  // A working copy's path; empty for the sample's cover.
  int batch = 0;     // The number of files for one comment; 0 for one file.
  bool monitor = false;
  bool document = false;
};

// Print the comment, or the choice and the check box. Answer the exit code: kChosen when the user
// confirmed, kCancelled when the user cancelled or skipped, kError when it failed.
int ShowComment(void* session, const CommentOptions& options);
// Another user first checks in a new version of the file, so that both copies have changed.
int ShowCollision(void* session, const std::string& file);
