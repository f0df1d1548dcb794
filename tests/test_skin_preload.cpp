/*
 * Checks when a skin opened ahead of time is handed over and when the folder is opened afresh.
 * CountingOpener wraps Skin::Open and counts the calls, which tells a handed-over skin from one
 * opened again.
 */
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "shell/skin_preload.h"
#include "support/digit_skin.h"
#include "support/temp_folder.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// Opens skins as the game does and counts every opening, ahead or not.
struct CountingOpener {
    // Atomic, because the opening ahead may run on another thread than the test.
    std::atomic<int> opened = 0;
    SkinOpener Opener() {
        // The function holds a pointer to this object, which must outlive the preload using it;
        // the tests declare it first.
        return [this](const std::filesystem::path& folder) {
            ++opened;
            return Skin::Open(folder);
        };
    }
};

TEST(SkinPreload, HandsItsSkinOnlyToTheFirstOpeningOfTheFolderItOpened) {
    TempFolder skins;
    const auto first = skins.Path() / "First";
    const auto second = skins.Path() / "Second";
    WriteTestSkin(first, 11);
    WriteTestSkin(second, 22);
    struct Case {
        const char* what;
        std::filesystem::path ahead;
        std::vector<std::filesystem::path> opens;
        int openings;
    };
    // The count is the opening ahead plus each one it could not serve. With the same folder twice,
    // the first Open takes the ready skin and the second has to read again, which makes 2.
    const Case cases[] = {
        {"the folder it opened", first, {first}, 1},
        {"the same folder as the setting spells it", first, {AsFolder(first)}, 1},
        {"another folder", first, {second}, 2},
        {"the same folder twice", first, {first, first}, 2},
        {"nothing ahead", {}, {first}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingOpener counting;
        SkinPreload preload([&c] { return c.ahead; }, counting.Opener());
        for (const std::filesystem::path& folder : c.opens) {
            const Skin skin = preload.Open(folder);
            EXPECT_EQ(skin.Folder(), AsFolder(folder));
            EXPECT_EQ(QColor(skin.Cube().pixel(0, 0)).red(), folder == second ? 22 : 11);
        }
        EXPECT_EQ(counting.opened, c.openings);
    }
}

TEST(SkinPreload, ASkinThatFailedAheadFailsAgainNamingThePicture) {
    TempFolder skin;
    WriteTestSkin(skin.Path());
    std::filesystem::remove(skin.Path() / "7.bmp");
    CountingOpener counting;
    SkinPreload preload([&skin] { return skin.Path(); }, counting.Opener());
    try {
        preload.Open(skin.Path());
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.File(), skin.Path() / "7.bmp");
    }
    // One opening failed ahead without reaching the test; Open then tried again and threw the
    // error caught above.
    EXPECT_EQ(counting.opened, 2);
}

// The skin is handed over as it was read ahead; a picture rewritten since then
// is decoded again when it is first looked at.
TEST(SkinPreload, APictureChangedAfterItWasReadAheadShowsAsItIsNow) {
    TempFolder skin;
    WriteTestSkin(skin.Path());
    std::promise<void> openedAhead;
    CountingOpener counting;
    SkinPreload preload([&skin] { return skin.Path(); },
                        [&](const std::filesystem::path& folder) {
                            Skin opened = counting.Opener()(folder);
                            openedAhead.set_value();
                            return opened;
                        });
    // Without this wait the picture could be rewritten before it was read ahead, and the test
    // would pass without a second decoding.
    openedAhead.get_future().wait();
    WriteBitmap(skin.Path() / "7.bmp", 16, 22, DigitColour(2));
    const Skin handedOver = preload.Open(skin.Path());
    EXPECT_EQ(counting.opened, 1);
    EXPECT_EQ(DigitShown(handedOver.Digit(7)), 2);
}

} // namespace
} // namespace padanka::test
