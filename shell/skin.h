#pragma once

#include <array>
#include <filesystem>

namespace padanka {

// A complete skin: its folder and its fourteen pictures, each found without
// regard to case and read once to show it is a bitmap. Made only by Open, so a
// Skin in hand is always one the game can show.
class Skin {
public:
    // Throws PlatformError naming the first picture that is missing or not a
    // readable bitmap.
    static Skin Open(const std::filesystem::path& folder);

    // Ends in a separator.
    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& Background() const { return pictures_[0]; }
    const std::filesystem::path& OptionsButton() const { return pictures_[1]; }
    const std::filesystem::path& PreviewBackground() const { return pictures_[2]; }
    const std::filesystem::path& Cube() const { return pictures_[3]; }
    // The picture of a digit 0 to 9.
    const std::filesystem::path& Digit(int digit) const { return pictures_.at(4 + digit); }

private:
    Skin() = default;

    std::filesystem::path folder_;
    // In the order of files::SkinPictures.
    std::array<std::filesystem::path, 14> pictures_;
};

} // namespace padanka
