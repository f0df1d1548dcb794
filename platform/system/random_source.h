#pragma once

#include <random>

namespace padanka {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer from 0 to bound - 1.
    virtual int Below(int bound) = 0;
};

// Seeded from the clock once, when it is made.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    int Below(int bound) override;

private:
    std::mt19937 generator_;
};

} // namespace padanka
