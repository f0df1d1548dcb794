#pragma once

#include <filesystem>

namespace padanka {

// One sound at a time: the file to open, open it (failing at once when the file
// is missing or unplayable or there is no sound device), play it from its start
// without waiting, and close it, which stops it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void SetFileName(const std::filesystem::path& file) = 0;
    virtual void Open() = 0;
    virtual void Play() = 0;
    virtual void Close() = 0;
};

} // namespace padanka
