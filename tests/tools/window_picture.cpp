// Takes and compares pictures of the game's window for the HiDPI check.
//   window_picture grab WINDOW-ID FILE.png    the window as the X server shows it
//   window_picture compare ONE.png TWO.png    TWO against ONE at twice its size,
//                                             each pixel a 2 x 2 block
//   window_picture skin WINDOW.png SKIN       the main window against the skin
//                                             folder's Form.bmp and digit 0
//   window_picture running ONE.png TWO.png   two pictures of one running game,
//                                             the well's upper 13 rows (where
//                                             a piece entering falls for 13
//                                             steps) and the buttons (whose
//                                             frames follow the pointer) left out
//   window_picture icon ICON.png              the picture as X keeps a window's
//                                             icon (_NET_WM_ICON as xprop -notype
//                                             prints it): width, height, pixels
//   window_picture well WINDOW.png SKIN       the well's rows, one line each
//                                             from the top: '#' for a cell
//                                             that shows the skin's block
//   window_picture ink PICTURE.png X Y W H     the size of what is drawn on the
//                                             area's own colour: its text
//   window_picture marked PICTURE.png X Y W H BX BY
//                                             whether the area stands plainly
//                                             apart from the colour at BX,BY
// compare, skin and running print the number of pixels that differ and exit 1
// when any does.
// compare leaves out the main window's text: fonts are drawn anew at every
// scale, sharper at 2 than the doubled pixels of 1. The pause label shows only
// through the shipped skins' slot.
#include "layout/window_layout.h"
#include "platform/pictures/bitmap.h"
#include "support/row_marking.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <cstdio>

namespace {

// Ends a count of differing pixels ("12 pixels differ") with where they lie;
// answers the exit code: 1 when any differs.
int EndDifference(long differing, const QRect& where) {
    if (differing != 0) {
        std::printf(", within %d x %d at %d,%d", where.width(), where.height(), where.x(),
                    where.y());
    }
    std::printf("\n");
    return differing == 0 ? 0 : 1;
}

int Grab(const QString& window, const QString& file) {
    bool ok = false;
    const WId id = window.toULongLong(&ok, 0);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(id);
    if (!ok || picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "cannot take window %s into %s\n", qPrintable(window),
                     qPrintable(file));
        return 2;
    }
    std::printf("%s: %d x %d\n", qPrintable(file), picture.width(), picture.height());
    return 0;
}

int Compare(const QString& oneFile, const QString& twoFile) {
    const QImage one = QImage(oneFile).convertToFormat(QImage::Format_RGB32);
    const QImage two = QImage(twoFile).convertToFormat(QImage::Format_RGB32);
    if (one.isNull() || two.isNull() || two.size() != one.size() * 2) {
        std::printf("sizes %d x %d and %d x %d are not 1 : 2\n", one.width(), one.height(),
                    two.width(), two.height());
        return 1;
    }
    const QImage doubled = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect text[] = {padanka::layout::PauseSlot, padanka::layout::GameOverLabel};
    long differing = 0;
    QRect where;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            const bool isText = std::ranges::any_of(
                text, [&](const QRect& label) { return label.contains(x / 2, y / 2); });
            if (!isText && doubled.pixel(x, y) != two.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    std::printf("%ld of %lld pixels differ", differing, qint64(two.width()) * two.height());
    return EndDifference(differing, where);
}

// The window at rest: Form.bmp wherever its pixels are not the key colour and
// no control draws over it (the buttons, whose frames follow the pointer; the
// pause label lies beneath), and every score and level digit showing 0.bmp,
// the level's units over its tens.
int CompareWithSkin(const QString& windowFile, const QString& skin) {
    namespace layout = padanka::layout;
    const QImage window = QImage(windowFile).convertToFormat(QImage::Format_RGB32);
    QImage expected = padanka::WithKeyColourRemoved(QImage(skin + "/Form.bmp"));
    const QImage zero = QImage(skin + "/0.bmp").convertToFormat(QImage::Format_ARGB32);
    if (window.size() != layout::Form || expected.isNull() || zero.isNull()) {
        std::printf("window %d x %d, or the skin's pictures unreadable\n", window.width(),
                    window.height());
        return 1;
    }
    QPainter painter(&expected);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint& place : layout::ScoreDigit) {
        painter.drawImage(place, zero);
    }
    painter.drawImage(layout::LevelDigit[1], zero);
    painter.drawImage(layout::LevelDigit[0], zero);
    painter.end();

    const QRect drawnByControls[] = {layout::OptionsButton, layout::AboutButton,
                                     layout::MinimiseButton, layout::CloseButton};
    long differing = 0;
    QRect where;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const bool drawn = std::ranges::any_of(
                drawnByControls, [&](const QRect& area) { return area.contains(x, y); });
            const QRgb wanted = expected.valid(x, y) ? expected.pixel(x, y) : 0;
            if (!drawn && qAlpha(wanted) != 0 &&
                (wanted & RGB_MASK) != (window.pixel(x, y) & RGB_MASK)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    std::printf("%ld pixels differ from the skin", differing);
    return EndDifference(differing, where);
}

int CompareRunning(const QString& oneFile, const QString& twoFile) {
    namespace layout = padanka::layout;
    const QImage one = QImage(oneFile).convertToFormat(QImage::Format_RGB32);
    const QImage two = QImage(twoFile).convertToFormat(QImage::Format_RGB32);
    if (one.size() != layout::Form || two.size() != layout::Form) {
        std::printf("sizes %d x %d and %d x %d, not the window's\n", one.width(), one.height(),
                    two.width(), two.height());
        return 1;
    }
    const QRect leftOut[] = {layout::BoardCell(1, 1).united(layout::BoardCell(10, 13)),
                             layout::OptionsButton, layout::AboutButton, layout::MinimiseButton,
                             layout::CloseButton};
    long differing = 0;
    QRect where;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const bool compared = std::ranges::none_of(
                leftOut, [&](const QRect& area) { return area.contains(x, y); });
            if (compared && one.pixel(x, y) != two.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    std::printf("%ld pixels differ outside the well's upper 13 rows and the buttons", differing);
    return EndDifference(differing, where);
}

int PrintIcon(const QString& file) {
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 2;
    }
    std::printf("%d, %d", icon.width(), icon.height());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            std::printf(", %u", unsigned(icon.pixel(x, y)));
        }
    }
    std::printf("\n");
    return 0;
}

int PrintWell(const QString& windowFile, const QString& skin) {
    namespace layout = padanka::layout;
    const QImage window = QImage(windowFile).convertToFormat(QImage::Format_RGB32);
    const QImage block = QImage(skin + "/Cube.bmp").convertToFormat(QImage::Format_RGB32);
    if (window.size() != layout::Form || block.isNull()) {
        std::printf("window %d x %d, or the skin's block unreadable\n", window.width(),
                    window.height());
        return 1;
    }
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const QRect cell = layout::BoardCell(column, row);
            const bool shown = window.copy(cell) == block.copy(QRect(QPoint(0, 0), cell.size()));
            std::printf("%c", shown ? '#' : '.');
        }
        std::printf("\n");
    }
    return 0;
}

QRect AreaOf(const QStringList& numbers) {
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

// The bounding box of the pixels that stand apart from the area's commonest
// colour, as "W H": the extent of a caption on its field.
int InkExtent(const QString& file, const QRect& area) {
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    if (counts.isEmpty()) {
        std::printf("0 0\n");
        return 1;
    }
    QRgb ground = counts.constBegin().key();
    for (auto entry = counts.constBegin(); entry != counts.constEnd(); ++entry) {
        if (entry.value() > counts.value(ground)) {
            ground = entry.key();
        }
    }
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (padanka::test::PlainlyMarkedShare(picture, QRect(x, y, 1, 1), QColor(ground)) > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    std::printf("%d %d\n", ink.width(), ink.height());
    return 0;
}

int Marked(const QString& file, const QRect& area, const QPoint& groundAt) {
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (!picture.valid(groundAt)) {
        std::printf("no pixel at %d,%d\n", groundAt.x(), groundAt.y());
        return 1;
    }
    const double share =
        padanka::test::PlainlyMarkedShare(picture, area, picture.pixelColor(groundAt));
    std::printf("%.0f %% of the area stands apart\n", share * 100);
    return share > 0.5 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "grab") {
        return Grab(arguments[2], arguments[3]);
    }
    if (arguments.size() == 4 && arguments[1] == "compare") {
        return Compare(arguments[2], arguments[3]);
    }
    if (arguments.size() == 4 && arguments[1] == "skin") {
        return CompareWithSkin(arguments[2], arguments[3]);
    }
    if (arguments.size() == 4 && arguments[1] == "running") {
        return CompareRunning(arguments[2], arguments[3]);
    }
    if (arguments.size() == 3 && arguments[1] == "icon") {
        return PrintIcon(arguments[2]);
    }
    if (arguments.size() == 4 && arguments[1] == "well") {
        return PrintWell(arguments[2], arguments[3]);
    }
    if (arguments.size() == 7 && arguments[1] == "ink") {
        return InkExtent(arguments[2], AreaOf(arguments.mid(3, 4)));
    }
    if (arguments.size() == 9 && arguments[1] == "marked") {
        return Marked(arguments[2], AreaOf(arguments.mid(3, 4)),
                      QPoint(arguments[7].toInt(), arguments[8].toInt()));
    }
    std::fprintf(stderr, "usage: window_picture grab WINDOW-ID FILE | compare ONE TWO | "
                         "skin WINDOW SKIN | running ONE TWO | icon ICON | well WINDOW SKIN | "
                         "ink PICTURE X Y W H | marked PICTURE X Y W H BX BY\n");
    return 2;
}
