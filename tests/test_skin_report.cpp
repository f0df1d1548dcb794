/*
 * Checks what InspectSkin reports about a skin folder and how PrintSkinReport words it. Each test
 * writes a complete test skin into a temporary folder, changes it where the case needs that, and
 * inspects the result. A picture's problem says why it cannot be used, while its note is a warning
 * that does not by itself refuse the skin. The last test also opens the same folder with
 * Skin::Open, because the report has to refuse in the same words as the game.
 */
#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/widgets/fonts.h"
#include "shell/skin.h"
#include "shell/skin_report.h"
#include "support/byte_files.h"
#include "support/digit_skin.h"
#include "support/temp_folder.h"

#include <QFontMetrics>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace padanka::test {
namespace {

// The reference points into the report, which must outlive it. A name without an entry throws,
// which fails the test with that name in the message.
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
    // Asserted because the loop indexes the report by position; the entries must also come in the
    // order of files::SkinPictures.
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

// A slot narrower than the longer caption in this system's window font is a
// warning on the background's line, and the skin is taken all the same.
TEST(SkinReport, APauseSlotNarrowerThanTheLongerCaptionIsWarnedOfNotRefused) {
    const QFontMetrics metrics(WindowFont());
    // Measured in the font of the system the test runs on, so the expected numbers follow the font
    // instead of being fixed.
    const int longer = metrics.size(Qt::TextSingleLine, QStringLiteral("F3-Pokračovat")).width();
    ASSERT_GT(longer, metrics.size(Qt::TextSingleLine, QStringLiteral("F3-Pauza")).width());
    // right() is the last column inside the slot, hence the 1 added. The width counts from the
    // label's left edge, where the caption starts.
    const int fullSlot = layout::PauseSlot.right() + 1 - layout::PauseLabel.left();
    // With a wider caption even the full slot would earn a warning, and the first two cases would
    // be wrong.
    ASSERT_LE(longer, fullSlot) << "the test skin's full slot holds it";
    const struct {
        int slot;
        std::string note;
    } cases[] = {
        {fullSlot, ""},
        {longer, ""},
        {longer - 1, "\"Pauza\": otvor ukáže " + std::to_string(longer - 1) + " z " +
                         std::to_string(longer) + " bodů \"F3-Pokračovat\""},
        {45, "\"Pauza\": otvor ukáže 45 z " + std::to_string(longer) + " bodů \"F3-Pokračovat\""},
        {0, "\"Pauza\": otvor ukáže 0 z " + std::to_string(longer) + " bodů \"F3-Pokračovat\""},
    };
    // The limit is exact: were the caption 90 wide, a slot of 90 would give no note and one of 89
    // would give "89 z 90".
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.slot);
        TempFolder folder;
        WriteTestSkin(folder.Path());
        NarrowPauseSlot(folder.Path(), entry.slot);
        const SkinReport report = InspectSkin(folder.Path());
        EXPECT_TRUE(report.Refusal.empty()) << report.Refusal;
        EXPECT_EQ(PictureNamed(report, "Form.bmp").Note, entry.note);
        std::ostringstream printed;
        PrintSkinReport(printed, report);
        EXPECT_NE(printed.str().find(entry.note.empty()
                                         ? "Form.bmp: v pořádku, 335 × 473, 24 bitů na bod\n"
                                         : "; pozor: " + entry.note + "\n"),
                  std::string::npos)
            << printed.str();
    }
}

TEST(SkinReport, NamesEachFaultAndRefusesLikeTheGame) {
    TempFolder folder;
    const auto skin = folder.Path();
    WriteTestSkin(skin);
    std::filesystem::remove(skin / "3.bmp");
    Bytes cutShort = ReadBytes(skin / "Cube.bmp");
    // The usual BMP headers take 14 + 40 = 54 bytes, so a file of 34 ends inside them, before any
    // pixel.
    cutShort.resize(34);
    WriteBytes(skin / "Cube.bmp", cutShort);
    // Made afresh: not every file system renames a file to another case of
    // its own name.
    const Bytes preview = ReadBytes(skin / "Prev.bmp");
    std::filesystem::remove(skin / "Prev.bmp");
    WriteBytes(skin / "PREV.BMP", preview);
    // Both files stay readable and only have the wrong size: the digit is 20 wide instead of 16,
    // and the button picture is one column over its limit of 80. They earn notes, not problems.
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
        // An empty string is found in any text, so the search above proves nothing for entries
        // that expect no problem; this line makes sure that theirs is really empty.
        EXPECT_EQ(picture.Problem.empty(), *entry.problemHas == '\0') << entry.name;
        EXPECT_NE(picture.Note.find(entry.noteHas), std::string::npos)
            << entry.name << ": " << picture.Note;
        EXPECT_EQ(picture.Note.empty(), *entry.noteHas == '\0') << entry.name;
    }
    // Name keeps the expected spelling, while File has the one found on disk.
    EXPECT_EQ(PictureNamed(report, "Prev.bmp").File.filename(), "PREV.BMP");

    std::string gameRefusal;
    try {
        Skin::Open(skin);
    } catch (const std::exception& error) {
        gameRefusal = error.what();
    }
    // If Skin::Open did not throw, the text would stay empty, and two empty refusals would pass as
    // equal below.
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
