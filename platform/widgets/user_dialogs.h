#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace padanka {

struct FileDialogOptions {
    QString Title;
    QString Filter;        // e.g. "Soubor Padanka2000 (*.pds)"
    QString DefaultSuffix; // appended to a name typed without one
    QString Folder;        // where the dialog starts
};

// The blocking questions the game asks: message boxes, file dialogs and the
// popup menu. The game reaches them only through here, so tests can answer them.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A warning with OK and Cancel; true only for OK.
    virtual bool ConfirmWarning(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void ReportError(QWidget* parent, const QString& text) = 0;
    // The chosen file's full name, or empty when the player cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual QString ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) = 0;
    // Shows the menu at a screen position; returns when it has closed, with the
    // chosen item or nullptr.
    virtual QAction* ExecMenu(QMenu& menu, const QPoint& screenPosition) = 0;
};

class QtUserDialogs final : public UserDialogs {
public:
    bool ConfirmWarning(QWidget* parent, const QString& caption, const QString& text) override;
    void ReportError(QWidget* parent, const QString& text) override;
    QString ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) override;
    QString ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) override;
    QAction* ExecMenu(QMenu& menu, const QPoint& screenPosition) override;
};

} // namespace padanka
