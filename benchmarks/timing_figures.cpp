// In-process timing of the running game: how far the real fall timer's ticks
// stray from their interval under the real Qt event loop while sounds play, and
// how long a key press takes until the moved piece is painted.
//
//   timing_figures PROGRAM_FOLDER [TICKS_AT_500_MS] [TICKS_AT_50_MS] [KEY_PRESSES]
#include "figures.h"
#include "layout/window_layout.h"
#include "measured_program.h"
#include "platform/audio/sdl_sound_player.h"
#include "platform/audio/sound_player.h"
#include "platform/files/file_names.h"
#include "platform/timer/fall_timer.h"
#include "platform/timer/qt_timer_clock.h"

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace padanka {
namespace {

using namespace figures;

// How long this thread has waited for a CPU while ready to run, from the
// scheduler's count: on a busy machine it explains late ticks.
double RunQueueWaitMs() {
    std::ifstream schedstat("/proc/thread-self/schedstat");
    double onCpu = 0;
    double waiting = 0;
    schedstat >> onCpu >> waiting;
    return waiting / 1e6;
}

// |actual - nominal| of each interval between two ticks of the game's fall timer,
// with a sound of the program folder played on every fourth tick through the
// game's own player, as landings and turns do. How long each sound held up
// the game's thread is added to soundCalls.
std::vector<double> TickErrors(unsigned intervalMs, int ticks, SoundPlayer& sounds,
                               const std::filesystem::path& programDir,
                               std::vector<double>& soundCalls) {
    QtTimerClock clock;
    FallTimer timer(clock);
    std::vector<double> errors;
    errors.reserve(std::size_t(ticks));
    Clock::time_point last{};
    timer.SetTickHandler([&] {
        const Clock::time_point now = Clock::now();
        if (last != Clock::time_point{}) {
            errors.push_back(std::abs(Milliseconds(now - last) - double(intervalMs)));
        }
        last = now;
        if (errors.size() % 4 == 0) {
            const Clock::time_point soundStart = Clock::now();
            sounds.Close();
            sounds.SetFileName(
                FindNoCase(programDir, errors.size() % 8 == 0 ? "down.wav" : "rotace.wav"));
            sounds.Open();
            sounds.Play();
            soundCalls.push_back(Milliseconds(Clock::now() - soundStart));
        }
        if (int(errors.size()) == ticks) {
            timer.SetEnabled(false);
            QCoreApplication::quit();
        }
    });
    timer.SetInterval(intervalMs);
    timer.SetEnabled(true);
    const double waitBefore = RunQueueWaitMs();
    QCoreApplication::exec();
    std::printf("  waited for a CPU while ready: %.1f ms in %d ticks\n",
                RunQueueWaitMs() - waitBefore, ticks);
    return errors;
}

// From the press of Left or Right until the window has painted the moved piece;
// presses that moved nothing (the piece against a wall) are not counted.
std::vector<double> KeyToRepaint(const std::filesystem::path& programDir, int presses) {
    MeasuredProgram program(programDir);
    TForm1& window = program.Window();
    PaintCounter& counter = program.Paints;
    Click(window, layout::OptionsButton.center());
    QCoreApplication::processEvents();

    std::vector<double> spans;
    for (int press = 0; press < presses; ++press) {
        const Qt::Key key = press % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
        const int paintsBefore = counter.Paints;
        const Clock::time_point start = Clock::now();
        Key(window, QEvent::KeyPress, key);
        QCoreApplication::processEvents();
        const Clock::time_point end = Clock::now();
        Key(window, QEvent::KeyRelease, key);
        if (counter.Paints != paintsBefore) {
            spans.push_back(Milliseconds(end - start));
        }
        if (!window.Casovac().Enabled()) {
            Click(window, layout::OptionsButton.center());
            QCoreApplication::processEvents();
        }
    }
    return spans;
}

} // namespace
} // namespace padanka

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: timing_figures PROGRAM_FOLDER [TICKS_AT_500_MS] "
                             "[TICKS_AT_50_MS] [KEY_PRESSES]\n");
        return 2;
    }
    const int slowTicks = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int fastTicks = argc > 3 ? std::atoi(argv[3]) : 1000;
    const int presses = argc > 4 ? std::atoi(argv[4]) : 1000;
    if (presses > 0) {
        padanka::figures::PrintFigures("key press to repaint",
                                       padanka::KeyToRepaint(argv[1], presses));
    }
    // As at the game's start: the device is checked (and SDL loaded) off this
    // thread before any sound is played.
    padanka::SdlSoundPlayer sounds;
    sounds.SetFileName(std::filesystem::path(argv[1]) / "down.wav");
    sounds.CheckDevice([](const std::string& failure) {
        if (!failure.empty()) {
            std::printf("no sound device: %s\n", failure.c_str());
        }
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::vector<double> soundCalls;
    if (fastTicks > 0) {
        padanka::figures::PrintFigures(
            "fall tick |actual-nominal| 50 ms",
            padanka::TickErrors(50, fastTicks, sounds, argv[1], soundCalls));
    }
    if (slowTicks > 0) {
        padanka::figures::PrintFigures(
            "fall tick |actual-nominal| 500 ms",
            padanka::TickErrors(500, slowTicks, sounds, argv[1], soundCalls));
    }
    if (!soundCalls.empty()) {
        padanka::figures::PrintFigures("a sound's calls on the game's thread", soundCalls);
    }
}
