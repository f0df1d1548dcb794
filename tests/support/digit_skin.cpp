/*
 * Writes a small skin to disk in flat colours, so that a test can tell from one pixel which digit
 * a picture shows. The digit is encoded in the red channel and decoded from it again, which works
 * because BMP keeps colours exactly. The pause slot can be narrowed only after the skin is
 * written, since that step edits the saved background in place.
 */
#include "support/digit_skin.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"

#include <QImage>
#include <QPainter>

namespace padanka::test {

QColor DigitColour(int digit) {
    return QColor(10 * digit + 5, 40, 60);
}

// Red 75 gives (75 - 5) / 10 = 7, while red 200 leaves a remainder and gives -1.
int DigitShown(const QImage& picture) {
    if (picture.isNull()) {
        return -1;
    }
    const int red = QColor(picture.pixel(0, 0)).red();
    return (red - 5) % 10 == 0 ? (red - 5) / 10 : -1;
}

void WriteBitmap(const std::filesystem::path& file, int width, int height, const QColor& colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    std::filesystem::create_directories(file.parent_path());
    picture.save(QString::fromStdString(file.string()), "BMP");
}

void WriteTestSkin(const std::filesystem::path& folder, int cubeRed, int tint) {
    QImage form(layout::Form, QImage::Format_RGB32);
    // The key colour: at the bottom-left pixel and over the pause slot.
    form.fill(QColor(20 + tint, 20, 90));
    // The unnamed painter ends with this statement, before the pixel write and the save below.
    QPainter(&form).fillRect(layout::PauseSlot, QColor(255, 0, 255));
    form.setPixelColor(0, layout::Form.height() - 1, QColor(255, 0, 255));
    std::filesystem::create_directories(folder);
    form.save(QString::fromStdString((folder / files::Background).string()), "BMP");
    // The button leaves out the colour of its bottom-left pixel.
    QImage options(60, 20, QImage::Format_RGB32);
    options.fill(QColor(90 + tint, 90, 90));
    options.setPixelColor(0, 19, QColor(255, 0, 255));
    options.save(QString::fromStdString((folder / files::OptionsButton).string()), "BMP");
    WriteBitmap(folder / files::PreviewBackground, layout::PreviewSize.width(),
                layout::PreviewSize.height(), QColor(10 + tint, 10, 10));
    WriteBitmap(folder / files::Cube, layout::CellSize, layout::CellSize, QColor(cubeRed, 100, 0));
    for (int digit = 0; digit <= 9; ++digit) {
        WriteBitmap(folder / files::DigitPictures[digit], layout::DigitSize.width(),
                    layout::DigitSize.height(), DigitColour(digit));
    }
}

void NarrowPauseSlot(const std::filesystem::path& folder, int width) {
    const QString file = QString::fromStdString((folder / files::Background).string());
    QImage form(file);
    // QRect::right() is the last column inside the slot, so one further is the surrounding
    // background.
    const QColor around = form.pixelColor(layout::PauseSlot.right() + 1, layout::PauseSlot.top());
    QPainter painter(&form);
    // With width 30, the 30 columns from the label's left edge keep the key colour and painting
    // starts at the next.
    painter.fillRect(QRect(QPoint(layout::PauseLabel.left() + width, layout::PauseSlot.top()),
                           layout::PauseSlot.bottomRight()),
                     around);
    painter.end();
    form.save(file, "BMP");
}

} // namespace padanka::test
