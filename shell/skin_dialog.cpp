/*
 * Runs the skin dialog from opening to close. Each opening holds the fall timer and refills the
 * list from the skin folders; OK turns the selected entry back into a folder, opens it as a skin
 * and hands it to the main window. Success or cancelling goes through Finish, which releases the
 * timer and hides the dialog, while a failed skin leaves the dialog open and the game held.
 */
#include "shell/skin_dialog.h"

#include "layout/dialog_layout.h"
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/user_dialogs.h"
#include "shell/main_window.h"
#include "shell/skin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace padanka {
namespace {

QPushButton* MakeButton(QDialog& dialog, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, &dialog);
    button->setGeometry(place);
    // With both default flags off, QDialog finds no button to press when Enter is pressed in the
    // list.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The selected row drawn as a Windows list box draws it, in the highlight
// colour whichever control of the dialog holds the focus. Qt draws the
// selection of a list without the focus as inactive, a grey next to white on
// Windows, and the dialog opens with the focus on OK.
class ListBoxSelectionDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        if (shown.state.testFlag(QStyle::State_Selected)) {
            painter->fillRect(shown.rect,
                              shown.palette.brush(QPalette::Active, QPalette::Highlight));
            shown.palette.setBrush(
                QPalette::Text, shown.palette.brush(QPalette::Active, QPalette::HighlightedText));
            // Cleared once the highlight is painted, or the style would draw its own selection
            // over it. The style then draws the row as an ordinary one with the Text colour, which
            // is why that colour was replaced above.
            shown.state.setFlag(QStyle::State_Selected, false);
        }
        const QWidget* list = shown.widget;
        QStyle* style = list != nullptr ? list->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, list);
    }
};

// "[name]" without the brackets that enclose it; any other text as it stands.
QString NameOfEntry(const QString& entry) {
    // Only the outer pair goes: "[Retro]" has 7 characters and gives the 5 from position 1,
    // "Retro", while "[[a]]" gives "[a]", so a folder with brackets in its own name survives. "[]"
    // gives an empty name, which ApplyEntry turns down.
    if (entry.size() >= 2 && entry.startsWith('[') && entry.endsWith(']')) {
        return entry.mid(1, entry.size() - 2);
    }
    return entry;
}

} // namespace

TForm3::TForm3(TForm1& mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Vybrat skin"));
    setFixedSize(layout::SkinDialogSize);
    setFont(WindowFont());
    setModal(false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    ok_ = MakeButton(*this, QStringLiteral("OK"), layout::SkinOkButton);
    zrusit_ = MakeButton(*this, QStringLiteral("Zrušit"), layout::SkinCancelButton);
    dirList_ = new QListWidget(this);
    dirList_->setGeometry(layout::SkinList);
    dirList_->setSelectionMode(QAbstractItemView::SingleSelection);
    dirList_->setUniformItemSizes(true);
    dirList_->setAccessibleName(QStringLiteral("Skiny"));
    // The list does not take ownership of a delegate, so the list is passed as its parent to have
    // it deleted with the list.
    dirList_->setItemDelegate(new ListBoxSelectionDelegate(dirList_));
    setTabOrder(ok_, zrusit_);
    setTabOrder(zrusit_, dirList_);

    connect(ok_, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(zrusit_, &QPushButton::clicked, this, [this] { ZrusitClick(); });
}

// The first folder holding a directory of that name wins, so the order of SkinFolders sets the
// precedence. When none has it, the path in the last folder is returned and opening the skin there
// reports the failure. SkinFolders must not be empty, because back() is used.
std::filesystem::path TForm3::FolderOfSkin(const QString& name) const {
    const std::vector<std::filesystem::path> skinFolders = mainWindow_.Folders().SkinFolders();
    for (const std::filesystem::path& folder : skinFolders) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / TextPath(name), error)) {
            return AsFolder(folder / TextPath(name));
        }
    }
    return AsFolder(skinFolders.back() / TextPath(name));
}

void TForm3::SelSkinClick() {
    // An open dialog is only brought forward: its list, selection and timer hold stay as they are.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    CentreOnScreen(*this);
    show();
    activateWindow();
}

// A show the window system makes by itself (coming back from minimised) is no
// opening: the game it held must stay held.
void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(event);
}

void TForm3::FormShow() {
    // Kept in a member because the hold must outlast this call; Finish ends it.
    hold_.emplace(mainWindow_.Casovac());
    FillList();
}

void TForm3::FillList() {
    dirList_->clear();
    std::vector<QString> names;
    for (const std::filesystem::path& folder : mainWindow_.Folders().SkinFolders()) {
        std::error_code error;
        // The error code keeps a missing or unreadable folder from throwing: the loop ends and the
        // other folders are still listed.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_directory(error)) {
                names.push_back(PathText(it->path().filename()));
            }
        }
    }
    std::ranges::sort(names, [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    // unique drops only neighbouring equals, so it has to follow the sort. A name present in two
    // folders is listed once, and FolderOfSkin settles which one it means.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const QString& name : names) {
        auto* item = new QListWidgetItem('[' + name + ']', dirList_);
        item->setSizeHint(QSize(0, layout::SkinListRowHeight));
    }
    // The entry spelled as the current skin's folder, else the one that
    // differs from it only in case.
    const std::filesystem::path current = mainWindow_.CurrentSkin().Folder();
    int marked = -1;
    for (int row = 0; row < dirList_->count(); ++row) {
        const std::filesystem::path folder = FolderOfSkin(NameOfEntry(dirList_->item(row)->text()));
        // An exact match replaces an earlier loose one, but a loose match counts only while
        // nothing is marked. With the current folder "Retro" and the rows "[retro]" and "[Retro]",
        // row 0 may be marked first and row 1 then takes over.
        if (folder == current || (marked < 0 && SameFolder(folder, current))) {
            marked = row;
        }
    }
    if (marked >= 0) {
        dirList_->setCurrentRow(marked);
    }
}

void TForm3::OKClick() {
    const QListWidgetItem* selected = dirList_->currentItem();
    // A list can have a current item that is not selected; that counts as no choice, and the empty
    // text makes ApplyEntry ask for one.
    if (ApplyEntry(selected != nullptr && selected->isSelected() ? selected->text() : QString())) {
        Finish();
    }
}

void TForm3::ZrusitClick() {
    Finish();
}

void TForm3::Finish() {
    hold_.reset();
    hide();
}

bool TForm3::ApplyEntry(const QString& entry) {
    const QString name = NameOfEntry(entry);
    if (name.isEmpty()) {
        mainWindow_.Dialogs().ReportError(this, QStringLiteral("Vyberte skin ze seznamu."));
        return false;
    }
    const std::filesystem::path skinDir = FolderOfSkin(name);
    try {
        // Skin::Open throws before ApplySkin is called, so an incomplete folder never reaches the
        // main window. Exceptions from ApplySkin are reported the same way.
        mainWindow_.ApplySkin(Skin::Open(skinDir), TForm1::Remember::Yes);
    } catch (const std::exception& error) {
        mainWindow_.Dialogs().ReportError(
            this,
            QStringLiteral("Skin nelze použít: %1").arg(QString::fromStdString(error.what())));
        return false;
    }
    return true;
}

// Esc applies the selected skin, as OK does.
void TForm3::keyPressEvent(QKeyEvent* event) {
    // Must return here: passed on, Esc would make QDialog reject and hide the dialog without
    // applying anything.
    if (event->key() == Qt::Key_Escape) {
        OKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::closeEvent(QCloseEvent* event) {
    // Closing from the title bar counts as Zrušit, so the held timer is released. A dialog already
    // hidden has nothing to finish.
    if (isVisible()) {
        ZrusitClick();
    }
    event->accept();
}

} // namespace padanka
