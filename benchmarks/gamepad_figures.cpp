// In-process figures of the gamepads: how long a pad's press takes until the
// moved piece is painted, beside a key press measured the same way and in
// turn with it, and the CPU the game uses in 10 s with a pad connected, while
// no game runs and while a game is paused. SDL's virtual pad stands for the
// pad and a FIFO for its device node: a press sets the pad's button and writes
// to the FIFO, which wakes the game through the same watch as a real pad's
// node does.
//
//   gamepad_figures PROGRAM_FOLDER [PRESSES] [IDLE_SECONDS]
#include "figures.h"
#include "first_item_dialogs.h"
#include "layout/window_layout.h"
#include "measured_window.h"
#include "platform/audio/sound_player.h"
#include "platform/input/device_node_watch.h"
#include "platform/input/gamepad_input.h"
#include "platform/system/random_source.h"
#include "platform/timer/qt_timer_clock.h"
#include "shell/gamepad_keys.h"
#include "shell/program.h"
#include "tests/support/virtual_pad.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <SDL.h>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace padanka {
namespace {

using namespace figures;

// Runs the event loop until done() or a second has passed; answers done().
bool RunUntil(const std::function<bool()>& done) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
    while (!done() && Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return done();
}

double ProcessCpuMs() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1000 + double(used.tv_nsec) / 1e6;
}

// CPU milliseconds per 10 s of the event loop left to itself.
double IdleCpuPer10s(int seconds) {
    const double before = ProcessCpuMs();
    // A loop of its own: the application's would say it is about to quit.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (ProcessCpuMs() - before) * 10 / seconds;
}

// SDL's virtual pad, and the FIFO that stands for its device node.
class PadStandIn {
public:
    explicit PadStandIn(const std::filesystem::path& node) { mkfifo(node.c_str(), 0600); }
    // The FIFO's writer opens once the game reads it.
    void Connect(const std::filesystem::path& node) {
        writer_ = open(node.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    }
    bool Ready() const { return pad_.Plugged() && writer_ >= 0; }
    void Set(SDL_GameControllerButton button, bool pressed) {
        pad_.Set(button, pressed);
        const char news = 1;
        if (write(writer_, &news, 1) != 1) {
            std::fprintf(stderr, "the FIFO took no news\n");
        }
    }

private:
    test::VirtualPad pad_;
    int writer_ = -1;
};

} // namespace
} // namespace padanka

int main(int argc, char** argv) {
    using namespace padanka;
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gamepad_figures PROGRAM_FOLDER [PRESSES] [IDLE_SECONDS]\n");
        return 2;
    }
    const int presses = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int idleSeconds = argc > 3 ? std::atoi(argv[3]) : 10;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    const QTemporaryDir scratch;
    const std::filesystem::path node = scratch.path().toStdString() + "/event0";
    PadStandIn pad(node);

    ClockSeededRandom random;
    Silence silence;
    FirstItemDialogs dialogs;
    QtTimerClock clock;
    NoEnd end;
    Program program(
        ShellServices{argv[1], scratch.path().toStdString(), random, silence, dialogs, clock, end});
    TForm1& window = program.Form1();
    window.show();
    window.activateWindow();
    QtTimerClock padClock;
    GamepadInput pads(padClock,
                      GamepadInput::Setup{scratch.path().toStdString() + "/input",
                                          [](const std::filesystem::path&) { return true; }});
    const GamepadKeys padKeys(program, pads);
    const DeviceNodeWatch nodeWatch(node, [&pads] { pads.ReadPads(); });
    pad.Connect(node);
    pads.Start();
    if (!pad.Ready() || !RunUntil([&] { return pads.PadCount() == 1; }) ||
        !RunUntil([&] { return QApplication::activeWindow() == &window; })) {
        std::fprintf(stderr, "no pad, or the window never became active\n");
        return 1;
    }

    std::printf("CPU with a pad connected, no game: %.1f ms per 10 s\n",
                IdleCpuPer10s(idleSeconds));

    PaintCounter counter;
    window.installEventFilter(&counter);
    Click(window, layout::OptionsButton.center());
    QCoreApplication::processEvents();
    std::vector<double> keySpans;
    std::vector<double> padSpans;
    for (int press = 0; press < presses; ++press) {
        const bool left = press % 4 < 2;
        const bool byPad = press % 2 == 1;
        const int paintsBefore = counter.Paints;
        const Clock::time_point start = Clock::now();
        if (byPad) {
            pad.Set(left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                    true);
        } else {
            Key(window, QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right);
        }
        const bool painted = RunUntil([&] { return counter.Paints != paintsBefore; });
        const Clock::time_point end = Clock::now();
        if (byPad) {
            pad.Set(left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                    false);
            QCoreApplication::processEvents();
        } else {
            Key(window, QEvent::KeyRelease, left ? Qt::Key_Left : Qt::Key_Right);
        }
        if (painted) {
            (byPad ? padSpans : keySpans).push_back(Milliseconds(end - start));
        }
        if (!window.Casovac().Enabled()) {
            Click(window, layout::OptionsButton.center());
            QCoreApplication::processEvents();
        }
    }
    if (!keySpans.empty() && !padSpans.empty()) {
        figures::PrintFigures("key press to repaint", keySpans);
        figures::PrintFigures("pad press to repaint", padSpans);
    }

    Key(window, QEvent::KeyPress, Qt::Key_F3);
    std::printf("CPU with a pad connected, game paused: %.1f ms per 10 s\n",
                IdleCpuPer10s(idleSeconds));
}
