// What the stand-in core asks the user through TessaryUI, as a real core does for its own user.
#pragma once

#include <string>
#include <vector>

// A new project on one of the sample Workspaces. Prints it, as "Flyer on Design Studio", and
// answers the exit code: kChosen when it was made, kCancelled when the user cancelled, kError when
// it failed.
int AskNewProject(void* session);
// Synchronises working copies of the sample Workspace, or its project Catalogue without any, with
// the Workspace. Prints what became of each file, and answers the exit code: kChosen when it ran,
// kCancelled when the user cancelled, kError when it failed.
int Synchronize(void* session, const std::vector<std::string>& files);
