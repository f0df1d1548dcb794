#pragma once

#include <QFont>

namespace padanka {

// Maps the font names the game's look was drawn for to fonts this system has
// (metric-compatible ones where they exist). Call once, before any window.
void RegisterFontSubstitutes();

// A font by family, character height in pixels and weight.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

// The windows' own font: MS Sans Serif, 8 point.
QFont WindowFont();

} // namespace padanka
