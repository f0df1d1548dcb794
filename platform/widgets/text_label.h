#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QFont>

namespace padanka {

// A line of text in a fixed rectangle, opaque or transparent.
class TextLabel final : public Control {
public:
    TextLabel(Surface& surface, const QRect& geometry);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetFont(const QFont& font);
    void SetColour(const QColor& colour);
    void SetAlignment(Qt::Alignment alignment);
    void SetBackground(const QColor& background); // an invalid colour: transparent

    void Paint(QPainter& painter) const override;

private:
    QString caption_;
    QFont font_;
    QColor colour_;
    QColor background_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace padanka
