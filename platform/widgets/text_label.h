#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QFont>

namespace padanka {

// A line of text in a fixed rectangle, or one that grows to the right to show
// its whole caption; opaque or transparent. Assistive technology reads it as
// text named by its caption, unless given a name, and hears each change.
class TextLabel final : public Control {
public:
    TextLabel(Surface& surface, const QRect& geometry);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetFont(const QFont& font);
    void SetColour(const QColor& colour);
    void SetAlignment(Qt::Alignment alignment);
    void SetBackground(const QColor& background); // an invalid colour: transparent
    // Never smaller than the rectangle it was made with, and wide and high
    // enough for the whole caption in its font.
    void FitCaption();

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleName() const override;
    QString AccessibleText() const override { return caption_; }

    void Paint(QPainter& painter) const override;

private:
    QString caption_;
    QFont font_;
    QColor colour_;
    QColor background_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    QSize leastSize_;
    bool fitsCaption_ = false;

    void Fit();
};

} // namespace padanka
