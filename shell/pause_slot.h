#pragma once

#include <QImage>
#include <QString>

namespace padanka {

// The pause label's two captions.
inline QString PauseCaption(bool paused) {
    return paused ? QStringLiteral("F3-Pokračovat") : QStringLiteral("F3-Pauza");
}

// How much of the longer caption a background shows: the label lies beneath
// it at its corner, seen only where the background is transparent.
struct PauseSlotFit {
    int Shown = 0;  // columns of the caption seen, from its left edge on
    int Needed = 0; // the caption's width in the window font
    QString Caption;
};

// Needs the application, for the window font.
PauseSlotFit MeasurePauseSlot(const QImage& keyedBackground);

} // namespace padanka
