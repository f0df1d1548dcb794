/*
 * Puts together the complete set of pictures for the space skin. The window background comes from
 * `paintSpaceForm`; the button, preview, cube and digits are made here from the shared parts. No
 * picture depends on another having been painted first, but they must match where they meet on
 * screen, which is why they share colours and layout sizes.
 */
#include "space_skin.h"

#include "art_fonts.h"
#include "bevel.h"
#include "key_colour.h"
#include "layout/window_layout.h"
#include "seven_segment.h"
#include "space_parts.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace {

QImage paintOptions() {
    QImage options(padanka::layout::OptionsPicture, QImage::Format_ARGB32_Premultiplied);
    // The recess the button sits in, so the rounded edges blend into it.
    options.fill(space::recessFloor);
    const QRectF plate(0, 0, options.width(), options.height());
    // Has to keep the same rectangle and corner radius as the plate painted below, because
    // `keyOutside` works from this outline and not from the painted pixels.
    QPainterPath shape;
    shape.addRoundedRect(plate, 5, 5);
    {
        QPainter painter(&options);
        space::paintMetalPlate(painter, plate, 5, "Volby",
                               pixelFont("DejaVu Sans", 13, QFont::Bold));
    }
    keyOutside(options, shape);
    return options;
}

QImage paintPreview() {
    QImage preview(padanka::layout::PreviewSize, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::black);
    {
        QPainter painter(&preview);
        // The frame lies five pixels outside the grid, so the preview needs at least that much
        // margin around it or the frame is cut off.
        space::paintWell(painter, padanka::layout::PreviewGrid);
        space::paintWellFrame(painter, padanka::layout::PreviewGrid);
    }
    return preview;
}

} // namespace

// The fixed coordinates suit a cell of 20 pixels: 1 dark, 18 of block, 1 dark. The dark border
// leaves a two-pixel seam between neighbouring cubes.
QImage paintSpaceCube() {
    QImage cube(padanka::layout::CellSize, padanka::layout::CellSize,
                QImage::Format_ARGB32_Premultiplied);
    cube.fill(QColor(6, 18, 48));
    QPainter painter(&cube);
    const QRect face(3, 3, 14, 14);
    QRadialGradient glow(QPointF(8, 7), 11);
    glow.setColorAt(0.0, QColor(150, 225, 255));
    glow.setColorAt(0.5, QColor(60, 160, 250));
    glow.setColorAt(1.0, QColor(28, 100, 215));
    painter.fillRect(face, glow);
    // The two-pixel bevel takes up 1 to 2 and 17 to 18, exactly around the 14-pixel face that
    // starts at 3.
    paintBevel(painter, QRect(1, 1, 18, 18),
               {
                   {QColor(200, 240, 255), QColor(18, 70, 160)},
                   {QColor(120, 205, 255), QColor(30, 104, 205)},
               });
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(6, 6), 1.6, 1.2);
    return cube;
}

SkinImages paintSpaceSkin() {
    SkinImages skin;
    skin.form = paintSpaceForm();
    skin.options = paintOptions();
    skin.preview = paintPreview();
    skin.cube = paintSpaceCube();
    // The digits share their background with the recesses painted in the form, so their edges do
    // not show against the display.
    skin.digits = paintSevenSegmentDigits({
        .background = space::displayBackground,
        .lit = QColor(120, 250, 235),
        .glow = QColor(40, 220, 210, 80),
        .unlit = QColor(12, 30, 40),
    });
    return skin;
}
