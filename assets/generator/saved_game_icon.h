#pragma once

#include <QImage>

// The saved-game file's icon: a sheet with a folded corner holding a small
// well with settled blocks and a falling piece, drawn for one size on whole
// pixels.
QImage paintSavedGameIcon(int size);
