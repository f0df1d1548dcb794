#pragma once

#include <QImage>
#include <QString>

#include <array>

// Every picture one skin folder holds.
struct SkinImages {
    QImage form;
    QImage options;
    QImage preview;
    QImage cube;
    std::array<QImage, 10> digits;
};

bool saveSkin(const SkinImages& skin, const QString& folder);
