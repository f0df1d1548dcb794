#pragma once

#include <QFont>
#include <QString>

// A font sized in pixels, so the pictures do not depend on the screen's DPI.
QFont pixelFont(const QString& family, int pixelSize, QFont::Weight weight = QFont::Normal,
                bool italic = false);
