#pragma once

#include "engine/scoring.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/picture_text.h"
#include "shell/skin.h"

#include <array>
#include <memory>
#include <optional>

namespace padanka {

class Surface;

// The six digits of the score and the two of the level at their places in the
// main window, drawn with the digit pictures of the skin it was given; which
// digit each place shows is the rules' (ShownDigits). A digit changed or
// removed on disk shows at the next change: a picture that can no longer be
// read throws PlatformError naming it. Assistive technology reads each row as
// the number it shows, "Skóre" and "Úroveň", and hears each showing.
class DigitDisplay final : public ScoreDisplay {
public:
    // Makes the eight digit controls on the window, and the two readouts over them.
    explicit DigitDisplay(Surface& window);

    void UseSkin(const Skin& skin) { skin_ = skin; }
    void ShowScore(std::int32_t score) override;
    void ShowLevel(std::int32_t level) override;

    // The place's control: 0 to 5 the score's (Sc0 … Sc5), 6 and 7 the level's
    // (Sp0, Sp1), each row units first.
    PictureControl& Place(int place) { return *places_.at(place); }

private:
    void Show(int first, int count, std::int32_t value, PictureText& readout);

    std::unique_ptr<PictureText> scoreReadout_;
    std::unique_ptr<PictureText> levelReadout_;
    std::array<std::unique_ptr<PictureControl>, ScorePlaces + LevelPlaces> places_;
    std::optional<Skin> skin_;
};

} // namespace padanka
