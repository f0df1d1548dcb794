/*
 * Builds a fixed-size window with thirty labels in ten lines, a heading and an OK button, and
 * fills the names and scores from the high-score file. The constructor makes the labels once and
 * keeps pointers to the twenty whose text changes; the place numbers are set there for good.
 * Showing the dialog from the program leads through showEvent to FormShow, which reads the file
 * and then replaces the texts. OK merely hides the window, so the same labels serve the next
 * showing.
 */
#include "records/top_table_dialog.h"

#include "layout/dialog_layout.h"
#include "platform/system/error.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/user_dialogs.h"
#include "records/shadow_label.h"
#include "records/top_table_grid.h"
#include "records/top_table_location.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace padanka {
namespace {

// The constructor takes one y from this list for each place, so a list of another length must not
// compile.
static_assert(layout::TopTableLineY.size() == TopPlaces);

QFont LineFont() {
    return PixelFont(QStringLiteral("Arial"), 13, true);
}

QLabel* MakeLabel(TopTableGrid& grid, int number, int x, int y, bool firstPlace) {
    auto* label = new QLabel(&grid);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    // Names are shown as typed: "<b>Jo</b>" is a name, not markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(LineFont());
    if (firstPlace) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    // The y given is the dialog's, but the label is a child of the grid, so the grid's top is
    // taken off. The grid's geometry must therefore be set before its labels are made; x needs no
    // shift because the grid starts at 0.
    label->move(x, y - grid.y());
    const int place = (number - 1) % TopPlaces;
    grid.SetCell(place, (number - 1) / TopPlaces, *label);
    return label;
}

// The labels fit their text; a score label keeps its right edge where it is.
void SetLeftAligned(QLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
}

void SetRightAligned(QLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
    // Needs the width adjustSize has just set: a label 40 wide starts 40 left of the right edge.
    label.move(layout::TopTableScoreRight - label.width(), label.y());
}

} // namespace

TForm5::TForm5(PlayerFolders folders, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), folders_(std::move(folders)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Ti nejlepší"));
    setFixedSize(layout::TopTableSize);
    setModal(false);

    auto* heading = new ShadowLabel(QStringLiteral("Nejlepších 10"), QColor(128, 0, 0),
                                    QColor(0, 128, 128), 2, this);
    heading->setObjectName(QStringLiteral("RxLabel1"));
    heading->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 32, true));
    heading->setGeometry(0, 0, width(), layout::TopTableHeadingHeight);

    // The lines lie on a grid of their own, from the first line down to the
    // button, so that they read as a table.
    static_assert(TopTableGrid::Rows == TopPlaces);
    auto* grid = new TopTableGrid(this);
    grid->setObjectName(QStringLiteral("Lines"));
    grid->setAccessibleName(QStringLiteral("Ti nejlepší"));
    grid->setGeometry(0, layout::TopTableLineY.front(), width(),
                      layout::TopTableOkButton.top() - layout::TopTableLineY.front());
    for (int place = 1; place <= TopPlaces; ++place) {
        const int y = layout::TopTableLineY[place - 1];
        const bool first = place == 1;
        QLabel* number = MakeLabel(
            *grid, place, place == TopPlaces ? layout::TopTableWidePlaceX : layout::TopTablePlaceX,
            y, first);
        SetLeftAligned(*number, QStringLiteral("%1.").arg(place));
        // Names and scores stay empty until FormShow. A score label starts at the right edge
        // itself and is moved left once its text is known.
        names_[place - 1] = MakeLabel(*grid, TopPlaces + place, layout::TopTableNameX, y, first);
        scores_[place - 1] =
            MakeLabel(*grid, 2 * TopPlaces + place, layout::TopTableScoreRight, y, first);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(layout::TopTableOkButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    CentreOnScreen(*this);
}

void TForm5::FormShow() {
    TopTable table;
    try {
        // Finding the file can throw as well as reading it, so both calls stand inside the try. No
        // label is touched until the whole table has been read.
        table = ReadTopTable(TopTableFile(folders_));
    } catch (const PlatformError& error) {
        dialogs_.ReportError(this, QString::fromStdString(error.what()));
        return;
    }
    for (int place = 0; place < TopPlaces; ++place) {
        SetLeftAligned(*names_[place], TopEntryName(table[place]));
        SetRightAligned(*scores_[place], QString::number(table[place].Score));
    }
}

// A window restored from the task bar is shown again by the system; only the
// game showing the dialog refills it.
void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

} // namespace padanka
