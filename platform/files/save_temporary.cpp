/*
 * Names, recognises and clears the temporary files that saves make beside their target. The maker
 * and the recogniser share Prefix, RandomLength and Suffix, and RemoveSaveLeftovers deletes
 * whatever the recogniser accepts, so a change to the name's form must reach both.
 */
#include "platform/files/save_temporary.h"
#include "platform/system/path_text.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <string_view>
#include <system_error>

namespace padanka {
namespace {

constexpr std::size_t RandomLength = 6;
constexpr std::string_view Suffix = ".tmp";
constexpr std::string_view Alphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string Prefix(const std::string& name) {
    return "." + name + ".";
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

} // namespace

std::filesystem::path NewSaveTemporaryPath(const std::filesystem::path& file) {
    // Seeded once per thread, so no lock is needed. The name is not checked against the folder;
    // the caller must create the file exclusively.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string entry = Prefix(PathUtf8(file.filename()));
    for (std::size_t i = 0; i < RandomLength; ++i) {
        entry += Alphabet[pick(generator)];
    }
    entry += Suffix;
    return FolderOf(file) / entry;
}

bool IsSaveTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = Prefix(name);
    // For the name "a.pds" an entry must have 17 characters: 7 for ".a.pds.", 6 random and 4 for
    // ".tmp".
    if (entry.size() != prefix.size() + RandomLength + Suffix.size() ||
        !entry.starts_with(prefix) || !entry.ends_with(Suffix)) {
        return false;
    }
    const std::string_view random = std::string_view(entry).substr(prefix.size(), RandomLength);
    return std::ranges::all_of(random, [](unsigned char c) { return std::isalnum(c) != 0; });
}

void RemoveSaveLeftovers(const std::filesystem::path& file) {
    const std::string name = PathUtf8(file.filename());
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
         it.increment(error)) {
        if (IsSaveTemporaryOf(PathUtf8(it->path().filename()), name)) {
            // Kept apart from error, so one file that cannot be removed does not end the scan.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace padanka
