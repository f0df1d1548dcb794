/*
 * Opens the built program folder's files with the program's own readers, so a missing, damaged or
 * wrongly sized file fails here.
 */
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "records/top_table.h"
#include "shell/about_box.h"
#include "shell/skin.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

namespace padanka::test {
namespace {

// The program folder exactly as the build lays it out for players.
const std::filesystem::path Shipped = PADANKA_PROGRAM_DIR;

TEST(ShippedFolder, BothSkinsAreComplete) {
    for (const char* skin : {"SpacePadanka 2001", "Klasik"}) {
        SCOPED_TRACE(skin);
        EXPECT_NO_THROW(Skin::Open(Shipped / "skins" / skin));
    }
}

TEST(ShippedFolder, TheHighScoreTableIsTenOrderedRecords) {
    const std::filesystem::path file = Shipped / "Top10.sco";
    EXPECT_EQ(std::filesystem::file_size(file), TopTableSize);
    TopTable table;
    ASSERT_NO_THROW(table = ReadTopTableForUpdate(file));
    // Comparing neighbours is enough to order the whole table, and equal scores may stand side by
    // side.
    for (int place = 1; place < TopPlaces; ++place) {
        EXPECT_GE(table[place - 1].Score, table[place].Score) << place;
        EXPECT_FALSE(TopEntryName(table[place - 1]).isEmpty()) << place;
    }
}

TEST(ShippedFolder, TheAboutPictureFillsTheAboutBox) {
    const QImage about(PathText(Shipped / "About.bmp"));
    // QImage reports a file it cannot read as a null image, so the sizes are compared only after
    // this check.
    ASSERT_FALSE(about.isNull());
    TAboutBox box(nullptr, Shipped);
    EXPECT_EQ(about.size(), QSize(303, 236));
    // The fixed size and the box are both checked, so neither can change without the picture.
    EXPECT_EQ(about.size(), box.size());
}

} // namespace
} // namespace padanka::test
