#pragma once

#include <QSize>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace padanka {

// What a skin maker needs to know of one picture of a skin folder.
struct SkinPictureReport {
    std::string_view name;      // as the game asks for it
    std::filesystem::path file; // the file found without regard to case
    bool present = false;
    bool readable = false;
    QSize size;          // of the decoded picture, when readable
    int bitDepth = 0;    // from the file's header; 0 when it has none
    std::string problem; // why the game cannot load it
    std::string note;    // what will look wrong although the game loads it
};

struct SkinReport {
    std::filesystem::path folder;
    std::vector<SkinPictureReport> pictures; // in the order of SkinFileNames
    std::string refusal; // the game's own reason for refusing the skin; empty when it takes it
};

// Looks at every picture the game loads from skinDir, the way the game loads it.
SkinReport InspectSkin(const std::filesystem::path& skinDir);

// One line a picture, then the verdict; in Czech, for a terminal.
void PrintSkinReport(std::ostream& out, const SkinReport& report);

} // namespace padanka
