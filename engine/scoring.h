#pragma once

#include <cstdint>
#include <vector>

namespace padanka {

class FallTimer;

inline constexpr unsigned FastestFallMs = 50;
inline constexpr int ScorePlaces = 6;
inline constexpr int LevelPlaces = 2;

// The fall interval of a level: 50 ms shorter per level from 550 ms at level 0,
// and never below 50 ms.
unsigned LevelInterval(std::int32_t level);

// The digits a display of places digits shows for value, units first: a value
// below zero shows as 0, one above what the places hold as all nines.
std::vector<int> ShownDigits(std::int32_t value, int places);

// Where score and level are shown. The rules say what the numbers are; the
// window decides how they look. Showing may fail (a digit picture that cannot
// be loaded), and then throws.
class ScoreDisplay {
public:
    virtual ~ScoreDisplay() = default;
    virtual void ShowScore(std::int32_t score) = 0;
    virtual void ShowLevel(std::int32_t level) = 0;
};

// Score and level, shown on the display, and the fall interval that follows
// the level.
class Scoring {
public:
    Scoring(ScoreDisplay& display, FallTimer& timer);

    std::int32_t Score = 0;
    std::int32_t Level = 0;

    void ShowScore();
    // Shows the level and sets the fall interval.
    void ShowLevel();
    // Adds points, shows the score, recomputes the level from it and shows it.
    void AddPoints(std::int32_t points);

private:
    ScoreDisplay& display_;
    FallTimer& timer_;
};

} // namespace padanka
