#pragma once

#include <QImage>
#include <QString>

// Windows bitmap, 24 bits per pixel, as the game's skin loader expects.
bool saveBmp(const QImage& image, const QString& path);

bool savePng(const QImage& image, const QString& path);
