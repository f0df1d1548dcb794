#pragma once

#include <QImage>

// A few coloured blocks falling into a dark tile, drawn for one size on whole
// pixels: small sizes keep only what stays readable, large ones get wider
// bevels and shaded faces.
QImage paintWindowIcon(int size);
