/*
 * Looks names up as spelled first and lists the folder only when that fails, so the usual case
 * costs one query.
 */
#include "platform/files/file_names.h"
#include "platform/system/path_text.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace padanka {
namespace {

// Compares byte by byte; unsigned char keeps bytes above 127 from reaching tolower as negative
// numbers.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path exact = folder / Utf8Path(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // Where several entries differ only in case, the first one listed wins. A folder that cannot
    // be listed ends the loop and leaves the exact path as the answer.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (EqualNoCase(PathUtf8(it->path().filename()), name)) {
            return it->path();
        }
    }
    return exact;
}

std::filesystem::path ResolveNoCase(const std::filesystem::path& folder,
                                    const std::filesystem::path& relative) {
    std::filesystem::path result = folder;
    for (const auto& element : relative) {
        // A trailing separator gives an empty last element, which names nothing to look up.
        if (!element.empty()) {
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
    // "/games/x" has a file name and gains a separator; "/games/x/" has none and stays as it is.
    if (absolute.has_filename()) {
        absolute += std::filesystem::path::preferred_separator;
    }
    return absolute;
}

} // namespace padanka
