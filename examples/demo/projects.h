// What the stand-in core asks the user through TessaryUI, as a real core does for its own user.
#pragma once

// A new project on one of the sample Workspaces. Prints it, as "Flyer on Design Studio", and
// answers the exit code: kChosen when it was made, kCancelled when the user cancelled, kError when
// it failed.
int AskNewProject(void* session);
