/*
 * Draws whole numbers from a Mersenne Twister seeded with the steady clock's count.
 */
#include "platform/system/random_source.h"

#include <chrono>

namespace padanka {

ClockSeededRandom::ClockSeededRandom()
    : generator_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::Below(int bound) {
    // Both ends are inclusive: bound 6 gives 0 to 5. bound must be at least 1.
    std::uniform_int_distribution<int> distribution(0, bound - 1);
    return distribution(generator_);
}

} // namespace padanka
