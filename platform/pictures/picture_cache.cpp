/*
 * Keeps decoded pictures in one process-wide map, keyed by path and by whether the key colour was
 * removed. An entry is served only while its stored version equals the file's current one;
 * otherwise the picture is decoded anew.
 */
#include "platform/pictures/picture_cache.h"

#include "platform/files/file_version.h"
#include "platform/pictures/bitmap.h"

#include <map>
#include <utility>

namespace padanka {
namespace {

struct CachedPicture {
    FileVersion Version;
    QImage Picture;
};

using CacheKey = std::pair<std::filesystem::path, bool>;

std::map<CacheKey, CachedPicture>& Cache() {
    static std::map<CacheKey, CachedPicture> cache;
    return cache;
}

} // namespace

QImage CachedBitmap(const std::filesystem::path& file, bool keyColourRemoved) {
    CacheKey key{file, keyColourRemoved};
    const std::optional<FileVersion> version = CurrentFileVersion(file);
    // Without a version a later call could not tell whether the picture is stale, so it is not
    // stored.
    if (!version) {
        Cache().erase(key);
        return keyColourRemoved ? WithKeyColourRemoved(LoadBitmap(file)) : LoadBitmap(file);
    }
    if (const auto found = Cache().find(key);
        found != Cache().end() && found->second.Version == *version) {
        return found->second.Picture;
    }
    // Goes before the load, so one that throws leaves no outdated entry.
    Cache().erase(key);
    QImage loaded = keyColourRemoved ? WithKeyColourRemoved(LoadBitmap(file)) : LoadBitmap(file);
    Cache().emplace(std::move(key), CachedPicture{*version, loaded});
    return loaded;
}

} // namespace padanka
