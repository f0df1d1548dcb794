/*
 * Puts together the Klasik skin: the window from paintKlasikForm, and the options button, preview
 * panel, cube and digits painted with the same palette. The options button is the one picture here
 * that gets key-colour holes, cut after its painter has closed. The digits come from the shared
 * seven-segment painter, which only needs this skin's colours.
 */
#include "klasik_skin.h"

#include "art_fonts.h"
#include "bevel.h"
#include "key_colour.h"
#include "klasik_parts.h"
#include "layout/window_layout.h"
#include "seven_segment.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

QImage paintOptions() {
    QImage options(padanka::layout::OptionsPicture, QImage::Format_ARGB32_Premultiplied);
    // The groove the pill sits in, so its rounded ends blend into it.
    options.fill(klasik::groove);
    const QRectF pill(0, 0, options.width(), options.height());
    QPainterPath shape;
    // A corner radius of half the height turns both ends into half circles. The same path later
    // decides which pixels become holes.
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    {
        QPainter painter(&options);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient rubber(pill.topLeft(), pill.bottomLeft());
        rubber.setColorAt(0.0, QColor(138, 136, 150));
        rubber.setColorAt(1.0, QColor(92, 90, 104));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rubber);
        painter.drawPath(shape);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(180, 178, 190), 1));
        // The arc spans 30 to 150 degrees, which is the upper side, so it reads as a highlight.
        painter.drawArc(pill.adjusted(1.5, 1.5, -1.5, -1.5), 30 * 16, 120 * 16);
        painter.setPen(QPen(QColor(64, 62, 74), 1));
        painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

        const QFont font = pixelFont("DejaVu Sans", 13, QFont::Bold, true);
        const QString label = "Volby";
        const QFontMetricsF metrics(font);
        // The origin is on the baseline, so adding the capital height centres the letters
        // vertically: a height of 24 with capitals of 10 gives a baseline at 17, leaving 7 above
        // and 7 below.
        const QPointF origin((pill.width() - metrics.horizontalAdvance(label)) / 2,
                             (pill.height() + metrics.capHeight()) / 2);
        painter.setFont(font);
        painter.setPen(QColor(50, 48, 60));
        // The dark copy one pixel lower must come first, so that it shows only as a shadow under
        // the light text.
        painter.drawText(origin + QPointF(0, 1), label);
        painter.setPen(QColor(244, 240, 230));
        painter.drawText(origin, label);
    }
    // Cutting the holes last keeps the key colour pure, as antialiased painting over it would mix
    // in other shades.
    keyOutside(options, shape);
    return options;
}

QImage paintPreview() {
    QImage preview(padanka::layout::PreviewSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&preview);
    klasik::paintBezel(painter, padanka::layout::PreviewGrid);
    klasik::paintLcd(painter, padanka::layout::PreviewGrid);
    return preview;
}

// A dark LCD brick: a framed tile with a raised centre, as on old handheld screens.
QImage paintCube() {
    QImage cube(padanka::layout::CellSize, padanka::layout::CellSize,
                QImage::Format_ARGB32_Premultiplied);
    // The ink stays visible as a two-pixel border around the 16-pixel tile, which separates
    // neighbouring cubes.
    cube.fill(klasik::ink);
    QPainter painter(&cube);
    painter.fillRect(QRect(2, 2, 16, 16), QColor(78, 90, 56));
    paintBevel(painter, QRect(2, 2, 16, 16), {{QColor(112, 126, 82), QColor(54, 64, 38)}});
    painter.fillRect(QRect(6, 6, 8, 8), klasik::ink);
    // Dark is on the top and left here and light on the bottom and right, the reverse of the
    // tile's own ring.
    paintBevel(painter, QRect(6, 6, 8, 8), {{QColor(30, 34, 22), QColor(96, 110, 70)}});
    return cube;
}

} // namespace

SkinImages paintKlasikSkin() {
    SkinImages skin;
    skin.form = paintKlasikForm();
    skin.options = paintOptions();
    skin.preview = paintPreview();
    skin.cube = paintCube();
    // The background matches the glass painted in the form's readouts, so the digits blend into
    // it. A transparent glow has zero alpha, which makes the digit painter skip that stroke, and
    // the grid colour leaves unlit segments barely visible.
    skin.digits = paintSevenSegmentDigits({
        .background = klasik::lcd,
        .lit = klasik::ink,
        .glow = Qt::transparent,
        .unlit = klasik::lcdGrid,
    });
    return skin;
}
