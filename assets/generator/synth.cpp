/*
 * Makes sounds by adding notes and noise into a buffer of floating-point samples and turning the
 * sum into 16-bit values. `silence` fixes the length, the add functions mix into it in any order
 * and drop what runs past the end, and `finish` comes last. Samples may exceed 1.0 while mixing,
 * since `finish` scales them afterwards.
 */
#include "synth.h"

#include "seeded_random.h"
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rounds to the nearest sample. Times must not be negative, as the unsigned result would become
// huge.
std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

} // namespace

Signal silence(double seconds) {
    return Signal(sampleAt(seconds), 0.0);
}

void addNote(Signal& signal, const Note& note) {
    const std::size_t first = sampleAt(note.start);
    const std::size_t count = sampleAt(note.length);
    const double slideTo = note.endFrequency > 0 ? note.endFrequency : note.frequency;
    constexpr double release = 0.008; // seconds, so every note ends without a click
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = t / note.length;
        const double vibrato =
            1 + note.vibratoDepth * std::sin(2 * std::numbers::pi * note.vibratoRate * t);
        // The pitch slides by equal ratios, as the ear hears it: from 160 to 55 Hz the halfway
        // point is about 94, not 107.5.
        const double frequency =
            note.frequency * std::pow(slideTo / note.frequency, progress) * vibrato;
        // Adding up the phase keeps the wave continuous while the frequency changes. It is not
        // wrapped at a full turn, because partials with a fractional ratio such as 4.2 would jump
        // there and click.
        phase += 2 * std::numbers::pi * frequency / sampleRate;

        // A straight rise, then a fall to about 37% after `decay` seconds. An attack of 0 skips
        // the division.
        double envelope =
            t < note.attack ? t / note.attack : std::exp(-(t - note.attack) / note.decay);
        envelope *= std::min(1.0, (note.length - t) / release);

        double value = 0;
        for (const Partial& partial : note.timbre) {
            value += partial.level * std::sin(phase * partial.ratio);
        }
        signal[first + i] += note.level * envelope * value;
    }
}

void addNoiseBurst(Signal& signal, double start, double length, double level, std::uint32_t seed) {
    SeededRandom random(seed);
    const std::size_t first = sampleAt(start);
    const std::size_t count = sampleAt(length);
    double smooth = 0;
    for (std::size_t i = 0; i < count && first + i < signal.size(); ++i) {
        // A one-pole low-pass keeps only the dull part of the noise.
        smooth += 0.12 * (random.between(-1.0, 1.0) - smooth);
        // Squared below, so the burst is down to a quarter of its level halfway through.
        const double fade = 1.0 - static_cast<double>(i) / count;
        signal[first + i] += level * smooth * fade * fade;
    }
}

std::vector<std::int16_t> finish(Signal signal, double peak, double fadeIn, double fadeOut) {
    double loudest = 0;
    for (double value : signal) {
        loudest = std::max(loudest, std::abs(value));
    }
    // A silent signal gets a gain of 0 instead of a division by zero.
    const double gain = loudest > 0 ? peak / loudest : 0;
    // At least one sample, so a fade of 0 seconds does not divide by zero.
    const double inSamples = std::max(1.0, fadeIn * sampleRate);
    const double outSamples = std::max(1.0, fadeOut * sampleRate);
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double fromEnd = static_cast<double>(signal.size() - 1 - i);
        const double ramp = std::min({1.0, i / inSamples, fromEnd / outSamples});
        // The first and last samples become 0. `peak` must not exceed 1.0, which maps to 32767,
        // the top of the 16-bit range.
        pcm[i] = static_cast<std::int16_t>(std::lround(signal[i] * gain * ramp * 32767));
    }
    return pcm;
}
