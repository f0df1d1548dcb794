#include "shell/digit_display.h"

#include "platform/widgets/picture_control.h"

namespace padanka {

DigitDisplay::DigitDisplay(std::array<PictureControl*, ScorePlaces> score,
                           std::array<PictureControl*, LevelPlaces> level)
    : score_(score), level_(level) {}

void DigitDisplay::ShowScore(std::int32_t score) {
    Show(score_, score);
}

void DigitDisplay::ShowLevel(std::int32_t level) {
    Show(level_, level);
}

// The highest place first, as the number is read.
template <std::size_t Places>
void DigitDisplay::Show(const std::array<PictureControl*, Places>& places, std::int32_t value) {
    const std::vector<int> digits = ShownDigits(value, int(Places));
    for (std::size_t place = Places; place-- > 0;) {
        places[place]->LoadPicture(skin_->Digit(digits[place]));
    }
}

} // namespace padanka
