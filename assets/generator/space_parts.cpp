/*
 * Holds the building blocks that give the skin's pictures one look: wells, frames, recesses,
 * panels, glowing text and metal plates. The parts paint straight onto the caller's painter, at
 * positions given by the caller, and undo their own pen, brush and hint changes. Glows are made
 * the same way throughout: wide, nearly transparent strokes laid over one another, narrowing
 * towards the edge, with the solid shape painted last on top.
 */
#include "space_parts.h"

#include "bevel.h"
#include "space_backdrop.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace space {

void paintWell(QPainter& painter, const QRect& well) {
    painter.save();
    QLinearGradient depth(well.topLeft(), well.bottomLeft());
    depth.setColorAt(0.0, QColor(5, 8, 22));
    depth.setColorAt(1.0, QColor(7, 11, 30));
    painter.fillRect(well, depth);
    // One star per 900 square pixels, so a well of 200 by 400 gets 88, kept faint so that blocks
    // stand out. The seed comes from the size, so wells of equal size start from the same seed.
    paintStars(painter, well, well.width() * well.height() / 900, 0.22,
               static_cast<std::uint32_t>(well.width() * 7919 + well.height()));

    // Grid lines are one pixel wide and must stay crisp, whatever hint the caller had set.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor line(13, 20, 44);
    // Starts one cell in and stops before the right edge: a width of 200 gives lines at 20 to 180
    // and none on the border. The pitch of 20 is fixed here, so a changed cell size must be
    // carried over.
    for (int x = well.left() + 20; x < well.right(); x += 20) {
        painter.fillRect(QRect(x, well.top(), 1, well.height()), line);
    }
    for (int y = well.top() + 20; y < well.bottom(); y += 20) {
        painter.fillRect(QRect(well.left(), y, well.width(), 1), line);
    }
    const QColor crossing(24, 36, 72);
    // Goes over the finished grid to brighten the points where lines cross.
    for (int x = well.left() + 20; x < well.right(); x += 20) {
        for (int y = well.top() + 20; y < well.bottom(); y += 20) {
            painter.fillRect(QRect(x, y, 1, 1), crossing);
        }
    }
    // A whisper of the neon rim spilling onto the glass.
    QColor spill = neon;
    spill.setAlpha(28);
    painter.setPen(spill);
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height; shrinking it keeps the line inside the well.
    painter.drawRect(well.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Call this after `paintWell`, whose opaque fill would wipe out the glow that reaches into the
// well's outermost pixels.
void paintWellFrame(QPainter& painter, const QRect& well) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The strokes are centred on the frame's outer edge and reach 6, 4 and 2 pixels outwards, so
    // three layers add up close to the metal and one is left furthest out. The bevel covers most
    // of the inward half.
    for (int spread = 6; spread >= 2; spread -= 2) {
        QColor halo = neon;
        halo.setAlpha(14);
        painter.setPen(QPen(halo, spread * 2));
        painter.drawRect(QRectF(well).adjusted(-5, -5, 5, 5));
    }
    painter.restore();

    // Five colour pairs for the five pixels by which the rectangle was grown, ending in neon next
    // to the well.
    paintBevel(painter, well.adjusted(-5, -5, 5, 5),
               {
                   {QColor(165, 185, 220), QColor(34, 40, 64)},
                   {QColor(112, 130, 168), QColor(52, 62, 92)},
                   {QColor(42, 50, 78), QColor(126, 146, 186)},
                   {QColor(8, 12, 28), QColor(8, 12, 28)},
                   {neon, neon.darker(125)},
               });
}

// The face fills the whole rectangle and the rim is painted over it. The darker colour leads in
// both pairs, the reverse of a raised edge, which makes the display look sunken.
void paintRecess(QPainter& painter, const QRect& outer, const QColor& face) {
    painter.fillRect(outer, face);
    paintBevel(painter, outer,
               {
                   {QColor(12, 16, 32), QColor(130, 150, 190)},
                   {QColor(30, 38, 64), QColor(62, 76, 110)},
               });
}

void paintGlassPanel(QPainter& painter, const QRectF& panel) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glass(panel.topLeft(), panel.bottomLeft());
    glass.setColorAt(0.0, QColor(40, 60, 110, 120));
    glass.setColorAt(1.0, QColor(12, 18, 44, 170));
    painter.setBrush(glass);
    painter.setPen(QPen(QColor(120, 170, 240, 110), 1));
    painter.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(QPen(QColor(200, 230, 255, 60), 1));
    // A reflection just under the top edge. It stops 7 pixels short at both ends to stay clear of
    // the corners, which have a radius of 6.
    painter.drawLine(panel.topLeft() + QPointF(7, 1.5), panel.topRight() + QPointF(-7, 1.5));
    painter.restore();
}

// Turns the text into an outline first, so the same shape can be stroked for the halo and then
// filled. The fill comes last and covers the inner half of the strokes, which keeps the letters
// sharp.
void paintGlowingText(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
                      const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(origin, font, text);
    for (int width = 5; width >= 1; width -= 2) {
        QColor halo = colour;
        halo.setAlpha(22);
        painter.strokePath(path, QPen(halo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(path, colour);
    painter.restore();
}

namespace {

// The trailing space is the gap before the year. It is trimmed for drawing but counts when the
// title is measured.
const QString titleName = "Padanka ";
const QString titleYear = "2000";

} // namespace

void paintTitle(QPainter& painter, QPointF origin, const QFont& font) {
    QPainterPath name;
    name.addText(origin, font, titleName.trimmed());
    const double capHeight = QFontMetricsF(font).capHeight();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int width = 7; width >= 3; width -= 2) {
        QColor halo = neon;
        halo.setAlpha(26);
        painter.strokePath(name, QPen(halo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Sky reflected above the horizon line, darker ground below it: classic chrome lettering.
    QLinearGradient chrome(0, origin.y() - capHeight, 0, origin.y());
    // The two middle stops lie close together, so the colour turns abruptly at half the height of
    // the capitals and reads as a horizon.
    chrome.setColorAt(0.0, QColor(250, 252, 255));
    chrome.setColorAt(0.5, QColor(180, 200, 235));
    chrome.setColorAt(0.55, QColor(110, 130, 175));
    chrome.setColorAt(1.0, QColor(210, 225, 250));
    painter.fillPath(name, chrome);
    painter.strokePath(name, QPen(QColor(20, 30, 60, 160), 0.6));
    painter.restore();

    const double yearLeft = origin.x() + QFontMetricsF(font).horizontalAdvance(titleName);
    paintGlowingText(painter, {yearLeft, origin.y()}, titleYear, font, QColor(255, 176, 70));
}

// Measures the same strings that `paintTitle` draws, gap included, so a caller can position the
// title before painting it.
double titleWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(titleName + titleYear);
}

void paintMetalPlate(QPainter& painter, const QRectF& plate, double radius, const QString& label,
                     const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(plate.topLeft(), plate.bottomLeft());
    metal.setColorAt(0.0, QColor(112, 136, 186));
    metal.setColorAt(0.45, QColor(52, 68, 112));
    metal.setColorAt(0.55, QColor(34, 46, 84));
    metal.setColorAt(1.0, QColor(22, 30, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawRoundedRect(plate, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(neon, 1));
    // The radius shrinks by the same half pixel as the rectangle, so the rim stays parallel to the
    // plate's corners.
    painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter.setPen(QPen(QColor(220, 240, 255, 90), 1));
    painter.drawLine(plate.topLeft() + QPointF(radius, 1.5),
                     plate.topRight() + QPointF(-radius, 1.5));

    // Centres the label by its advance width and the height of its capitals. With capitals 10 high
    // and the plate's centre at 15, the baseline lands at 20 and the letters span 10 to 20.
    const QFontMetricsF metrics(font);
    const QPointF origin(plate.center().x() - metrics.horizontalAdvance(label) / 2,
                         plate.center().y() + metrics.capHeight() / 2);
    painter.setFont(font);
    // A dark copy one pixel lower, painted before the label so that it shows as a shadow beneath
    // it.
    painter.setPen(QColor(8, 14, 34, 170));
    painter.drawText(origin + QPointF(0, 1), label);
    painter.restore();
    paintGlowingText(painter, origin, label, font, plateText);
}

} // namespace space
