#pragma once

// Libraries the library loads when a feature first needs them rather than
// with the program (video: FFmpeg; mail: libcurl; the simulated devices'
// voice files: libsndfile; sound: the library's own sound module, which
// brings Qt Multimedia). Linked, each brought its
// own dependencies along, dozens of files mapped and bound at every start of
// the client before its login dialog could show.

#include <vector>

namespace svc {

// Opens the library by its soname, kept loaded for the life of the process;
// null when it cannot be, logged with what it was wanted for.
void* openLateLibrary(const char* soname, const char* purpose);

// The address of `name` in the first of the libraries that has it; null
// (logged) when none has.
void* lateLibrarySymbol(const std::vector<void*>& libraries, const char* name, const char* purpose);

} // namespace svc
