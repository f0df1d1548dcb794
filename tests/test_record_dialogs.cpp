#include "platform/user_dialogs.h"
#include "records/name_entry_dialog.h"
#include "records/top_table.h"
#include "records/top_table_dialog.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace padanka::testing {
namespace {

// Answers nothing; remembers the errors it was asked to report.
class RecordingDialogs final : public UserDialogs {
public:
    bool ConfirmWarning(QWidget*, const QString&, const QString&) override { return false; }
    void ReportError(QWidget*, const QString& text) override { errors.push_back(text); }
    QString ChooseSaveFile(QWidget*, const FileDialogOptions&) override { return {}; }
    QString ChooseOpenFile(QWidget*, const FileDialogOptions&) override { return {}; }
    QAction* ExecMenu(QMenu&, const QPoint&) override { return nullptr; }
    std::vector<QString> errors;
};

// A program folder whose table holds "Hráč 1" to "Hráč 10" with scores 1000
// down to 100, the last one negative.
struct ProgramFolder {
    ProgramFolder() {
        TopTable table;
        for (int place = 1; place <= TopPlaces; ++place) {
            TTopEntry& entry = table[place - 1];
            entry.Rank = std::uint8_t(place);
            const Bytes name = EncodeTopName(QStringLiteral("Hráč %1").arg(place));
            entry.NameLength = std::uint8_t(name.size());
            std::copy(name.begin(), name.end(), entry.Name.begin());
            entry.Score = place == TopPlaces ? -5 : 1100 - 100 * place;
        }
        WriteTopTable(file, table);
    }
    Bytes Read() const {
        std::ifstream input(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(input), {});
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "Top10.sco";
};

QLabel& LabelOf(const QWidget& dialog, int number) {
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    if (label == nullptr) {
        throw std::logic_error("no Label" + std::to_string(number));
    }
    return *label;
}

QColor TextColour(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

TEST(TopTableDialog, ShowsEachPlaceInItsLabelsWithPlaceOneInRed) {
    ProgramFolder program;
    RecordingDialogs dialogs;
    TForm5 form(program.folder.Path(), dialogs);
    form.show();

    EXPECT_EQ(form.windowTitle(), "Ti nejlepší");
    EXPECT_EQ(form.size(), QSize(245, 289));
    for (int place = 1; place <= TopPlaces; ++place) {
        SCOPED_TRACE(place);
        const QLabel& number = LabelOf(form, place);
        const QLabel& name = LabelOf(form, TopPlaces + place);
        const QLabel& score = LabelOf(form, 2 * TopPlaces + place);
        EXPECT_EQ(number.text(), QStringLiteral("%1.").arg(place));
        EXPECT_EQ(name.text(), QStringLiteral("Hráč %1").arg(place));
        EXPECT_EQ(score.text(), place == TopPlaces ? "-5" : QString::number(1100 - 100 * place));
        EXPECT_EQ(number.x(), place == TopPlaces ? 8 : 15);
        EXPECT_EQ(name.x(), 39);
        EXPECT_EQ(score.geometry().right() + 1, 233);
        EXPECT_EQ(name.y(), score.y());
        for (const QLabel* label : {&number, &name, &score}) {
            EXPECT_EQ(TextColour(*label) == QColor(Qt::red), place == 1)
                << label->objectName().toStdString();
        }
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST(TopTableDialog, UnreadableFileIsReportedAndTheLabelsStay) {
    ProgramFolder program;
    RecordingDialogs dialogs;
    TForm5 form(program.folder.Path(), dialogs);
    form.show();
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(form.isVisible());

    std::filesystem::resize_file(program.file, 100);
    form.show();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromStdString(program.file.string())));
    EXPECT_EQ(LabelOf(form, 11).text(), "Hráč 1");
    EXPECT_EQ(LabelOf(form, 30).text(), "-5");
}

TEST(NameEntryDialog, ShowsTheRankAndOkEntersTheTypedName) {
    ProgramFolder program;
    RecordingDialogs dialogs;
    TForm6 form(program.folder.Path(), dialogs);
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    form.ShowForPlace(4, 750);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Jsi elita!");
    EXPECT_EQ(LabelOf(form, 2).text(), "4");
    EXPECT_EQ(edit->maxLength(), 20);

    edit->setText(QStringLiteral("Věra"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(form.isVisible()) << "Enter does not confirm";
    const Bytes before = program.Read();

    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(form.isVisible());
    const TopTable table = ReadTopTable(program.file);
    EXPECT_EQ(TopEntryName(table[3]), "Věra");
    EXPECT_EQ(table[3].Score, 750);
    EXPECT_EQ(TopEntryName(table[4]), "Hráč 4");
    EXPECT_NE(program.Read(), before);

    form.ShowForPlace(10, 0);
    EXPECT_EQ(LabelOf(form, 2).text(), "10");
    EXPECT_EQ(edit->text(), "Věra") << "the field keeps the last name";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST(NameEntryDialog, CloseBoxEntersNothingAndAFailureIsReported) {
    ProgramFolder program;
    RecordingDialogs dialogs;
    TForm6 form(program.folder.Path(), dialogs);
    const Bytes before = program.Read();
    form.ShowForPlace(1, 5000);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(program.Read(), before);

    std::filesystem::remove(program.file);
    form.ShowForPlace(1, 5000);
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Top10.sco")));
    EXPECT_FALSE(std::filesystem::exists(program.file));
}

} // namespace
} // namespace padanka::testing
