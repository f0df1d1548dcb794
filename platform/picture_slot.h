#pragma once

#include <filesystem>

namespace padanka {

// Something that shows a picture loaded from a file; loading throws
// PlatformError naming the file when it cannot be read.
class PictureSlot {
public:
    virtual ~PictureSlot() = default;
    virtual void LoadPicture(const std::filesystem::path& file) = 0;
};

} // namespace padanka
