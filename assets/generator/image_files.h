#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Windows bitmap, 24 bits per pixel, as the game's skin loader expects.
bool saveBmp(const QImage& image, const QString& path);

bool savePng(const QImage& image, const QString& path);

// A Windows icon file holding each picture as PNG, largest 256 pixels: the
// program's icon in Windows' own views (Explorer, the Start menu).
bool saveIco(const std::vector<QImage>& images, const QString& path);
