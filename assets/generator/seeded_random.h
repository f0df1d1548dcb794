#pragma once

#include <cstdint>

// A tiny xorshift generator: unlike the standard distributions it yields the same
// sequence with every compiler, so the generated files never change between builds.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : state_(seed ? seed : 1u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * (next() / 4294967296.0); }

private:
    std::uint32_t state_;
};
