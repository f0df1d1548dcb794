#pragma once

namespace padanka {

// The file under which the system finds SDL 2.
extern const char* const SdlLibraryFile;

// Loads a library when first needed instead of linking it, and keeps it for
// the rest of the run: threads it starts may still be in it. Throws
// std::runtime_error with the system's reason when it cannot be loaded.
void* LoadLibraryForGood(const char* file);

// A function of a loaded library, or nullptr when it has none of that name.
void* LibraryFunction(void* library, const char* name);

} // namespace padanka
