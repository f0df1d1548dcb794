// The steps of the game's start, each timed on its own from outside the game's
// code: once as at start-up (the first time, with nothing loaded yet) and then
// again and again. The game itself marks only when main is entered, when the
// main window is shown and when its first paint is done
// (PADANKA_STARTUP_TIMELINE=1).
//
//   startup_figures PROGRAM_FOLDER [REPEATS]
#include "figures.h"
#include "first_item_dialogs.h"
#include "layout/program_folder.h"
#include "platform/audio/sdl_sound_player.h"
#include "platform/files/file_names.h"
#include "platform/system/random_source.h"
#include "platform/timer/qt_timer_clock.h"
#include "platform/widgets/fonts.h"
#include "shell/program.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace padanka {
namespace {

using figures::Clock;
using figures::Milliseconds;
using figures::Percentile;

void PrintStep(const char* name, double first, const std::vector<double>& again) {
    std::printf("%-24s first=%8.3f ms", name, first);
    // An empty list means the step ran once, as with the QApplication in main; Percentile is then
    // not asked for figures that do not exist.
    if (!again.empty()) {
        std::printf("  again n=%zu p50=%.3f ms max=%.3f ms", again.size(), Percentile(again, 0.5),
                    Percentile(again, 1.0));
    }
    std::printf("\n");
}

// Times step repeats times; before each, clear undoes the last one untimed.
void TimeStep(const char* name, int repeats, const std::function<void()>& clear,
              const std::function<void()>& step) {
    std::vector<double> spans;
    for (int run = 0; run < repeats; ++run) {
        // Runs before the first step too, so clear must cope with nothing made yet. What the last
        // run made stays in place for the steps that follow.
        clear();
        const Clock::time_point start = Clock::now();
        step();
        spans.push_back(Milliseconds(Clock::now() - start));
    }
    // Needs at least one run, or front() and begin() + 1 would reach into an empty vector; 20
    // repeats give one first figure and 19 others.
    PrintStep(name, spans.front(), std::vector<double>(spans.begin() + 1, spans.end()));
}

void TimeStartupSteps(const std::filesystem::path& programDir, int repeats) {
    const auto nothing = [] {};
    bool translated = true;
    TimeStep("translations loaded", repeats, nothing, [&] {
        // Local to the step, so each run loads into a new translator and destroying it is part of
        // the time. It is never installed.
        QTranslator czech;
        translated =
            czech.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    if (!translated) {
        std::printf("  (Qt's Czech texts are not installed: the game starts without them too)\n");
    }
    TimeStep("fonts registered", repeats, nothing, [] { RegisterFontSubstitutes(); });
    TimeStep("window icon read", repeats, nothing, [&] {
        QApplication::setWindowIcon(
            QIcon(QString::fromStdString((programDir / files::WindowIcon).string())));
    });

    SdlSoundPlayer player;
    TimeStep(
        "sound checked", repeats, [&] { player.Close(); },
        [&] {
            // Caught inside the step, so a failed attempt still gives a span; let out of here, the
            // exception would end the whole run.
            try {
                player.SetFileName(FindNoCase(programDir, files::LandingSound));
                player.Open();
            } catch (const std::exception&) {
                // No sound device: the game starts without sound, as fast as this.
            }
        });

    // Declared ahead of form, window and program, so that these services are destroyed after them,
    // even when an exception leaves the function.
    ClockSeededRandom random;
    FirstItemDialogs dialogs;
    QtTimerClock clock;
    NoEnd end;
    const QTemporaryDir userData;
    const ShellServices services{
        programDir, userData.path().toStdString(), random, player, dialogs, clock, end};

    std::unique_ptr<TForm1> form;
    // The old form is destroyed in clear, so the timed step only builds one. The last form stays
    // for the skin and dialog steps.
    TimeStep(
        "main window made", repeats, [&] { form.reset(); },
        [&] { form = std::make_unique<TForm1>(services); });
    TimeStep("skin applied", repeats, nothing,
             [&] { form->ApplySkin(form->CurrentSkin(), TForm1::Remember::No); });

    // One QWidget pointer holds each kind of dialog in turn; the first clear of a step destroys
    // the last window of the step before, untimed.
    std::unique_ptr<QWidget> window;
    const auto clear = [&] { window.reset(); };
    TimeStep("about box made", repeats, clear,
             [&] { window = std::make_unique<TAboutBox>(form.get(), programDir); });
    TimeStep("skin dialog made", repeats, clear, [&] { window = std::make_unique<TForm3>(*form); });
    TimeStep("preview window made", repeats, clear,
             [&] { window = std::make_unique<TForm4>(*form); });
    TimeStep("high-score table made (first shown)", repeats, clear, [&] {
        window = std::make_unique<TForm5>(form->Folders(), services.Dialogs, form.get());
    });
    TimeStep("name entry made (first needed)", repeats, clear, [&] {
        window = std::make_unique<TForm6>(form->Folders(), services.Dialogs, form.get());
    });
    // The window goes before the form it was built on: a Qt child still there would be deleted by
    // the form and then again by this pointer.
    window.reset();
    form.reset();

    std::unique_ptr<Program> program;
    // Windows of these kinds were already made above, so the first figure here is not that of a
    // fresh process.
    TimeStep(
        "all windows made", repeats, [&] { program.reset(); },
        [&] { program = std::make_unique<Program>(services); });
}

} // namespace
} // namespace padanka

int main(int argc, char** argv) {
    const padanka::figures::Clock::time_point start = padanka::figures::Clock::now();
    QApplication application(argc, argv);
    const double applicationMade =
        padanka::figures::Milliseconds(padanka::figures::Clock::now() - start);
    // Tested after QApplication is made, because its constructor takes Qt's own options out of
    // argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_figures PROGRAM_FOLDER [REPEATS]\n");
        return 2;
    }
    padanka::PrintStep("application made", applicationMade, {});
    // atoi gives 0 for text that is not a number; max raises that to one run, which prints a first
    // figure alone.
    padanka::TimeStartupSteps(argv[1], argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
}
