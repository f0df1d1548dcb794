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
    std::string_view Name;      // as the game asks for it
    std::filesystem::path File; // the file found without regard to case
    bool Present = false;
    bool Readable = false;
    QSize Size;          // of the decoded picture, when readable
    int BitDepth = 0;    // from the file's header; 0 when it has none
    std::string Problem; // why the game cannot load it
    std::string Note;    // what will look wrong although the game loads it
};

struct SkinReport {
    std::filesystem::path Folder;
    std::vector<SkinPictureReport> Pictures; // in the order the game checks them
    std::string Refusal; // the game's own reason for refusing the skin; empty when it takes it
};

// Looks at every picture the game loads from skinDir, the way the game loads it.
SkinReport InspectSkin(const std::filesystem::path& skinDir);

// One line a picture, then the verdict; in Czech, for a terminal.
void PrintSkinReport(std::ostream& out, const SkinReport& report);

} // namespace padanka
