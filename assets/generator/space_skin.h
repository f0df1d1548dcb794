#pragma once

#include "skin_files.h"

#include <QImage>

// "SpacePadanka 2001", the default skin: a calm starfield in a metal-and-neon frame.
SkinImages paintSpaceSkin();

QImage paintSpaceForm();

QImage paintSpaceCube();
