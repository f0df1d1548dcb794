#include "platform/files/record_file.h"

#include "platform/files/atomic_write_steps.h"
#include "platform/files/readable_file.h"
#include "platform/files/save_temporary.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

namespace padanka {
namespace {

// Links are followed one by one, as the kernel would: as many in a chain as it
// follows, and a longer chain or a loop is refused as it refuses them.
constexpr int LinksFollowed = 40;

// Random names rarely meet; so many meetings in a row mean something else
// keeps making files of those names.
constexpr int TemporaryAttempts = 100;

// Where a save of file goes: a link is saved through to its target, as editing
// the file in place would, and the link stays; a target that does not exist
// yet is created.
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

// What a write of file will do, found out before anything is written: the file
// it really replaces, and that file's state.
struct WritePlan {
    std::filesystem::path Target;
    std::optional<ReplacedFile> Replaced;
};

WritePlan PlanWrite(const std::filesystem::path& file) {
    std::filesystem::path target = SaveTarget(file);
    std::optional<ReplacedFile> replaced = InspectReplaced(target, file);
    return {std::move(target), replaced};
}

// Removed again unless it has been put in its target's place.
class TemporaryPath {
public:
    explicit TemporaryPath(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryPath() {
        if (!committed_) {
            RemoveQuietly(path_);
        }
    }
    TemporaryPath(TemporaryPath&& other) noexcept
        : path_(std::move(other.path_)), committed_(std::exchange(other.committed_, true)) {}
    TemporaryPath(const TemporaryPath&) = delete;
    TemporaryPath& operator=(const TemporaryPath&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Committed() { committed_ = true; }

private:
    std::filesystem::path path_;
    bool committed_ = false;
};

// The file is closed before its name is removed, as some systems will not
// remove an open file.
struct TemporaryFile {
    TemporaryPath Name;
    WritableFile Output;
};

TemporaryFile CreateTemporary(const WritePlan& plan, const std::filesystem::path& file) {
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        std::filesystem::path path = NewSaveTemporaryPath(plan.Target);
        WritableFile output = CreateExclusively(path, plan.Replaced, file);
        if (output.IsOpen()) {
            return {TemporaryPath(std::move(path)), std::move(output)};
        }
    }
    throw PlatformError(WriteFailure, file, CzechReason(EEXIST));
}

} // namespace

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

// Asks what the write will need: the file itself, a temporary file beside its
// target (made and removed again) and the right to replace the target.
void CheckWritable(const std::filesystem::path& file) {
    CheckOpensForWriting(file);
    const WritePlan plan = PlanWrite(file);
    const TemporaryFile probe = CreateTemporary(plan, file);
}

void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes) {
    const WritePlan plan = PlanWrite(file);
    RemoveSaveLeftovers(plan.Target);
    TemporaryFile temporary = CreateTemporary(plan, file);
    WriteAndFlush(temporary.Output, bytes, file);
    Replace(temporary.Name.Path(), plan.Target, plan.Replaced.has_value(), file);
    temporary.Name.Committed();
}

} // namespace padanka
