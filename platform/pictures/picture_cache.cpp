#include "platform/pictures/picture_cache.h"

#include "platform/pictures/bitmap.h"

#include <map>
#include <sys/stat.h>
#include <utility>

namespace padanka {
namespace {

// What tells one version of a file from another without reading it.
struct FileVersion {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    bool operator==(const FileVersion& other) const {
        return Device == other.Device && Inode == other.Inode && Size == other.Size &&
               Modified.tv_sec == other.Modified.tv_sec &&
               Modified.tv_nsec == other.Modified.tv_nsec &&
               Changed.tv_sec == other.Changed.tv_sec && Changed.tv_nsec == other.Changed.tv_nsec;
    }
};

struct CachedPicture {
    FileVersion Version;
    QImage Picture;
};

using CacheKey = std::pair<std::string, bool>;

std::map<CacheKey, CachedPicture>& Cache() {
    static std::map<CacheKey, CachedPicture> cache;
    return cache;
}

} // namespace

QImage CachedBitmap(const std::filesystem::path& file, bool keyColourRemoved) {
    CacheKey key{file.string(), keyColourRemoved};
    struct stat status {};
    if (stat(key.first.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        Cache().erase(key);
        return keyColourRemoved ? WithKeyColourRemoved(LoadBitmap(file)) : LoadBitmap(file);
    }
    const FileVersion version{status.st_dev, status.st_ino, status.st_size, status.st_mtim,
                              status.st_ctim};
    if (const auto found = Cache().find(key);
        found != Cache().end() && found->second.Version == version) {
        return found->second.Picture;
    }
    Cache().erase(key);
    QImage loaded = keyColourRemoved ? WithKeyColourRemoved(LoadBitmap(file)) : LoadBitmap(file);
    Cache().emplace(std::move(key), CachedPicture{version, loaded});
    return loaded;
}

} // namespace padanka
