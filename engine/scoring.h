#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace padanka {

class FallTimer;
class PictureSlot;

// The digit pictures of the score (units first) and of the level (units first).
struct DigitControls {
    std::array<PictureSlot*, 6> Score{};
    std::array<PictureSlot*, 2> Level{};
};

inline constexpr unsigned FastestFallMs = 50;

// The fall interval of a level: 50 ms shorter per level from 550 ms at level 0,
// and never below 50 ms.
unsigned LevelInterval(std::int32_t level);

// Score and level, their digit pictures from the current skin folder, and the
// fall interval that follows the level. Every digit's file is looked at each time
// it is shown, so a changed skin folder shows with the next call.
class Scoring {
public:
    Scoring(const DigitControls& digits, FallTimer& timer, const std::filesystem::path& skinDir);

    std::int32_t Score = 0;
    std::int32_t Level = 0;

    // Shows the score in six digits; above 999999 it shows 999999.
    void ShowScore();
    // Shows the level in two digits (above 99: 99) and sets the fall interval.
    void ShowLevel();
    // Adds points, shows the score, recomputes the level from it and shows it.
    void AddPoints(std::int32_t points);

private:
    void ShowDigits(std::int32_t value, std::int32_t largest, PictureSlot* const* units,
                    int places);

    DigitControls digits_;
    FallTimer& timer_;
    const std::filesystem::path& skinDir_;
};

} // namespace padanka
