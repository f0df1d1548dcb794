/*
 * Gives the fuzz targets one uniquely named folder, made on first use and shared by every later
 * call. It is deleted when static objects are destroyed at a normal exit. A broken rule ends in
 * abort, which skips that, so the files written last stay behind.
 */
#include "scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace padanka::fuzzing {
namespace {

std::filesystem::path MakeFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    // mkdtemp replaces the X's in place, so pattern itself becomes the folder's path.
    std::string pattern = (base / "padanka-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Broken("no scratch folder could be made");
    }
    return pattern;
}

struct Folder {
    Folder() : path(MakeFolder()) {}
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& ScratchFolder() {
    static const Folder folder;
    return folder.path;
}

void WriteInput(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing first makes a failed buffered write show here, before a test reads a cut-off file.
    if (!output.flush()) {
        Broken("the input could not be written to the scratch folder");
    }
}

void Broken(const char* rule) {
    std::fprintf(stderr, "BROKEN RULE: %s\n", rule);
    std::abort();
}

} // namespace padanka::fuzzing
