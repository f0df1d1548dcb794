#include "layout/program_folder.h"
#include "shell/skin.h"
#include "shell/skin_report.h"
#include "support/byte_files.h"
#include "support/digit_skin.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace padanka::test {
namespace {

const SkinPictureReport& PictureNamed(const SkinReport& report, std::string_view name) {
    for (const SkinPictureReport& picture : report.Pictures) {
        if (picture.Name == name) {
            return picture;
        }
    }
    throw std::runtime_error("no line for " + std::string(name));
}

TEST(SkinReport, ACompleteSkinIsTakenWithEveryPictureDescribed) {
    TempFolder folder;
    WriteTestSkin(folder.Path());
    const SkinReport report = InspectSkin(folder.Path());
    EXPECT_TRUE(report.Refusal.empty()) << report.Refusal;
    ASSERT_EQ(report.Pictures.size(), files::SkinPictures.size());
    for (std::size_t i = 0; i < files::SkinPictures.size(); ++i) {
        const SkinPictureReport& picture = report.Pictures[i];
        EXPECT_EQ(picture.Name, files::SkinPictures[i]);
        EXPECT_TRUE(picture.Present && picture.Readable) << picture.Name;
        EXPECT_TRUE(picture.Problem.empty()) << picture.Name;
        EXPECT_EQ(picture.BitDepth, 24) << picture.Name;
    }
    EXPECT_EQ(PictureNamed(report, "Form.bmp").Size, QSize(335, 473));
    EXPECT_EQ(PictureNamed(report, "7.bmp").Size, QSize(16, 22));
    EXPECT_EQ(PictureNamed(report, "Options.bmp").Note, "") << "smaller than its button";
}

TEST(SkinReport, NamesEachFaultAndRefusesLikeTheGame) {
    TempFolder folder;
    const auto skin = folder.Path();
    WriteTestSkin(skin);
    std::filesystem::remove(skin / "3.bmp");
    Bytes cutShort = ReadBytes(skin / "Cube.bmp");
    cutShort.resize(34);
    WriteBytes(skin / "Cube.bmp", cutShort);
    // Made afresh: not every file system renames a file to another case of
    // its own name.
    const Bytes preview = ReadBytes(skin / "Prev.bmp");
    std::filesystem::remove(skin / "Prev.bmp");
    WriteBytes(skin / "PREV.BMP", preview);
    WriteBitmap(skin / "5.bmp", 20, 22, DigitColour(5));
    WriteBitmap(skin / "Options.bmp", 81, 25, QColor(1, 2, 3));

    const SkinReport report = InspectSkin(skin);
    const struct {
        std::string_view name;
        bool present, readable;
        const char* problemHas;
        const char* noteHas;
    } expected[] = {
        {"3.bmp", false, false, "chybí", ""},
        {"Cube.bmp", true, false, "Cube.bmp", ""},
        {"Prev.bmp", true, true, "", ""},
        {"5.bmp", true, true, "", "16 × 22"},
        {"Options.bmp", true, true, "", "nejvýš 80 × 25"},
    };
    for (const auto& entry : expected) {
        const SkinPictureReport& picture = PictureNamed(report, entry.name);
        EXPECT_EQ(picture.Present, entry.present) << entry.name;
        EXPECT_EQ(picture.Readable, entry.readable) << entry.name;
        EXPECT_NE(picture.Problem.find(entry.problemHas), std::string::npos)
            << entry.name << ": " << picture.Problem;
        EXPECT_EQ(picture.Problem.empty(), *entry.problemHas == '\0') << entry.name;
        EXPECT_NE(picture.Note.find(entry.noteHas), std::string::npos)
            << entry.name << ": " << picture.Note;
        EXPECT_EQ(picture.Note.empty(), *entry.noteHas == '\0') << entry.name;
    }
    EXPECT_EQ(PictureNamed(report, "Prev.bmp").File.filename(), "PREV.BMP");

    std::string gameRefusal;
    try {
        Skin::Open(skin);
    } catch (const std::exception& error) {
        gameRefusal = error.what();
    }
    EXPECT_FALSE(gameRefusal.empty());
    EXPECT_EQ(report.Refusal, gameRefusal);

    std::ostringstream printed;
    PrintSkinReport(printed, report);
    const std::string text = printed.str();
    for (const char* line : {"  3.bmp: CHYBÍ\n", "  Cube.bmp: NELZE PŘEČÍST: ",
                             "  Prev.bmp: (soubor PREV.BMP) v pořádku, 90 × 90, 24 bitů na bod\n",
                             "  5.bmp: v pořádku, 20 × 22, 24 bitů na bod; pozor: číslice má "
                             "16 × 22 bodů\n",
                             "Hra tento skin odmítne: "}) {
        EXPECT_NE(text.find(line), std::string::npos) << "no \"" << line << "\" in:\n" << text;
    }
}

} // namespace
} // namespace padanka::test
