#pragma once

#include <QImage>

// The about box: title, a short notice and an OK label over a starfield.
QImage paintAboutPicture();
