/*
 * Builds fonts with fixed rendering settings and reports a missing family on stderr.
 */
#include "art_fonts.h"

#include <QFontInfo>

#include <cstdio>

QFont pixelFont(const QString& family, int pixelSize, QFont::Weight weight, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    // QFontInfo describes the font Qt really matched, so another family name means a substitute.
    // The substitute is still returned.
    if (QFontInfo(font).family() != family) {
        std::fprintf(stderr, "warning: font \"%s\" is missing, the art will differ\n",
                     qPrintable(family));
    }
    return font;
}
