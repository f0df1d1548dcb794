/*
 * Turns a score or level into skin pictures, one per decimal place, and passes the number those
 * pictures spell to the row's readout. Both rows share one drawing routine and one array of
 * controls; UseSkin must come before the first number is shown, because drawing dereferences the
 * skin.
 */
#include "shell/digit_display.h"

#include "layout/window_layout.h"

namespace padanka {

DigitDisplay::DigitDisplay(Surface& window)
    : scoreReadout_(
          std::make_unique<PictureText>(window, layout::ScoreDigits, QStringLiteral("Skóre"))),
      levelReadout_(
          std::make_unique<PictureText>(window, layout::LevelDigits, QStringLiteral("Úroveň"))) {
    for (int place = ScorePlaces - 1; place >= 0; --place) {
        places_[place] = std::make_unique<PictureControl>(
            window, QRect(layout::ScoreDigit[place], layout::DigitSize));
    }
    for (int place = LevelPlaces - 1; place >= 0; --place) {
        // Level places follow the score's six, so the level's units sit at index 6.
        places_[ScorePlaces + place] = std::make_unique<PictureControl>(
            window, QRect(layout::LevelDigit[place], layout::DigitSize));
    }
}

void DigitDisplay::ShowScore(std::int32_t score) {
    Show(0, ScorePlaces, score, *scoreReadout_);
}

void DigitDisplay::ShowLevel(std::int32_t level) {
    Show(ScorePlaces, LevelPlaces, level, *levelReadout_);
}

// The highest place first, as the number is read; the readout tells the
// number the digits show, saturated as they are.
void DigitDisplay::Show(int first, int count, std::int32_t value, PictureText& readout) {
    const std::vector<int> digits = ShownDigits(value, count);
    int shown = 0;
    for (int place = count - 1; place >= 0; --place) {
        places_[first + place]->ShowPicture(skin_->Digit(digits[place]));
        // Rebuilds the number from the digits: for level 17 it goes 0, 1, 17.
        shown = shown * 10 + digits[place];
    }
    readout.SetNumber(shown);
}

} // namespace padanka
