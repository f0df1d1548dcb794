#include "engine/scoring.h"

#include "engine/first_failure.h"
#include "layout/program_folder.h"
#include "platform/fall_timer.h"
#include "platform/file_names.h"
#include "platform/picture_slot.h"

#include <algorithm>
#include <limits>
#include <string>

namespace padanka {
namespace {

constexpr std::int32_t PointsPerLevel = 10000;

} // namespace

unsigned LevelInterval(std::int32_t level) {
    const std::int64_t interval = 550 - 50 * std::int64_t(level);
    return unsigned(std::clamp<std::int64_t>(interval, FastestFallMs, 550 + 50 * 1000));
}

Scoring::Scoring(const DigitControls& digits, FallTimer& timer,
                 const std::filesystem::path& skinDir)
    : digits_(digits), timer_(timer), skinDir_(skinDir) {}

void Scoring::ShowDigits(std::int32_t value, std::int32_t largest, PictureSlot* const* units,
                         int places) {
    std::int32_t rest = std::clamp(value, 0, largest);
    int divisor = 1;
    for (int place = 1; place < places; ++place) {
        divisor *= 10;
    }
    // Each digit's file is looked up once per show, however many places show it.
    std::array<std::filesystem::path, files::DigitPictures.size()> found;
    for (int place = places - 1; place >= 0; --place, divisor /= 10) {
        const int digit = rest / divisor;
        rest %= divisor;
        if (found[digit].empty()) {
            found[digit] = FindNoCase(skinDir_, files::DigitPictures[digit]);
        }
        units[place]->LoadPicture(found[digit]);
    }
}

void Scoring::ShowScore() {
    ShowDigits(Score, 999999, digits_.Score.data(), 6);
}

// The interval comes first, so a digit that cannot be shown never leaves the
// game falling at the speed of another level.
void Scoring::ShowLevel() {
    timer_.SetInterval(LevelInterval(Level));
    ShowDigits(Level, 99, digits_.Level.data(), 2);
}

void Scoring::AddPoints(std::int32_t points) {
    const std::int64_t sum = std::int64_t(Score) + points;
    Score = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    Level = Score / PointsPerLevel + 1;
    FirstFailure failure;
    failure.Attempt([this] { ShowScore(); });
    failure.Attempt([this] { ShowLevel(); });
    failure.Rethrow();
}

} // namespace padanka
