/*
 * Runs a piece of work once after a window's first paint, through an event filter that removes
 * itself when the paint event arrives and deletes itself when the work is done.
 */
#include "platform/system/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace padanka {
namespace {

// Sees the first paint event arrive and queues the work behind it.
class FirstPaintWatch final : public QObject {
public:
    // The window is the parent, so a window destroyed before its first paint takes the watch
    // along.
    FirstPaintWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), work_(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // A filter sees the event before the window does: calling work_ directly would run it
            // ahead of the paint.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) {
    window.installEventFilter(new FirstPaintWatch(window, std::move(work)));
}

} // namespace padanka
