#include "records/name_entry_dialog.h"

#include "layout/dialog_layout.h"
#include "platform/system/error.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/user_dialogs.h"
#include "records/name_codec.h"
#include "records/top_name_validator.h"
#include "records/top_table.h"
#include "records/top_table_location.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace padanka {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, bold));
    label->move(x, layout::NameEntryTextY);
    label->adjustSize();
    return label;
}

} // namespace

TForm6::TForm6(PlayerFolders folders, UserDialogs& dialogs, QWidget* parent)
    : EscapeProofDialog(parent), folders_(std::move(folders)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Jsi elita!"));
    setFixedSize(layout::NameEntrySize);
    setModal(false);

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Máš"), layout::NameEntryHaveX, false);
    rank_ = MakeLabel(this, QStringLiteral("Label2"), QString(), layout::NameEntryPlaceX, true);
    rank_->setFixedSize(layout::NameEntryPlaceWidth, rank_->fontMetrics().height());
    rank_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("nejlepší skóre napiš se!"),
              layout::NameEntryRestX, false);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setGeometry(layout::NameField);
    name_->setMaxLength(int(TopNameCapacity));
    name_->setValidator(new TopNameValidator(name_));
    // The field has no label of its own that assistive technology could read.
    name_->setAccessibleName(QStringLiteral("Tvoje jméno"));

    // Enter in the name field must not confirm: the button must not become the
    // default that a dialog picks by itself when it is shown.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(layout::NameEntryOkButton);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TForm6::Button1Click);
    setTabOrder(name_, ok);

    CentreOnScreen(*this);
}

void TForm6::ShowForPlace(int earnedRank, std::int32_t earnedScore) {
    earnedRank_ = earnedRank;
    earnedScore_ = earnedScore;
    if (isVisible()) {
        FormShow();
        raise();
        activateWindow();
    } else {
        show();
    }
}

// The place is drawn apart from its words; a screen reader hears the whole
// line, and the score that earned the place, which the dialog does not show.
void TForm6::FormShow() {
    rank_->setText(QString::number(earnedRank_));
    setAccessibleDescription(QStringLiteral("Máš %1. nejlepší skóre (%2), napiš se!")
                                 .arg(earnedRank_)
                                 .arg(earnedScore_));
}

// The dialog stays open with the name typed until the name is in the file, so
// a failed write can be tried again once the player has put the file right.
void TForm6::Button1Click() {
    try {
        EnterTopName(TopTableFile(folders_), name_->text(), earnedScore_);
    } catch (const std::exception& error) {
        dialogs_.ReportError(this, QString::fromStdString(error.what()));
        return;
    }
    hide();
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

} // namespace padanka
