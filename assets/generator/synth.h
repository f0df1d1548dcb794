#pragma once

#include <cstdint>
#include <vector>

// A little additive synthesiser: enough for short, soft game sounds.

using Signal = std::vector<double>;

struct Partial {
    double ratio; // of the note's frequency
    double level;
};

struct Note {
    double start = 0;    // seconds
    double length = 0.1; // seconds
    double frequency = 440;
    double endFrequency = 0; // slides towards this when set
    double level = 1;
    double attack = 0.005;   // seconds to full level
    double decay = 1;        // seconds for the level to fall to about a third
    double vibratoDepth = 0; // fraction of the frequency
    double vibratoRate = 5;  // per second
    std::vector<Partial> timbre{{1, 1}};
};

Signal silence(double seconds);

void addNote(Signal& signal, const Note& note);

// A short burst of softened noise, for the body of a thud.
void addNoiseBurst(Signal& signal, double start, double length, double level, std::uint32_t seed);

// Scales the loudest sample to `peak`, ramps the ends against clicks and converts to 16 bits.
std::vector<std::int16_t> finish(Signal signal, double peak, double fadeIn, double fadeOut);
