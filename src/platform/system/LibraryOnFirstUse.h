#pragma once

// Opening a third-party library when it is first called, for those that a program seldom needs at
// start: loading them with the program would cost it time and memory before its first window.
// Failing to open one, or to find one of its functions, is fatal, as it would be to the loader.

namespace platform {

// The library of that file name; `what` names it in the log. Never null. It stays loaded until the
// process ends, since such libraries keep caches of their own.
void* OpenLibraryOnFirstUse(const char* file, const char* what);

// The same for a library that a program can do without: null when it cannot be opened.
void* TryOpenLibrary(const char* file);

// The function of that name in `library`. Never null.
void* FindLibraryFunction(void* library, const char* name, const char* what);

}  // namespace platform
