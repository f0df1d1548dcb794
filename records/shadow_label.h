#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace padanka {

// A line of text centred across the widget with a drop shadow below and right
// of it, on a transparent background; assistive technology reads it as text
// named by its words.
class ShadowLabel final : public QWidget {
public:
    ShadowLabel(const QString& text, const QColor& colour, const QColor& shadowColour,
                int shadowDepth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_;
    QColor shadowColour_;
    int shadowDepth_;
};

} // namespace padanka
