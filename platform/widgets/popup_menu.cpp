/*
 * Keeps a command and a check state beside each QAction of a QMenu. Popup waits for the menu to
 * close, puts the check marks back and queues the chosen command on the event loop. Items are
 * allocated one by one and not removed while the menu lives, so the references AddItem returns
 * stay valid as more are added.
 */
#include "platform/widgets/popup_menu.h"

#include "platform/widgets/user_dialogs.h"

#include <QTimer>

namespace padanka {

MenuItem::MenuItem(QMenu& menu, const QString& caption, std::function<void()> command)
    : action_(menu.addAction(caption)), command_(std::move(command)) {}

QString MenuItem::Caption() const {
    return action_->text();
}

bool MenuItem::Enabled() const {
    return action_->isEnabled();
}

void MenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

bool MenuItem::Checked() const {
    return checked_;
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // The first call makes the item checkable, even when it passes false; until then
    // RestoreCheckMark leaves the action alone.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::RestoreCheckMark() {
    if (action_->isCheckable()) {
        action_->setChecked(checked_);
    }
}

void MenuItem::Run() const {
    if (command_) {
        command_();
    }
}

PopupMenu::PopupMenu(UserDialogs& dialogs) : dialogs_(dialogs) {}

PopupMenu::~PopupMenu() = default;

MenuItem& PopupMenu::AddItem(const QString& caption, std::function<void()> command) {
    items_.push_back(std::make_unique<MenuItem>(menu_, caption, std::move(command)));
    return *items_.back();
}

void PopupMenu::AddSeparator() {
    menu_.addSeparator();
}

void PopupMenu::Popup(const QPoint& screenPosition) {
    QAction* chosen = dialogs_.ExecMenu(menu_, screenPosition);
    for (auto& item : items_) {
        item->RestoreCheckMark();
        // A null chosen matches no item, so nothing runs.
        if (&item->Action() == chosen && item->Enabled()) {
            const MenuItem* picked = item.get();
            // With menu_ as the context, destroying the popup first drops the queued call, and
            // picked is not used after its item is gone.
            QTimer::singleShot(0, &menu_, [picked] { picked->Run(); });
        }
    }
}

} // namespace padanka
