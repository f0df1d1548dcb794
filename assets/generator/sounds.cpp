/*
 * Builds the game's sounds from sums of sine waves and writes them as wave files. A sound starts
 * as a silent buffer of fixed length, notes and noise are added on top of one another, and
 * `finish` scales the sum and rounds it to 16 bits. Since `finish` scales by the loudest sample, a
 * note's level counts just against the others in its own sound; how loud one sound is next to
 * another depends on the peak passed to `finish`.
 */
#include "sounds.h"

#include "file_name.h"
#include "layout/program_folder.h"
#include "synth.h"
#include "wav_file.h"

#include <QDir>

namespace {

// The 4.2 partial is not a whole multiple of the note, which gives the bell a slightly metallic
// ring.
const std::vector<Partial> bell{{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
const std::vector<Partial> reed{{1, 1}, {2, 0.15}, {3, 0.3}, {5, 0.12}, {7, 0.05}};

constexpr double peak = 0.5; // loud enough to hear, quiet enough not to startle
constexpr double fadeIn = 0.003;
constexpr double fadeOut = 0.012;

// C5, E5, G5: a bright major chord climbing up.
std::vector<std::int16_t> start() {
    Signal signal = silence(0.5);
    const double notes[] = {523.25, 659.26, 783.99};
    for (int i = 0; i < 3; ++i) {
        // Starts are 0.12 apart and the first two notes last 0.2, so neighbours overlap for 0.08
        // seconds. The last one runs from 0.24 to 0.5, exactly the end of the buffer; a longer
        // note would be cut there.
        addNote(signal, {.start = 0.12 * i,
                         .length = i < 2 ? 0.2 : 0.26,
                         .frequency = notes[i],
                         .attack = 0.006,
                         .decay = i < 2 ? 0.09 : 0.12,
                         .timbre = bell});
    }
    return finish(signal, peak, fadeIn, fadeOut);
}

// A low pitch drop with a puff of dull noise: a piece settling.
std::vector<std::int16_t> down() {
    Signal signal = silence(0.1);
    addNote(signal, {.length = 0.1,
                     .frequency = 160,
                     .endFrequency = 55,
                     .attack = 0.002,
                     .decay = 0.03,
                     .timbre = {{1, 1}, {2, 0.2}}});
    // The noise is gone after 0.035 seconds, so it colours the impact while the falling tone
    // carries on.
    addNoiseBurst(signal, 0, 0.035, 0.6, 7);
    return finish(signal, peak * 0.85, fadeIn, fadeOut);
}

// An upward sweep that ends in two high chimes.
std::vector<std::int16_t> line() {
    Signal signal = silence(0.3);
    addNote(signal, {.length = 0.3,
                     .frequency = 700,
                     .endFrequency = 2100,
                     .level = 0.6,
                     .attack = 0.01,
                     .decay = 0.12,
                     .timbre = {{1, 1}, {2, 0.25}}});
    addNote(signal, {.start = 0.08,
                     .length = 0.22,
                     .frequency = 1567.98,
                     .level = 0.5,
                     .decay = 0.08,
                     .timbre = bell});
    addNote(signal, {.start = 0.15,
                     .length = 0.15,
                     .frequency = 2093.0,
                     .level = 0.45,
                     .decay = 0.07,
                     .timbre = bell});
    return finish(signal, peak, fadeIn, fadeOut);
}

// A quick upward chirp. The shared fade-out of 0.012 would take a fifth of its 0.06 seconds, so it
// passes shorter ramps of its own.
std::vector<std::int16_t> rotace() {
    Signal signal = silence(0.06);
    addNote(signal, {.length = 0.06,
                     .frequency = 1400,
                     .endFrequency = 1900,
                     .attack = 0.002,
                     .decay = 0.018,
                     .timbre = {{1, 1}, {3, 0.1}}});
    return finish(signal, peak * 0.7, 0.002, 0.008);
}

// G4, E flat 4, D4 and a long, wavering C4: the game is over.
std::vector<std::int16_t> konec() {
    Signal signal = silence(1.0);
    const double notes[] = {392.0, 311.13, 293.66};
    for (int i = 0; i < 3; ++i) {
        // The decay is longer than the note, so the level is still near one half when the release
        // in `addNote` begins, and the melody sounds joined up.
        addNote(signal, {.start = 0.2 * i,
                         .length = 0.2,
                         .frequency = notes[i],
                         .attack = 0.01,
                         .decay = 0.25,
                         .timbre = reed});
    }
    // Slides down a semitone while the vibrato moves the pitch about 3 Hz either way (0.012 of
    // 261.63).
    addNote(signal, {.start = 0.6,
                     .length = 0.4,
                     .frequency = 261.63,
                     .endFrequency = 246.94,
                     .attack = 0.01,
                     .decay = 0.3,
                     .vibratoDepth = 0.012,
                     .vibratoRate = 6,
                     .timbre = reed});
    return finish(signal, peak, fadeIn, 0.03);
}

} // namespace

// Stops at the first sound that cannot be saved. Unlike `saveSkin`, it does not create the folder
// itself.
bool saveSounds(const QString& folder) {
    const QDir dir(folder);
    namespace files = padanka::files;
    const auto path = [&dir](std::string_view file) { return dir.filePath(fileName(file)); };
    return saveWav(start(), path(files::StartSound)) &&
           saveWav(down(), path(files::LandingSound)) && saveWav(line(), path(files::RowSound)) &&
           saveWav(rotace(), path(files::TurnSound)) &&
           saveWav(konec(), path(files::GameOverSound));
}
