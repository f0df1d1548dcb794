/*
 * Reads a file whole or only its start, and finds the file that a save must really replace. Both
 * readers open a ReadableFile, fill a buffer through ReadUpTo and turn an unwanted length into a
 * PlatformError. SaveTarget resolves symbolic links by hand, so its caller can work on the file at
 * the end of the chain and leave the links alone.
 */
#include "platform/files/record_file.h"

#include "platform/files/readable_file.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <cerrno>
#include <string>

namespace padanka {
namespace {

// Links are followed one by one, as the kernel would: as many in a chain as it
// follows, and a longer chain or a loop is refused as it refuses them.
constexpr int LinksFollowed = 40;

} // namespace

std::filesystem::path SaveTarget(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    for (int followed = 0;; ++followed) {
        std::error_code error;
        // A path that is missing or cannot be examined counts as no link and is returned, so a
        // dangling link yields the file it points to.
        if (!std::filesystem::is_symlink(target, error)) {
            return target;
        }
        if (followed == LinksFollowed) {
            throw PlatformError(WriteFailure, file, CzechReason(ELOOP));
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            throw PlatformError(WriteFailure, file, CzechReason(error.value()));
        }
        // A relative link counts from the folder that holds it, not from the working directory:
        // /a/b pointing to c gives /a/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

Bytes ReadFileStart(const std::filesystem::path& file, std::size_t count) {
    ReadableFile input(file);
    Bytes bytes(count);
    const std::size_t read = input.ReadUpTo(bytes);
    if (read < count) {
        throw PlatformError("Soubor je příliš krátký", file,
                            "má " + std::to_string(read) + " bajtů, očekáváno " +
                                std::to_string(count));
    }
    return bytes;
}

Bytes ReadWholeFile(const std::filesystem::path& file, std::size_t largest) {
    ReadableFile input(file);
    const std::uintmax_t size = input.Size();
    if (size > largest) {
        throw PlatformError("Soubor je příliš velký", file,
                            "má " + std::to_string(size) + " bajtů, nejvýše smí mít " +
                                std::to_string(largest));
    }
    Bytes bytes(static_cast<std::size_t>(size));
    // The file may have shrunk since Size was asked, so the buffer is cut to the bytes that came.
    bytes.resize(input.ReadUpTo(bytes));
    return bytes;
}

} // namespace padanka
