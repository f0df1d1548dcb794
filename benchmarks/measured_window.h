#pragma once

#include "platform/audio/sound_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

// What the in-process timing programs use to drive the real main window and see
// it repaint: a sound player that plays nothing, a paint counter, and clicks
// and keys sent straight to the window.
namespace padanka::figures {

class Silence final : public SoundPlayer {
public:
    void SetFileName(const std::filesystem::path&) override {}
    void Open() override {}
    void Play() override {}
    void Close() override {}
    void CheckDevice(CheckAnswer answer) override { answer({}); }
    void SetFailureHandler(FailureHandler) override {}
};

class PaintCounter final : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

inline void Click(QWidget& window, QPoint position) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, position, window.mapToGlobal(position), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
}

inline void Key(QWidget& window, QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

} // namespace padanka::figures
