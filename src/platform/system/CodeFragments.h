// Code that modules bring. It stays loaded for the life of the process.
#pragma once

#include <string>

#include "platform/Errors.h"

namespace platform {

// Loads a shared library that the system finds by its name.
OSErr GetSharedLibrary(const std::string& name);
// Loads the shared library that is the data of the file at an absolute path.
OSErr GetDiskFragment(const std::string& path);

}  // namespace platform
