#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

// What the in-process timing programs share: their clock and how they print a
// series of spans.
namespace padanka::figures {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::ceil(fraction * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

inline void PrintFigures(const char* name, const std::vector<double>& values) {
    std::printf("%-34s n=%zu  p50=%.3f ms  p99=%.3f ms  max=%.3f ms\n", name, values.size(),
                Percentile(values, 0.5), Percentile(values, 0.99),
                *std::max_element(values.begin(), values.end()));
}

} // namespace padanka::figures
