/*
 * Runs Scoring and DigitDisplay together on real controls and reads the score back from the
 * pictures shown. ScoreDisplay writes a skin and hands it to the display; the tests then swap that
 * skin or alter its digit files, and expect the new pictures or an error naming the file.
 */
#include "engine/scoring.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/surface.h"
#include "shell/digit_display.h"
#include "support/digit_skin.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace padanka::test {
namespace {

// Score and level digits as real picture controls, drawn with a skin the test writes.
struct ScoreDisplay {
    ScoreDisplay() {
        WriteTestSkin(skin.Path());
        skinDir = skin.Path();
        digits.UseSkin(Skin::Open(skinDir));
    }
    std::string ScoreShown() { return Shown(0, 6); }
    std::string LevelShown() { return Shown(6, 2); }
    // Place first is the lowest digit, so the loop runs down from the highest: the level reads
    // place 7, then 6. A negative result from DigitShown becomes '?'.
    std::string Shown(int first, int count) {
        std::string text;
        for (int i = first + count - 1; i >= first; --i) {
            const int digit = DigitShown(digits.Place(i).Picture());
            text += digit < 0 ? '?' : char('0' + digit);
        }
        return text;
    }

    // Order matters: digits takes surface, timer takes clock, and scoring takes digits and timer,
    // so they are declared after what they use.
    TempFolder skin;
    std::filesystem::path skinDir;
    Surface surface;
    DigitDisplay digits{surface};
    ManualClock clock;
    FallTimer timer{clock};
    std::unique_ptr<Scoring> scoring = std::make_unique<Scoring>(digits, timer);
};

TEST(DigitDisplay, DigitsComeFromTheSkinItWasGiven) {
    ScoreDisplay display;
    display.scoring->ShowScore();
    TempFolder other;
    WriteTestSkin(other.Path());
    for (int digit = 0; digit <= 9; ++digit) {
        // With nine's colour in all ten files, any score reads as nines once the new skin is in
        // use.
        WriteBitmap(other.Path() / (std::to_string(digit) + ".bmp"), 16, 22, DigitColour(9));
    }
    display.digits.UseSkin(Skin::Open(other.Path()));
    display.scoring->ShowScore();
    display.scoring->ShowLevel();
    EXPECT_EQ(display.ScoreShown(), "999999");
    EXPECT_EQ(display.LevelShown(), "99");
}

TEST(DigitDisplay, AMissingDigitPictureFailsNamingTheFile) {
    ScoreDisplay display;
    std::filesystem::remove(display.skinDir / "7.bmp");
    display.scoring->Score = 70;
    try {
        display.scoring->ShowScore();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("7.bmp"), std::string::npos) << error.what();
    }
}

// Digits already shown once, then their files changed in place, removed and
// written back: each change shows at the next score change.
TEST(DigitDisplay, ADigitFileChangedOnDiskShowsAtTheNextScoreChange) {
    ScoreDisplay display;
    Scoring& scoring = *display.scoring;
    scoring.ShowScore();
    const auto zero = display.skinDir / "0.bmp";
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* score; // nullptr: showing fails naming the file
    };
    // The score gains a point per step, the failing one included. At 2 the zeros come from a file
    // holding a nine, hence 999992; at 3 that file is gone; the last step expects 4, so the point
    // must count even when drawing fails.
    const Step steps[] = {
        {"unchanged", [] {}, "000001"},
        {"rewritten as a nine", [&] { WriteBitmap(zero, 16, 22, DigitColour(9)); }, "999992"},
        {"removed", [&] { std::filesystem::remove(zero); }, nullptr},
        {"written back", [&] { WriteBitmap(zero, 16, 22, DigitColour(0)); }, "000004"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        if (step.score == nullptr) {
            try {
                scoring.AddPoints(1);
                ADD_FAILURE() << "no error";
            } catch (const std::exception& error) {
                EXPECT_NE(std::string(error.what()).find("0.bmp"), std::string::npos)
                    << error.what();
            }
        } else {
            scoring.AddPoints(1);
            EXPECT_EQ(display.ScoreShown(), step.score);
        }
    }
}

} // namespace
} // namespace padanka::test
