#pragma once

#include <QString>

#include <cstdint>
#include <vector>

inline constexpr int sampleRate = 22050;

// RIFF/WAVE, 16-bit PCM, mono, at sampleRate.
bool saveWav(const std::vector<std::int16_t>& samples, const QString& path);
