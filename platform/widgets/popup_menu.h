#pragma once

#include <QMenu>
#include <QStyle>
#include <functional>

namespace padanka {

class UserDialogs;

// A menu item with a caption, an enabled flag, an optional check mark and a command.
class MenuItem {
public:
    MenuItem(QMenu& menu, const QString& caption, std::function<void()> command);

    QString Caption() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Checked() const;
    void SetChecked(bool checked);
    QAction& Action() { return *action_; }
    void Run() const;

    // Puts the action's check mark back to the item's own state: a menu toggles
    // checkable actions by itself when they are chosen, the game does it in the command.
    void RestoreCheckMark();

private:
    QAction* action_;
    std::function<void()> command_;
    bool checked_ = false;
};

// A popup menu attached to no control. Popup returns once the menu has closed;
// the chosen item's command then runs as an event of its own.
class PopupMenu {
public:
    explicit PopupMenu(UserDialogs& dialogs);
    ~PopupMenu();

    MenuItem& AddItem(const QString& caption, std::function<void()> command);
    void AddSeparator();
    void Popup(const QPoint& screenPosition);
    QMenu& Menu() { return menu_; }

private:
    UserDialogs& dialogs_;
    // Outlives the menu that draws with it.
    std::unique_ptr<QStyle> style_;
    QMenu menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace padanka
