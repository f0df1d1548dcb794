#pragma once

#include "first_item_dialogs.h"
#include "measured_window.h"
#include "platform/system/random_source.h"
#include "platform/timer/qt_timer_clock.h"
#include "shell/program.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>

namespace padanka::figures {

// The real program with services that need no person (no sound, the first
// item of every menu, a scratch folder for the player's files), its main
// window shown and its paints counted.
class MeasuredProgram {
public:
    explicit MeasuredProgram(const std::filesystem::path& programDir)
        : program_(ShellServices{programDir, userData_.path().toStdString(), random_, silence_,
                                 dialogs_, clock_, end_}) {
        Window().show();
        Window().installEventFilter(&Paints);
        QCoreApplication::processEvents();
    }

    Program& Game() { return program_; }
    TForm1& Window() { return program_.Form1(); }

    PaintCounter Paints;

private:
    ClockSeededRandom random_;
    Silence silence_;
    FirstItemDialogs dialogs_;
    QtTimerClock clock_;
    NoEnd end_;
    const QTemporaryDir userData_;
    Program program_;
};

} // namespace padanka::figures
