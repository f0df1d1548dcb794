#pragma once

#include <QImage>
#include <array>

// The sizes the desktop's icon theme asks for; 32 is also the window icon.
inline constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};

// A few coloured blocks falling into a dark tile, drawn for one of IconSizes on
// whole pixels: small sizes keep only what stays readable, large ones get
// wider bevels and shaded faces.
QImage paintWindowIcon(int size);
