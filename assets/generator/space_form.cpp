/*
 * Paints the space skin's window background from back to front, from the sky to the window's edge.
 * paintSpaceForm owns the image and lends one painter to each step; the edge comes late so that it
 * lies over the sky, and punchFormHoles comes last, because anything painted afterwards could fill
 * the holes. The well, digits, options button and pause slot take their rectangles from
 * padanka::layout, while panels, captions and ornaments use fixed coordinates.
 */
#include "art_fonts.h"
#include "bevel.h"
#include "key_colour.h"
#include "layout/window_layout.h"
#include "space_backdrop.h"
#include "space_parts.h"
#include "space_skin.h"
#include "title_button_symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The nebulae add light to what is below, so the deep space has to be there first, and the stars
// go on top. Each call has its own fixed seed.
void paintBackdrop(QPainter& painter, const QRect& window) {
    paintDeepSpace(painter, window);
    paintNebula(painter, {335, 20}, {140, 473}, 170, QColor(100, 50, 180, 70), 11);
    paintNebula(painter, {215, 180}, {335, 360}, 100, QColor(30, 100, 200, 60), 12);
    paintNebula(painter, {0, 0}, {260, 30}, 60, QColor(20, 140, 170, 70), 13);
    paintStars(painter, window, 320, 1.0, 14);
}

// The outer ring is a dark outline of one colour; the inner one, light at top left and dark at
// bottom right, makes the window look raised.
void paintWindowEdge(QPainter& painter, const QRect& window) {
    paintBevel(painter, window,
               {
                   {QColor(4, 6, 14), QColor(4, 6, 14)},
                   {QColor(120, 140, 180), QColor(36, 44, 70)},
               });
}

const TitleButtonStyle TitleButtons{
    QColor(44, 58, 96), QColor(16, 22, 46), QColor(120, 150, 200), 3, QColor(190, 230, 255), 1.6};

void paintScoreAndLevel(QPainter& painter) {
    // The glass goes down first; captions and recesses lie on it. Both recesses reach 4 pixels
    // past their digits on every side.
    space::paintGlassPanel(painter, QRectF(215, 62, 115, 160));
    const QFont caption = pixelFont("DejaVu Sans", 14, QFont::Bold);
    const QColor captionColour(150, 205, 255);
    space::paintGlowingText(painter, {225, 96}, QString::fromUtf8("Skóre"), caption, captionColour);
    space::paintRecess(painter, padanka::layout::ScoreDigits.adjusted(-4, -4, 4, 4),
                       space::displayBackground);
    space::paintGlowingText(painter, {225, 203}, QString::fromUtf8("Úroveň"), caption,
                            captionColour);
    space::paintRecess(painter, padanka::layout::LevelDigits.adjusted(-4, -4, 4, 4),
                       space::displayBackground);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A thin line between score and level that fades at both ends, as its outer stops keep the
    // colour but have zero alpha.
    QLinearGradient rule(225, 0, 320, 0);
    rule.setColorAt(0.0, QColor(70, 200, 255, 0));
    rule.setColorAt(0.5, QColor(70, 200, 255, 130));
    rule.setColorAt(1.0, QColor(70, 200, 255, 0));
    painter.fillRect(QRectF(225, 156, 96, 1), rule);
    painter.restore();
}

void paintPlanet(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(276, 298);
    const double radius = 32;
    const QRectF ring(centre.x() - 52, centre.y() - 12, 104, 24);
    const double tilt = -18;

    // Draws one half of the tilted ring. The clip is set after the rotation, so it turns with the
    // ring and cuts along its long axis. The back half is painted before the planet's body and the
    // front half after it, which makes the ring pass around.
    auto paintRing = [&](bool front) {
        painter.save();
        painter.translate(centre);
        painter.rotate(tilt);
        painter.translate(-centre);
        painter.setClipRect(front ? QRectF(ring.left(), centre.y(), ring.width(), ring.height())
                                  : QRectF(ring.left(), ring.top(), ring.width(), 12));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(210, 185, 150, 120), 6));
        painter.drawEllipse(ring);
        painter.setPen(QPen(QColor(40, 20, 50, 110), 1));
        painter.drawEllipse(ring);
        painter.setPen(QPen(QColor(250, 235, 210, 170), 1.2));
        painter.drawEllipse(ring.adjusted(-2.5, -1.5, 2.5, 1.5));
        painter.restore();
    };

    paintRing(false);
    // Off-centre towards the upper left, so the light falls from there and the far rim gets the
    // darkest colour.
    QRadialGradient body(centre + QPointF(-12, -14), radius * 1.5);
    body.setColorAt(0.0, QColor(255, 205, 150));
    body.setColorAt(0.35, QColor(205, 110, 90));
    body.setColorAt(0.75, QColor(70, 30, 70));
    body.setColorAt(1.0, QColor(14, 8, 28));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.setClipPath(disc);
    painter.setBrush(Qt::NoBrush);
    // Slanted bands, cut to the disc by the clip: band 0 falls from y 294 at the left edge to 306
    // at the right.
    for (int band = -2; band <= 2; ++band) {
        painter.setPen(QPen(QColor(255, 230, 200, 26), 3));
        painter.drawLine(QPointF(centre.x() - radius, centre.y() + band * 11 - 4),
                         QPointF(centre.x() + radius, centre.y() + band * 11 + 8));
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 190, 140, 70), 1.5));
    // From 60 degrees over 110 counter-clockwise, in sixteenths: the rim light on the upper left.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                    60 * 16, 110 * 16);
    paintRing(true);

    const QPointF moonCentre(236, 252);
    QRadialGradient moon(moonCentre + QPointF(-2, -2), 8);
    moon.setColorAt(0.0, QColor(230, 235, 245));
    moon.setColorAt(0.7, QColor(110, 118, 140));
    moon.setColorAt(1.0, QColor(30, 34, 52));
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(moonCentre, 6.5, 6.5);
    painter.restore();
}

void paintControls(QPainter& painter) {
    space::paintGlassPanel(painter, QRectF(215, 372, 115, 73));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF recess = QRectF(padanka::layout::OptionsButton).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(140, 170, 220, 150), 1));
    painter.setBrush(space::recessFloor);
    painter.drawRoundedRect(recess, 6, 6);
    painter.restore();

    // PauseSlot itself is punched out later, so of this recess only the 3 pixel margin stays.
    space::paintRecess(painter, padanka::layout::PauseSlot.adjusted(-3, -3, 3, 3),
                       space::recessFloor);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Beside the options button, clear of the pause slot's frame below.
    const QColor lights[] = {QColor(90, 255, 150), QColor(255, 190, 60), QColor(255, 80, 90)};
    for (int i = 0; i < 3; ++i) {
        const QPointF at(315, 384 + i * 12);
        QRadialGradient glow(at, 6);
        // A copy, so the halo can be faint while the lamp on top keeps its full colour.
        QColor halo = lights[i];
        halo.setAlpha(90);
        glow.setColorAt(0.0, halo);
        glow.setColorAt(1.0, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(at, 6, 6);
        painter.setBrush(lights[i]);
        painter.setPen(QPen(QColor(10, 14, 30), 1));
        painter.drawEllipse(at, 2.6, 2.6);
    }
    painter.restore();
}

} // namespace

QImage paintSpaceForm() {
    QImage form(padanka::layout::Form, QImage::Format_ARGB32_Premultiplied);
    form.fill(Qt::black);
    const QRect window(QPoint(0, 0), padanka::layout::Form);
    {
        QPainter painter(&form);
        paintBackdrop(painter, window);
        space::paintWell(painter, padanka::layout::Well);
        space::paintWellFrame(painter, padanka::layout::Well);
        space::paintTitle(painter, {14, 31}, pixelFont("DejaVu Sans", 25, QFont::Bold));
        paintTitleButtons(painter, TitleButtons);
        paintScoreAndLevel(painter);
        paintPlanet(painter);
        paintControls(painter);
        paintWindowEdge(painter, window);
    }
    punchFormHoles(form);
    return form;
}
