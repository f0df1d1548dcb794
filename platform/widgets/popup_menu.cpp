#include "platform/widgets/popup_menu.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/user_dialogs.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace padanka {
namespace {

// The menu laid out from its font and the style's own pixels only, so it grows
// by the factor the windows are drawn at: Windows' style takes its items'
// heights from the system's metrics, made for the system's own scale. The keys
// and the pointer keep the system's rules (Windows' arrow keys stop on a greyed
// item too).
class MenuStyle final : public QProxyStyle {
public:
    MenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_Menu_AllowActiveAndDisabled:
        case SH_Menu_SpaceActivatesItem:
        case SH_Menu_SelectionWrap:
        case SH_Menu_MouseTracking:
        case SH_Menu_KeyboardSearch:
        case SH_Menu_FlashTriggeredItem:
        case SH_Menu_FadeOutOnHide:
            return QApplication::style()->styleHint(hint, option, widget, returnData);
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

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

PopupMenu::PopupMenu(UserDialogs& dialogs)
    : dialogs_(dialogs), style_(std::make_unique<MenuStyle>()) {
    menu_.setStyle(style_.get());
    menu_.setFont(WindowFont());
}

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
