#pragma once

#include <filesystem>
#include <string>

namespace padanka {

// A file is saved through a temporary file beside it, named
// ".<name>.XXXXXX.tmp" (six random letters or digits): hidden, never matching
// "*.pds" or a name the game looks up, so an interrupted save is never listed
// or read.
std::filesystem::path NewSaveTemporaryPath(const std::filesystem::path& file);

// Whether entry (a bare file name) is a temporary file of saving a file named name.
bool IsSaveTemporaryOf(const std::string& entry, const std::string& name);

// Removes what interrupted saves of file left beside it, so they never pile
// up. A save of the same file still running elsewhere then fails to commit and
// reports it; the file itself stays whole.
void RemoveSaveLeftovers(const std::filesystem::path& file);

} // namespace padanka
