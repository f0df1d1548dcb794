#pragma once

#include "skin_files.h"

#include <QImage>

// "Klasik": a warm beige handheld with a green LCD and dark digits.
SkinImages paintKlasikSkin();

QImage paintKlasikForm();
