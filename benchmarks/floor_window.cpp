// The floor the game's start-up, memory and idle figures are measured against:
// a window with the game's flags and size showing the default skin's
// background, and a timer at the game's first fall interval, and nothing else
// but a menu with the game's items where the options button is, to measure how
// fast a click is answered. Like the game, it marks its first paint when
// PADANKA_STARTUP_TIMELINE=1, which is how start-up is compared under Wine.
//
//   floor_window PROGRAM_FOLDER [--ticks N]
//
// With --ticks its timer runs at the game's fastest fall interval, 50 ms, as
// precise a timer as the game's, and it prints how far N intervals strayed from
// 50 ms and ends: what the game's own fall ticks are compared with.
#include "engine/scoring.h"
#include "figures.h"
#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/startup_timeline.h"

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
    explicit FloorWindow(QImage background)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          background_(std::move(background)) {
        setFixedSize(padanka::layout::Form);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, background_); }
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
};

} // namespace

int main(int argc, char** argv) {
    padanka::MarkStartupStep("main entered");
    QApplication application(argc, argv);
    const std::filesystem::path skins =
        padanka::FindNoCase(argv[1] != nullptr ? argv[1] : ".", padanka::files::SkinsFolder);
    FloorWindow window(padanka::LoadBitmap(padanka::FindNoCase(
        padanka::FindNoCase(skins, padanka::files::DefaultSkin), padanka::files::Background)));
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
