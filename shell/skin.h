#pragma once

#include "platform/files/file_version.h"

#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace padanka {

// A complete skin: its folder and its fourteen pictures, each found without
// regard to case and decoded once when the skin is opened. Made only by Open,
// so a Skin in hand is always one the game can show. Copies share the decoded
// pictures, which live as long as the last copy: nothing keeps the pictures of
// a skin no longer in use.
class Skin {
public:
    // Throws PlatformError naming the first picture that is missing or not a
    // readable bitmap.
    static Skin Open(const std::filesystem::path& folder);

    // Ends in a separator.
    const std::filesystem::path& Folder() const { return folder_; }

    // Each picture as the windows show it; the background and the options
    // button come with their key colour left out. A picture whose file has
    // changed since it was decoded is decoded again, and one whose file has
    // gone or can no longer be read throws PlatformError naming the file: a
    // digit changed on disk shows at the next change of the score.
    QImage Background() const { return Current(0); }
    QImage OptionsButton() const { return Current(1); }
    QImage PreviewBackground() const { return Current(2); }
    QImage Cube() const { return Current(3); }
    // The picture of a digit 0 to 9.
    QImage Digit(int digit) const;

private:
    struct Picture {
        std::filesystem::path File;
        FileVersion Version;
        QImage Shown;
    };
    using Pictures = std::array<Picture, 14>;

    Skin() = default;
    QImage Current(std::size_t index) const;

    std::filesystem::path folder_;
    // In the order of files::SkinPictures.
    std::shared_ptr<Pictures> pictures_;
};

// Opens a skin folder as Skin::Open does, or hands over one opened before.
using SkinOpener = std::function<Skin(const std::filesystem::path& folder)>;

} // namespace padanka
