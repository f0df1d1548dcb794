/*
 * Raises the visible dialogs that are direct children of the window, passing over hidden ones and
 * those embedded in it.
 */
#include "platform/widgets/owned_windows.h"

#include <QDialog>
#include <QWidget>

namespace padanka {

void KeepDialogsAbove(QWidget& owner) {
    for (QDialog* dialog : owner.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isWindow() && dialog->isVisible()) {
            RaiseWithoutActivating(*dialog);
        }
    }
}

} // namespace padanka
