/*
 * Finds files whatever the case of their names, by reading folder listings and comparing entries.
 * FindNoCase does the search; ResolveNoCase repeats it for each part of a path and
 * FileExistsNoCase tests its result. AsFolder gives folders one written form, which SameFolder
 * relies on to compare them as text.
 */
#include "platform/files/file_names.h"

#include "platform/system/path_text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace padanka {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // beyond ASCII may be.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

// The folder's own list gives the spelling, also where the system finds a name
// in any case and would answer with the name as asked.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::optional<std::filesystem::path> match;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = PathUtf8(it->path().filename());
        if (entry == name) {
            return it->path();
        }
        // Keeps the first loose match but reads on: asked for "cube.bmp", a folder listing
        // "CUBE.BMP" first still answers "cube.bmp" if it holds both.
        if (!match && EqualNoCase(entry, name)) {
            match = it->path();
        }
    }
    return match.value_or(folder / Utf8Path(name));
}

std::filesystem::path ResolveNoCase(const std::filesystem::path& folder,
                                    const std::filesystem::path& relative) {
    std::filesystem::path result = folder;
    for (const auto& element : relative) {
        if (!element.empty()) {
            // Each answer is the folder searched next; once a part is missing, the rest is
            // appended as spelled.
            result = FindNoCase(result, PathUtf8(element));
        }
    }
    return result;
}

bool FileExistsNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    return std::filesystem::is_regular_file(FindNoCase(folder, name), error);
}

std::filesystem::path AsFolder(const std::filesystem::path& folder) {
    std::filesystem::path absolute = std::filesystem::absolute(folder).lexically_normal();
    // A path already ending in a separator has no filename, so none is doubled.
    if (absolute.has_filename()) {
        absolute += std::filesystem::path::preferred_separator;
    }
    return absolute;
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    return PathText(AsFolder(a)).compare(PathText(AsFolder(b)), Qt::CaseInsensitive) == 0;
}

} // namespace padanka
