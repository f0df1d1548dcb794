#pragma once

#include "platform/widgets/user_dialogs.h"
#include "shell/services.h"

#include <QMenu>
#include <cstdio>

namespace padanka {

// Answers without a person: yes to every question, the first item of every
// menu ("Nová hra" from the options menu), no file; errors go to standard error.
class FirstItemDialogs final : public UserDialogs {
public:
    bool ConfirmWarning(QWidget*, const QString&, const QString&) override { return true; }
    void ReportError(QWidget*, const QString& text) override {
        std::fprintf(stderr, "%s\n", text.toStdString().c_str());
    }
    QString ChooseSaveFile(QWidget*, const FileDialogOptions&) override { return {}; }
    QString ChooseOpenFile(QWidget*, const FileDialogOptions&) override { return {}; }
    QAction* ExecMenu(QMenu& menu, const QPoint&) override { return menu.actions().first(); }
};

// The measured window is never closed by a person.
class NoEnd final : public ProgramEnd {
public:
    void MainWindowClosed() override {}
};

} // namespace padanka
