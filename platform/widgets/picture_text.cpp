/*
 * Stores the new text before announcing it and passes the old text along; a number is stored
 * first, then announced as its digits.
 */
#include "platform/widgets/picture_text.h"

namespace padanka {

PictureText::PictureText(Surface& surface, const QRect& geometry, const QString& name)
    : Control(surface, geometry) {
    SetAccessibleName(name);
}

void PictureText::SetText(const QString& text) {
    const QString before = text_;
    text_ = text;
    AnnounceChange(before, AccessibleName());
}

void PictureText::SetNumber(int number) {
    number_ = number;
    SetText(QString::number(number));
}

} // namespace padanka
