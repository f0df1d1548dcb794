/*
 * Shows numbers as rows of digit pictures. Both rows share one array, the score's places first,
 * and Show is told where a row starts. UseSkin must come before the first number, because Show
 * uses skin_ without checking it.
 */
#include "shell/digit_display.h"

#include "layout/window_layout.h"

namespace padanka {

DigitDisplay::DigitDisplay(Surface& window) {
    for (int place = ScorePlaces - 1; place >= 0; --place) {
        places_[place] = std::make_unique<PictureControl>(
            window, QRect(layout::ScoreDigit[place], layout::DigitSize));
    }
    for (int place = LevelPlaces - 1; place >= 0; --place) {
        places_[ScorePlaces + place] = std::make_unique<PictureControl>(
            window, QRect(layout::LevelDigit[place], layout::DigitSize));
    }
}

void DigitDisplay::ShowScore(std::int32_t score) {
    Show(0, ScorePlaces, score);
}

void DigitDisplay::ShowLevel(std::int32_t level) {
    Show(ScorePlaces, LevelPlaces, level);
}

// The highest place first, as the number is read.
void DigitDisplay::Show(int first, int count, std::int32_t value) {
    const std::vector<int> digits = ShownDigits(value, count);
    for (int place = count - 1; place >= 0; --place) {
        // For the level, place 1 is control 7 and changes before place 0, control 6.
        places_[first + place]->ShowPicture(skin_->Digit(digits[place]));
    }
}

} // namespace padanka
