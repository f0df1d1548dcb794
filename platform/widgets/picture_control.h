#pragma once

#include "platform/widgets/cell.h"
#include "platform/widgets/control.h"

#include <QImage>
#include <functional>

namespace padanka {

// An image drawn at its own size from the control's top-left corner, its
// transparent pixels left out. As a grid cell its shown flag is the cell's
// occupancy.
class PictureControl final : public Control, public Cell {
public:
    PictureControl(Surface& surface, const QRect& geometry);

    // Shares the picture; the same picture again leaves nothing to paint.
    void ShowPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    bool IsShown() const override { return Visible(); }
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

    std::function<void(const PointerEvent&)> OnPress;
    std::function<void(const PointerEvent&)> OnMove;
    std::function<void(const PointerEvent&)> OnRelease;
    std::function<void()> OnClick;

    void Paint(QPainter& painter) const override;
    void PointerPressed(const PointerEvent& event) override;
    void PointerMoved(const PointerEvent& event) override;
    void PointerReleased(const PointerEvent& event) override;

private:
    bool leftPressed_ = false;
    QImage picture_;
};

} // namespace padanka
