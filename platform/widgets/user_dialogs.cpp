/*
 * Answers the game's questions with real Qt dialogs, each of which runs its own event loop and
 * blocks the caller until it closes. Opening and saving share one helper that differs by accept
 * mode, and the dialogs are built on the stack, so they are gone when the answer is returned.
 */
#include "platform/widgets/user_dialogs.h"

#include "platform/widgets/czech_file_listing.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace padanka {
namespace {

// Cancelling and an empty selection both give an empty string, so callers need to test for that
// alone.
QString RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, options.Title, options.Folder, options.Filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(options.DefaultSuffix);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    ListInCzech(dialog);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog accepts an existing file without asking, so its name comes back to the caller
        // like that of a new one.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setSizeGripEnabled(true);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool QtUserDialogs::ConfirmWarning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    // Closing the box with Esc counts as Cancel and gives false.
    return box.exec() == QMessageBox::Ok;
}

void QtUserDialogs::ReportError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    // The text names files, and a file name is never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtUserDialogs::ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

QString QtUserDialogs::ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) {
    return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QAction* QtUserDialogs::ExecMenu(QMenu& menu, const QPoint& screenPosition) {
    // Events keep running while the menu is open, so the game's state may have changed by the time
    // this returns.
    return menu.exec(screenPosition);
}

} // namespace padanka
