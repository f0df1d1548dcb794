/*
 * Builds the about box back to front with one painter: backdrop, a dark patch for the version,
 * title and notice lines, a falling piece, the OK plate and last the bevelled edge. Each layer
 * covers what lies below it, so the order of the calls decides what stays visible. The sizes, the
 * button, the patch and the notice text come from padanka::layout, while the baselines and the
 * piece's place are fixed here.
 */
#include "about_picture.h"

#include "art_fonts.h"
#include "bevel.h"
#include "layout/window_layout.h"
#include "space_backdrop.h"
#include "space_parts.h"
#include "space_skin.h"

namespace {

// Measures the text first because drawText places it by its left end on the baseline: a 100 pixel
// line centred on 150 starts at x 100.
void paintCentredText(QPainter& painter, double centreX, double baseline, const QString& text,
                      const QFont& font, const QColor& colour) {
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(centreX - width / 2, baseline), text);
}

// An L piece dropping towards the corner, so the box looks like the game it belongs to.
void paintFallingPiece(QPainter& painter) {
    const QImage cube = paintSpaceCube();
    for (QPoint cell : {QPoint(0, 0), QPoint(0, 1), QPoint(1, 1), QPoint(2, 1)}) {
        painter.drawImage(QPoint(222, 150) + cell * padanka::layout::CellSize, cube);
    }
}

} // namespace

QImage paintAboutPicture() {
    // The new image holds undefined pixels, so the backdrop is painted over the whole area before
    // anything translucent.
    QImage about(padanka::layout::AboutSize, QImage::Format_ARGB32_Premultiplied);
    const QRect area(QPoint(0, 0), padanka::layout::AboutSize);
    QPainter painter(&about);
    paintDeepSpace(painter, area);
    paintNebula(painter, {0, 200}, {303, 20}, 110, QColor(110, 50, 190, 120), 21);
    paintNebula(painter, {60, 0}, {303, 120}, 60, QColor(30, 120, 200, 100), 22);
    paintStars(painter, area, 140, 1.0, 23);

    // A quiet, starless patch where the game prints its version.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 130, 200, 90), 1));
    painter.setBrush(QColor(4, 6, 18, 235));
    // Half-pixel offsets put the one-pixel outline on whole pixel rows; the patch reaches about
    // four pixels past the version text.
    painter.drawRoundedRect(
        QRectF(padanka::layout::AboutVersionText).adjusted(-4.5, -3.5, 4.5, 3.5), 5, 5);
    painter.restore();

    const double centreX = area.width() / 2.0;
    const QFont titleFont = pixelFont("DejaVu Sans", 30, QFont::Bold);
    space::paintTitle(painter, {centreX - space::titleWidth(titleFont) / 2, 52}, titleFont);
    const auto& lines = padanka::layout::AboutLines;
    paintCentredText(painter, centreX, 76, QString::fromUtf8(lines[1].Text),
                     pixelFont("DejaVu Sans", 13), QColor(215, 228, 250));
    paintCentredText(painter, centreX, 108, QString::fromUtf8(lines[2].Text),
                     pixelFont("DejaVu Sans", 12), QColor(160, 180, 215));
    paintCentredText(painter, centreX, 126, QString::fromUtf8(lines[3].Text),
                     pixelFont("DejaVu Sans", 12), QColor(160, 180, 215));
    paintFallingPiece(painter);
    space::paintMetalPlate(painter, padanka::layout::AboutOkButton, 6, "OK",
                           pixelFont("DejaVu Sans", 15, QFont::Bold));

    paintBevel(painter, area,
               {
                   {QColor(165, 185, 220), QColor(34, 40, 64)},
                   {QColor(90, 108, 146), QColor(52, 62, 92)},
                   {space::neon.darker(160), space::neon.darker(160)},
               });
    return about;
}
