/*
 * Paints the Klasik window background layer over layer. The plastic comes first because it fills
 * the whole image, and the holes are punched last so that nothing paints over them. Steps that
 * turn on antialiasing save and restore the painter, so the next one starts from a known state.
 * The board, readouts, options button and pause slot take their rectangles from padanka::layout;
 * the ornaments and captions sit at fixed coordinates.
 */
#include "art_fonts.h"
#include "bevel.h"
#include "key_colour.h"
#include "klasik_parts.h"
#include "klasik_skin.h"
#include "layout/window_layout.h"
#include "title_button_symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Takes the image, not a painter, because addPlasticGrain changes the image itself: the first
// painter is closed before it and a second one opened after it. The bevel follows the grain, so
// the edge rings stay even.
void paintPlastic(QImage& form) {
    const QRect window = form.rect();
    {
        QPainter painter(&form);
        QLinearGradient light(window.topLeft(), window.bottomRight());
        light.setColorAt(0.0, klasik::plastic.lighter(104));
        light.setColorAt(1.0, klasik::plastic.darker(106));
        painter.fillRect(window, light);
    }
    klasik::addPlasticGrain(form, window, 31);
    QPainter painter(&form);
    // The outermost ring has one colour on all sides and is a plain outline; the two inside it go
    // from light to dark, which makes the window look raised.
    paintBevel(painter, window,
               {
                   {QColor(96, 90, 80), QColor(96, 90, 80)},
                   {klasik::plasticLight, klasik::plasticShadow},
                   {klasik::plastic.lighter(104), klasik::plastic.darker(110)},
               });
}

// Printed on the plastic, with a light edge below as if slightly pressed in.
void paintPrintedText(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
                      const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    // The light copy goes first, a little right and down, so the coloured text covers all but its
    // lower right rim.
    painter.setPen(klasik::plasticLight);
    painter.drawText(origin + QPointF(0.6, 0.8), text);
    painter.setPen(colour);
    painter.drawText(origin, text);
    painter.restore();
}

void paintTitle(QPainter& painter) {
    const QFont font = pixelFont("DejaVu Sans", 24, QFont::Bold, true);
    const QString name = "Padanka ";
    paintPrintedText(painter, {14, 27}, name, font, klasik::navy);
    // The advance includes the trailing space of the name, which makes the gap before the second
    // word.
    const double after = 14 + QFontMetricsF(font).horizontalAdvance(name);
    paintPrintedText(painter, {after, 27}, "2000", font, klasik::maroon);
}

const TitleButtonStyle TitleButtons{QColor(168, 166, 178), QColor(122, 120, 134),
                                    QColor(86, 84, 96),    4,
                                    QColor(240, 238, 244), 1.7};

void paintScreenBezel(QPainter& painter) {
    // The slate surround is wider than the frame the board needs, with the
    // handheld's trademark rounded lower-right corner.
    const QRectF surround(1.5, 33.5, 214, 423);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Runs clockwise from the top left. Each corner is a curve with the corner point itself as
    // control point, starting and ending 4 pixels away, or 22 at the lower right.
    QPainterPath outline;
    outline.moveTo(surround.topLeft() + QPointF(4, 0));
    outline.lineTo(surround.topRight() - QPointF(4, 0));
    outline.quadTo(surround.topRight(), surround.topRight() + QPointF(0, 4));
    outline.lineTo(surround.bottomRight() - QPointF(0, 22));
    outline.quadTo(surround.bottomRight(), surround.bottomRight() - QPointF(22, 0));
    outline.lineTo(surround.bottomLeft() + QPointF(4, 0));
    outline.quadTo(surround.bottomLeft(), surround.bottomLeft() - QPointF(0, 4));
    outline.lineTo(surround.topLeft() + QPointF(0, 4));
    outline.quadTo(surround.topLeft(), surround.topLeft() + QPointF(4, 0));
    QLinearGradient slate(surround.topLeft(), surround.bottomRight());
    slate.setColorAt(0.0, klasik::slate.lighter(112));
    slate.setColorAt(1.0, klasik::slate.darker(108));
    painter.setBrush(slate);
    painter.setPen(QPen(QColor(60, 62, 74), 1));
    painter.drawPath(outline);

    painter.setPen(QPen(klasik::maroon.lighter(115), 1));
    // y 35.5 is the middle of pixel row 35, so the one-pixel line stays sharp; the half-pixel
    // edges of the surround work the same way.
    painter.drawLine(QPointF(12, 35.5), QPointF(204, 35.5));
    painter.setPen(QPen(klasik::navy.lighter(140), 1));
    painter.drawLine(QPointF(12, 37.5), QPointF(204, 37.5));
    painter.restore();

    klasik::paintBezel(painter, padanka::layout::Well);
    klasik::paintLcd(painter, padanka::layout::Well);
}

// A small LCD window set into the plastic, the same glass as the board.
void paintReadout(QPainter& painter, const QRect& digits) {
    // The slate reaches 6 pixels beyond the digits and the glass 2, which leaves a 4 pixel frame.
    // The ring colours run dark to light, the reverse of the window's edge, so the readout looks
    // sunken.
    const QRect outer = digits.adjusted(-6, -6, 6, 6);
    painter.fillRect(outer, klasik::slate);
    paintBevel(painter, outer,
               {
                   {klasik::plasticShadow, klasik::plasticLight},
                   {QColor(70, 72, 86), QColor(118, 122, 140)},
               });
    const QRect glass = digits.adjusted(-2, -2, 2, 2);
    painter.fillRect(glass, klasik::lcd);
    paintBevel(painter, glass, {{QColor(52, 58, 40), QColor(140, 152, 108)}});
}

// The captions have fixed baselines while the readouts follow the layout, so moving ScoreDigits or
// LevelDigits means moving the caption here as well.
void paintScoreAndLevel(QPainter& painter) {
    const QFont caption = pixelFont("DejaVu Sans", 14, QFont::Bold, true);
    paintPrintedText(painter, {225, 93}, QString::fromUtf8("Skóre"), caption, klasik::navy);
    paintReadout(painter, padanka::layout::ScoreDigits);
    paintPrintedText(painter, {225, 203}, QString::fromUtf8("Úroveň"), caption, klasik::navy);
    paintReadout(painter, padanka::layout::LevelDigits);
}

// The battery lamp every handheld of the era had beside its screen.
void paintBatteryLight(QPainter& painter) {
    const QPointF lamp(229, 60);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outer colour is the same red with zero alpha, so the glow fades out over the plastic
    // without a rim.
    QRadialGradient glow(lamp, 8);
    glow.setColorAt(0.0, QColor(255, 60, 60, 120));
    glow.setColorAt(1.0, QColor(255, 60, 60, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(lamp, 8, 8);
    QRadialGradient bulb(lamp - QPointF(1, 1), 4);
    bulb.setColorAt(0.0, QColor(255, 200, 190));
    bulb.setColorAt(0.5, QColor(240, 40, 40));
    bulb.setColorAt(1.0, QColor(140, 10, 20));
    painter.setBrush(bulb);
    painter.setPen(QPen(QColor(90, 60, 56), 1));
    painter.drawEllipse(lamp, 3.2, 3.2);
    painter.restore();
    paintPrintedText(painter, lamp + QPointF(8, 3.5), "BATERIE",
                     pixelFont("DejaVu Sans", 9, QFont::Bold), klasik::navy);
}

// The letter is centred below the button, with its baseline 15 pixels under the face: for B at y
// 312 with radius 9.5 that is 336.5.
void paintRoundButton(QPainter& painter, QPointF centre, double radius, const QString& letter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(klasik::plasticShadow);
    painter.drawEllipse(centre, radius + 2, radius + 2);
    QRadialGradient face(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    face.setColorAt(0.0, klasik::maroon.lighter(150));
    face.setColorAt(0.6, klasik::maroon);
    face.setColorAt(1.0, klasik::maroon.darker(150));
    painter.setBrush(face);
    painter.setPen(QPen(klasik::maroon.darker(200), 1));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    const QFont font = pixelFont("DejaVu Sans", 11, QFont::Bold, true);
    const double width = QFontMetricsF(font).horizontalAdvance(letter);
    paintPrintedText(painter, centre + QPointF(-width / 2, radius + 15), letter, font,
                     klasik::navy);
}

void paintControlPad(QPainter& painter) {
    const QPointF centre(246, 300);
    constexpr double arm = 19;
    constexpr double half = 6.5;
    QPainterPath across;
    across.addRoundedRect(QRectF(centre.x() - arm, centre.y() - half, arm * 2, half * 2), 2, 2);
    QPainterPath upDown;
    upDown.addRoundedRect(QRectF(centre.x() - half, centre.y() - arm, half * 2, arm * 2), 2, 2);
    // One united outline, so the stroke below follows the cross and draws no lines where the bars
    // overlap.
    const QPainterPath cross = across.united(upDown);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(klasik::plasticShadow);
    painter.drawEllipse(centre, arm + 4, arm + 4);
    painter.setBrush(klasik::plastic.darker(104));
    // Shifted down and right within the larger dark disc, so the dark rim is thicker at the upper
    // left and the dish looks hollow.
    painter.drawEllipse(centre + QPointF(0.8, 0.8), arm + 2.5, arm + 2.5);
    painter.translate(1.2, 1.5);
    painter.fillPath(cross, QColor(40, 40, 48, 120));
    painter.translate(-1.2, -1.5);
    QLinearGradient rubber(centre - QPointF(arm, arm), centre + QPointF(arm, arm));
    rubber.setColorAt(0.0, QColor(84, 84, 96));
    rubber.setColorAt(1.0, QColor(40, 40, 50));
    painter.fillPath(cross, rubber);
    painter.strokePath(cross, QPen(QColor(120, 120, 134), 0.8));
    painter.setBrush(QColor(30, 30, 38));
    painter.drawEllipse(centre, 3.5, 3.5);
    painter.restore();

    paintRoundButton(painter, {285, 312}, 9.5, "B");
    paintRoundButton(painter, {311, 296}, 9.5, "A");
}

void paintSpeakerGrille(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Beside the options button, clear of the pause slot's frame below.
    for (int slot = 0; slot < 4; ++slot) {
        // The slots stand 7 pixels apart and lean right: the last runs from (322, 410) to (330,
        // 384).
        const QPointF bottom(301 + slot * 7, 410);
        const QPointF top = bottom + QPointF(8, -26);
        // Three strokes per slot: a light edge peeking out below, a brown rim, and a narrower dark
        // opening on top.
        painter.setPen(QPen(klasik::plasticLight, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(bottom + QPointF(0.8, 0.8), top + QPointF(0.8, 0.8));
        painter.setPen(QPen(QColor(110, 102, 90), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(bottom, top);
        painter.setPen(QPen(QColor(70, 64, 56), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(bottom, top);
    }
    painter.restore();
}

void paintControls(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF groove = QRectF(padanka::layout::OptionsButton).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(klasik::plasticShadow, 1));
    painter.setBrush(klasik::groove);
    painter.drawRoundedRect(groove, 12, 12);
    painter.setPen(QPen(klasik::plasticLight, 1));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340
    // degrees is the lower side, which catches the light.
    painter.drawArc(groove.adjusted(-1, -1, 1, 1), 200 * 16, 140 * 16);
    painter.restore();

    // Only the 3 pixel frame of this slot survives, since punchFormHoles later fills PauseSlot
    // itself with the key colour.
    const QRect slot = padanka::layout::PauseSlot.adjusted(-3, -3, 3, 3);
    painter.fillRect(slot, klasik::slate);
    paintBevel(painter, slot,
               {
                   {klasik::plasticShadow, klasik::plasticLight},
                   {QColor(70, 72, 86), QColor(118, 122, 140)},
               });
}

} // namespace

QImage paintKlasikForm() {
    QImage form(padanka::layout::Form, QImage::Format_ARGB32_Premultiplied);
    paintPlastic(form);
    {
        QPainter painter(&form);
        paintTitle(painter);
        paintTitleButtons(painter, TitleButtons);
        paintScreenBezel(painter);
        paintBatteryLight(painter);
        paintScoreAndLevel(painter);
        paintControlPad(painter);
        paintControls(painter);
        paintSpeakerGrille(painter);
        paintPrintedText(painter, {12, 468}, "KLASIK", pixelFont("DejaVu Sans", 10, QFont::Bold),
                         klasik::navy);
    }
    // The painter above is closed by now; punchFormHoles opens its own on the same image, which
    // takes one painter at a time.
    punchFormHoles(form);
    return form;
}
