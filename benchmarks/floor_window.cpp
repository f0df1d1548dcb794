// The floor the game's start-up, memory and idle figures are measured against:
// a window with the game's flags and size showing the default skin's
// background, and a timer at the game's first fall interval, and nothing else
// but a menu with the game's items where the options button is, to measure how
// fast a click is answered. Like the game, it marks its first paint when
// PADANKA_STARTUP_TIMELINE=1, which is how start-up is compared under Wine.
#include "engine/scoring.h"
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
    QApplication application(argc, argv);
    const std::filesystem::path skins =
        padanka::FindNoCase(argv[1] != nullptr ? argv[1] : ".", padanka::files::SkinsFolder);
    FloorWindow window(padanka::LoadBitmap(padanka::FindNoCase(
        padanka::FindNoCase(skins, padanka::files::DefaultSkin), padanka::files::Background)));
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(int(padanka::LevelInterval(1)));
    padanka::MarkFirstPaint(window);
    window.show();
    return QApplication::exec();
}
