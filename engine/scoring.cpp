/*
 * Turns points into score, level and fall speed. AddPoints derives the level from the new score,
 * and showing the level also sets the timer's interval, so the speed follows the score.
 * ShownDigits splits a number for a digit display.
 */
#include "engine/scoring.h"

#include "engine/first_failure.h"
#include "platform/timer/fall_timer.h"

#include <algorithm>
#include <limits>

namespace padanka {
namespace {

constexpr std::int32_t PointsPerLevel = 10000;

} // namespace

unsigned LevelInterval(std::int32_t level) {
    // Level 1 gives 500 ms, level 10 and above 50; working in 64 bits keeps extreme levels from
    // overflowing.
    const std::int64_t interval = 550 - 50 * std::int64_t(level);
    return unsigned(std::clamp<std::int64_t>(interval, FastestFallMs, 550 + 50 * 1000));
}

std::vector<int> ShownDigits(std::int32_t value, int places) {
    // places may be 9 at most, or largest overflows.
    std::int32_t largest = 1;
    for (int place = 0; place < places; ++place) {
        largest *= 10;
    }
    std::int32_t rest = std::clamp(value, 0, largest - 1);
    std::vector<int> digits;
    for (int place = 0; place < places; ++place, rest /= 10) {
        digits.push_back(rest % 10);
    }
    return digits;
}

Scoring::Scoring(ScoreDisplay& display, FallTimer& timer) : display_(display), timer_(timer) {}

void Scoring::ShowScore() {
    display_.ShowScore(Score);
}

// The interval comes first, so a digit that cannot be shown never leaves the
// game falling at the speed of another level.
void Scoring::ShowLevel() {
    timer_.SetInterval(LevelInterval(Level));
    display_.ShowLevel(Level);
}

void Scoring::AddPoints(std::int32_t points) {
    const std::int64_t sum = std::int64_t(Score) + points;
    Score = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    Level = Score / PointsPerLevel + 1;
    // Separate attempts, so a score that cannot be shown does not keep the new fall interval from
    // being set.
    FirstFailure failure;
    failure.Attempt([this] { ShowScore(); });
    failure.Attempt([this] { ShowLevel(); });
    failure.Rethrow();
}

} // namespace padanka
