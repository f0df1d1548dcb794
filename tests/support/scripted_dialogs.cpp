/*
 * Each scripted question is recorded first, then the whileShowing hook runs, and after that the
 * answer is taken from the front of its queue. The hook can therefore still change the answer
 * about to be given.
 */
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QMenu>

namespace padanka::test {

bool ScriptedDialogs::ConfirmWarning(QWidget*, const QString& caption, const QString& text) {
    warnings.push_back(caption + ": " + text);
    Showing();
    if (warningAnswers.empty()) {
        return false;
    }
    const bool answer = warningAnswers.front();
    warningAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::ChooseSaveFile(QWidget*, const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    Showing();
    if (fileAnswers.empty()) {
        return {};
    }
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

// Open and save requests share one record and one answer queue, so a test scripts file answers in
// the order the game asks for them.
QString ScriptedDialogs::ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) {
    return ChooseSaveFile(parent, options);
}

QAction* ScriptedDialogs::ExecMenu(QMenu& menu, const QPoint& screenPosition) {
    ++menusShown;
    menuPlaces.push_back(screenPosition);
    Showing();
    if (menuChoices.empty()) {
        return nullptr;
    }
    // The choice is used up even when no action matches it; the menu then closes with nothing
    // chosen.
    const QString caption = menuChoices.front();
    menuChoices.pop_front();
    for (QAction* action : menu.actions()) {
        if (!caption.isEmpty() && action->text() == caption) {
            if (action->isCheckable()) {
                action->toggle(); // as a real menu does when an item is chosen
            }
            return action;
        }
    }
    return nullptr;
}

} // namespace padanka::test
