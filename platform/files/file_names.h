#pragma once

#include <filesystem>
#include <string_view>

namespace padanka {

// Skins made on case-insensitive systems name their files "CUBE.BMP" or
// "form.bmp": every file of the program is looked up without regard to case.
// Answers the entry of folder whose name matches name ignoring case (an exact
// match first), or folder / name when there is none.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name);

// Resolves each element of a relative path below folder with FindNoCase.
std::filesystem::path ResolveNoCase(const std::filesystem::path& folder,
                                    const std::filesystem::path& relative);

bool FileExistsNoCase(const std::filesystem::path& folder, std::string_view name);

// A folder as the game keeps it: absolute form, always ending in a separator.
std::filesystem::path AsFolder(const std::filesystem::path& folder);

// Whether a and b name the same folder, compared as the game looks names up:
// without regard to case. Settings written by older installations spell the
// same folder "skins\" or "Skins\".
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace padanka
