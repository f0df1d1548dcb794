#include "shell/pause_slot.h"

#include "layout/window_layout.h"
#include "platform/widgets/fonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace padanka {
namespace {

// Beyond the picture nothing is drawn over the label either.
bool SeeThrough(const QImage& background, int x, int y) {
    return !background.valid(x, y) || qAlpha(background.pixel(x, y)) == 0;
}

} // namespace

PauseSlotFit MeasurePauseSlot(const QImage& keyedBackground) {
    const QFontMetrics metrics(WindowFont());
    const QSize paused = metrics.size(Qt::TextSingleLine, PauseCaption(true));
    const QSize running = metrics.size(Qt::TextSingleLine, PauseCaption(false));
    const QSize label = layout::PauseLabel.size().expandedTo(paused).expandedTo(running);
    const QPoint corner = layout::PauseLabel.topLeft();
    PauseSlotFit fit{0, std::max(paused.width(), running.width()),
                     PauseCaption(paused.width() >= running.width())};
    // A column shows the caption where any of the label's rows is see-through.
    while (fit.Shown < fit.Needed) {
        const int x = corner.x() + fit.Shown;
        bool open = false;
        for (int y = corner.y(); y < corner.y() + label.height() && !open; ++y) {
            open = SeeThrough(keyedBackground, x, y);
        }
        if (!open) {
            break;
        }
        ++fit.Shown;
    }
    return fit;
}

} // namespace padanka
