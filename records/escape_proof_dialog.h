#pragma once

#include <QDialog>
#include <QKeyEvent>

namespace padanka {

// A dialog without a cancel button, so Esc does not close it: the name entry
// would otherwise lose the place a game has just earned.
class EscapeProofDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

} // namespace padanka
