#pragma once

#include "engine/scoring.h"
#include "shell/skin.h"

#include <array>
#include <optional>

namespace padanka {

class PictureControl;

// The six digits of the score and the two of the level, drawn with the digit
// pictures of the skin it was given; which digit each place shows is the
// rules' (ShownDigits). A picture that cannot be loaded throws PlatformError
// naming it, so a digit changed or removed on disk shows at the next change.
class DigitDisplay final : public ScoreDisplay {
public:
    // Each row of places units first.
    DigitDisplay(std::array<PictureControl*, ScorePlaces> score,
                 std::array<PictureControl*, LevelPlaces> level);

    void UseSkin(const Skin& skin) { skin_ = skin; }
    void ShowScore(std::int32_t score) override;
    void ShowLevel(std::int32_t level) override;

private:
    template <std::size_t Places>
    void Show(const std::array<PictureControl*, Places>& places, std::int32_t value);

    std::array<PictureControl*, ScorePlaces> score_;
    std::array<PictureControl*, LevelPlaces> level_;
    std::optional<Skin> skin_;
};

} // namespace padanka
