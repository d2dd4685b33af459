// Starting and stopping the class library.
//
// A host brackets its use with SCLInitApplication and SCLShutdownApplication, as often as it likes.
// A standalone program's main is SCLApplicationMain.
#pragma once

#include <memory>
#include <string_view>

#include "app/application/SCLBundleResources.h"
#include "platform/Errors.h"

class SCLApplication;

// The first call reads the application from its description, in the library's resources or, when
// standalone, along the resource chain, and starts it. Modules come from the current resource file
// and from the folder of that name beside the program. `zstrings` is a text of translations.
//
// A further call adds the modules of `bundle`, and ignores the rest.
//
// Answers what SCLShutdownApplication takes. After a failure that is null, and nothing is left of
// the attempt.
SCLBundleResources* SCLInitApplication(const platform::CFBundleRef& bundle,
                                       std::u16string_view modules_folder_name = {},
                                       std::u16string_view zstrings = {});

// A first call for an initialised application that was made in code. Null also when the library is
// running already.
SCLBundleResources* SCLInitWithApplication(std::unique_ptr<SCLApplication> application,
                                           std::u16string_view modules_folder_name = {});

// Undoes one of the calls above. The last terminates and deletes the application, with every window
// and document that is left. Does nothing for null.
void SCLShutdownApplication(SCLBundleResources* resources);

// The application's part of the first start and of the last shutdown.
bool SCLStartApplication(SCLApplication& application);
void SCLTerminateApplication(SCLApplication& application);

// Runs the application that the main bundle describes, with the module files in "Modules", until it
// quits. Arguments that name files are opened as documents. With "-timeStartup" as the first, it
// quits as soon as it has started.
int SCLApplicationMain(int argc, const char* const* argv);

// Makes the process standalone, and the folder that holds its bundle the working directory.
platform::OSStatus SCLPrepareStandaloneProcess();
