#pragma once

#include <QImage>

// The 32 × 32 window icon: a few coloured blocks falling into a dark tile.
QImage paintWindowIcon();
