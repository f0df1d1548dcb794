#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "shell/skin.h"
#include "support/digit_skin.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// The pictures are decoded when the skin opens and shared by every copy and
// every look; the background comes without its key colour.
TEST(SkinPictures, AreDecodedOnceWhenTheSkinOpens) {
    TempFolder folder;
    WriteTestSkin(folder.Path(), 77);
    const Skin skin = Skin::Open(folder.Path());
    const Skin copy = skin;
    EXPECT_EQ(copy.Cube().cacheKey(), skin.Cube().cacheKey());
    EXPECT_EQ(skin.Digit(3).cacheKey(), skin.Digit(3).cacheKey());
    EXPECT_NE(skin.Digit(3).cacheKey(), skin.Digit(4).cacheKey());
    EXPECT_EQ(QColor(skin.Cube().pixel(0, 0)).red(), 77);
    EXPECT_EQ(DigitShown(skin.Digit(3)), 3);
    const QImage background = skin.Background();
    EXPECT_EQ(qAlpha(background.pixel(0, background.height() - 1)), 0);
    EXPECT_EQ(qAlpha(background.pixel(1, 1)), 255);
    EXPECT_EQ(qAlpha(skin.OptionsButton().pixel(0, skin.OptionsButton().height() - 1)), 0);
}

// A digit's file as it stands on disk at each step, and what the skin shows:
// a change is decoded at the next look, a file that has gone or is damaged
// fails naming it at every look until it is readable again.
TEST(SkinPictures, AFileChangedOnDiskIsDecodedAgainAndAFailingOneKeepsFailing) {
    TempFolder folder;
    WriteTestSkin(folder.Path());
    const Skin skin = Skin::Open(folder.Path());
    const auto seven = folder.Path() / "7.bmp";
    const auto damage = [&] {
        std::ofstream(seven, std::ios::binary | std::ios::trunc) << "BM not a picture";
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        int shown; // -1: the look fails naming the file
    };
    const Step steps[] = {
        {"unchanged", [] {}, 7},
        {"rewritten as a two", [&] { WriteBitmap(seven, 16, 22, DigitColour(2)); }, 2},
        {"removed", [&] { std::filesystem::remove(seven); }, -1},
        {"still removed", [] {}, -1},
        {"damaged", damage, -1},
        {"still damaged", [] {}, -1},
        {"written back", [&] { WriteBitmap(seven, 16, 22, DigitColour(7)); }, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        if (step.shown < 0) {
            try {
                skin.Digit(7);
                ADD_FAILURE() << "no error";
            } catch (const PlatformError& error) {
                EXPECT_EQ(error.File(), seven);
            }
        } else {
            EXPECT_EQ(DigitShown(skin.Digit(7)), step.shown);
        }
    }
}

} // namespace
} // namespace padanka::test
