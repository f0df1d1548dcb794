// The floor the game's start-up, memory and idle figures are measured against:
// a window with the game's flags and size showing the default skin's
// background, and a timer at the game's first fall interval, and nothing else
// but a menu with the game's items where the options button is, to measure how
// fast a click is answered. Like the game, it marks its first paint when
// PADANKA_STARTUP_TIMELINE=1, which is how start-up is compared under Wine.
//
//   floor_window PROGRAM_FOLDER [--ticks N | --caption]
//
// With --ticks its timer runs at the game's fastest fall interval, 50 ms, as
// precise a timer as the game's, and it prints how far N intervals strayed from
// 50 ms and ends: what the game's own fall ticks are compared with.
//
// With --caption its first frame also shows the one line of text the game's
// first frame shows, "F3-Pauza" in the windows' font where the game has it,
// drawn the plain way on the main thread: the floor of a window that has any
// text at all, which pays for reading the system's font configuration and font
// list.
#include "engine/scoring.h"
#include "figures.h"
#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/startup_timeline.h"
#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class FloorWindow final : public QWidget {
public:
    FloorWindow(QImage background, QString caption)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          background_(std::move(background)), caption_(std::move(caption)) {
        setFixedSize(padanka::layout::Form);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, background_);
        if (!caption_.isEmpty()) {
            painter.fillRect(padanka::layout::PauseLabel, Qt::black);
            painter.setPen(Qt::white);
            painter.setFont(padanka::WindowFont());
            painter.drawText(padanka::layout::PauseLabel, Qt::AlignLeft | Qt::AlignVCenter,
                             caption_);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!padanka::layout::OptionsButton.contains(event->position().toPoint())) {
            return;
        }
        QMenu menu;
        for (const char* item : {"Nová hra", "Otevřít hru", "Uložit hru", "Top10", "Preview",
                                 "Vybrat skin", "Zvuk", "", "Konec"}) {
            if (*item == 0) {
                menu.addSeparator();
            } else {
                menu.addAction(QString::fromUtf8(item));
            }
        }
        menu.exec(event->globalPosition().toPoint());
    }

private:
    QImage background_;
    QString caption_;
};

} // namespace

int main(int argc, char** argv) {
    padanka::MarkStartupStep("main entered");
    QApplication application(argc, argv);
    const bool caption = argc > 2 && std::strcmp(argv[2], "--caption") == 0;
    if (caption) {
        padanka::RegisterFontSubstitutes();
    }
    const std::filesystem::path skins =
        padanka::FindNoCase(argv[1] != nullptr ? argv[1] : ".", padanka::files::SkinsFolder);
    FloorWindow window(
        padanka::LoadBitmap(padanka::FindNoCase(
            padanka::FindNoCase(skins, padanka::files::DefaultSkin), padanka::files::Background)),
        caption ? QStringLiteral("F3-Pauza") : QString());
    const int ticks = argc > 3 && std::strcmp(argv[2], "--ticks") == 0 ? std::atoi(argv[3]) : 0;
    const unsigned interval = ticks > 0 ? padanka::FastestFallMs : padanka::LevelInterval(1);
    QTimer tick;
    std::vector<double> errors;
    padanka::figures::Clock::time_point last{};
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (ticks == 0) {
            return;
        }
        const auto now = padanka::figures::Clock::now();
        if (last != padanka::figures::Clock::time_point{}) {
            errors.push_back(
                std::abs(padanka::figures::Milliseconds(now - last) - double(interval)));
        }
        last = now;
        if (int(errors.size()) == ticks) {
            padanka::figures::PrintFigures("floor tick |actual-nominal| 50 ms", errors);
            QCoreApplication::quit();
        }
    });
    if (ticks > 0) {
        tick.setTimerType(Qt::PreciseTimer);
    }
    tick.start(int(interval));
    padanka::MarkFirstPaint(window);
    window.show();
    return QApplication::exec();
}
