#pragma once

#include "platform/widgets/user_dialogs.h"

#include <QPoint>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace padanka::test {

// Answers the game's blocking questions from a script and records them.
class ScriptedDialogs final : public UserDialogs {
public:
    bool ConfirmWarning(QWidget*, const QString& caption, const QString& text) override;
    void ReportError(QWidget*, const QString& text) override { errors.push_back(text); }
    QString ChooseSaveFile(QWidget*, const FileDialogOptions& options) override;
    QString ChooseOpenFile(QWidget*, const FileDialogOptions& options) override;
    QAction* ExecMenu(QMenu& menu, const QPoint& screenPosition) override;

    std::deque<bool> warningAnswers;    // OK when true; an empty script is Cancel
    std::deque<QString> fileAnswers;    // empty text: the player cancelled
    std::deque<QString> menuChoices;    // caption to choose; empty text: close the menu
    std::function<void()> whileShowing; // runs while any box or menu is open

    QStringList warnings;
    QStringList errors;
    std::vector<FileDialogOptions> fileDialogs;
    int menusShown = 0;
    std::vector<QPoint> menuPlaces; // where on the screen each menu opened

private:
    void Showing() const {
        if (whileShowing) {
            whileShowing();
        }
    }
};

} // namespace padanka::test
