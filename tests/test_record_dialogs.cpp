/*
 * Drives the high-score window and the name entry window against a real table file in a temporary
 * folder. A test builds a ProgramFolder, which writes a ten-place table, hands its folders and a
 * ScriptedDialogs to a form, and works the form through its labels, line edit and button. Results
 * are read back from the label texts, the collected errors and the table file. The last tests
 * share a fixture that opens the name entry first and spoils the table afterwards, so the failure
 * strikes at the moment of writing.
 */
#include "platform/widgets/user_dialogs.h"
#include "records/name_entry_dialog.h"
#include "records/top_table.h"
#include "records/top_table_dialog.h"
#include "support/byte_files.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace padanka::test {
namespace {

// A program folder whose table holds "Hráč 1" to "Hráč 10" (or the names
// given) with scores 1000 down to 100, the last one negative.
struct ProgramFolder {
    // Places beyond the given names fall back to the numbered ones: with three names, place 4 is
    // still "Hráč 4".
    explicit ProgramFolder(const QStringList& names = {}) {
        TopTable table;
        for (int place = 1; place <= TopPlaces; ++place) {
            TTopEntry& entry = table[place - 1];
            entry.Rank = std::uint8_t(place);
            const Bytes name = EncodeTopName(
                place <= names.size() ? names[place - 1] : QStringLiteral("Hráč %1").arg(place));
            // The length counts encoded bytes, and a given name must encode to no more of them
            // than entry.Name holds.
            entry.NameLength = std::uint8_t(name.size());
            std::copy(name.begin(), name.end(), entry.Name.begin());
            // Place 1 gets 1000 and place 9 gets 200; place 10 gets -5 so that a minus sign also
            // passes through file and label.
            entry.Score = place == TopPlaces ? -5 : 1100 - 100 * place;
        }
        WriteTopTable(file, table);
    }
    Bytes Read() const { return ReadBytes(file); }
    PlayerFolders Folders() const { return {folder.Path(), userData.Path(), false}; }

    // Must stay declared above file, whose initialiser calls folder.Path(); members are
    // initialised in the order of declaration.
    TempFolder folder;
    TempFolder userData;
    std::filesystem::path file = folder.Path() / "Top10.sco";
};

// Throws when the label is missing, so callers can use the reference unchecked and the test fails
// with the label's number instead of a null pointer crash.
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

// Labels are numbered column by column: 1 to 10 hold the places, 11 to 20 the names, 21 to 30 the
// scores, so place 3 is spread over Label3, Label13 and Label23.
TEST(TopTableDialog, ShowsEachPlaceInItsLabelsWithPlaceOneInRed) {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TForm5 form(program.Folders(), dialogs);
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
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge
        // on which the scores line up.
        EXPECT_EQ(score.geometry().right() + 1, 233);
        EXPECT_EQ(name.y(), score.y());
        for (const QLabel* label : {&number, &name, &score}) {
            EXPECT_EQ(TextColour(*label) == QColor(Qt::red), place == 1)
                << label->objectName().toStdString();
        }
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST(TopTableDialog, NamesAreShownAsTypedNeverAsMarkup) {
    const QStringList names{QStringLiteral("<b>Jo</b>"), QStringLiteral("Tom &lt;3"),
                            QStringLiteral("<i>x")};
    ProgramFolder program(names);
    ScriptedDialogs dialogs;
    TForm5 form(program.Folders(), dialogs);
    form.show();
    for (int place = 1; place <= names.size(); ++place) {
        SCOPED_TRACE(place);
        QLabel& label = LabelOf(form, TopPlaces + place);
        EXPECT_EQ(label.text(), names[place - 1]);
        // text() returns the string as it was set even when a label draws it as rich text, so the
        // width is what gives markup away: Jo without its tags would need far less room.
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(names[place - 1]))
            << "every character of the name takes its place on the line";
    }
}

TEST(TopTableDialog, UnreadableFileIsReportedAndTheLabelsStay) {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TForm5 form(program.Folders(), dialogs);
    form.show();
    // The window has to be hidden before the second show(), as showing a visible widget again
    // would not make it read the table.
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(form.isVisible());

    std::filesystem::resize_file(program.file, 100);
    form.show();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromStdString(program.file.string())));
    EXPECT_EQ(LabelOf(form, 11).text(), "Hráč 1");
    EXPECT_EQ(LabelOf(form, 30).text(), "-5");
}

TEST(NameEntryDialog, ShowsTheRankAndOkEntersTheTypedName) {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TForm6 form(program.Folders(), dialogs);
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // 750 belongs between 800 at place 3 and 700 at place 4, so the old fourth entry is expected
    // one place lower, at table[4].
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

TEST(NameEntryDialog, CloseBoxEntersNothing) {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TForm6 form(program.Folders(), dialogs);
    const Bytes before = program.Read();
    // 5000 would beat the best score of 1000, so unchanged bytes mean the close box skipped the
    // entry.
    form.ShowForPlace(1, 5000);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(program.Read(), before);
}

// The name shown is the name kept: characters the table's code page lacks never
// enter the field, whether typed or pasted, and the field stops at 20 characters.
TEST(NameEntryDialog, TheFieldTakesOnlyWhatTheTableKeeps) {
    ProgramFolder program;
    ScriptedDialogs dialogs;
    TForm6 form(program.Folders(), dialogs);
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // One key press for each character, carried in the event's text, so the field judges them as
    // they arrive; paste hands it the whole string at once.
    const auto type = [edit](const QString& text) {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(edit, &press);
        }
    };
    const auto paste = [edit](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        edit->paste();
    };
    // ñ, both ideographs and Ω drop out but the spaces around the ideographs stay, hence the
    // double space. The e and the combining caron after it join to one ě. The long paste is cut
    // after the ď, its twentieth character.
    const struct {
        const char* what;
        std::function<void(const QString&)> enter;
        QString given;
        QString kept;
    } cases[] = {
        {"typed outside the code page", type, QStringLiteral("Peña 東京 Ωx"),
         QStringLiteral("Pea  x")},
        {"pasted outside the code page", paste, QStringLiteral("Peña 東京 Ωx"),
         QStringLiteral("Pea  x")},
        {"typed as letter and accent", type, QStringLiteral("Ve\u030Cra"), QStringLiteral("Věra")},
        {"pasted, too long", paste, QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy"),
         QStringLiteral("Žluťoučký kůň úpěl ď")},
    };
    std::int32_t score = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scores run 6000, 7000, 8000, 9000, so each entry outranks the one before it and belongs
        // at place 1.
        score += 1000;
        form.ShowForPlace(1, score);
        edit->clear();
        c.enter(c.given);
        EXPECT_EQ(edit->text(), c.kept);
        form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        EXPECT_EQ(TopEntryName(ReadTopTable(program.file)[0]), c.kept);
    }
}

// "Věra" typed for place 1, with the table put out of reach before OK; put
// right again, a second OK enters the name.
class NameKeptTillWritten : public ::testing::Test {
protected:
    void SetUp() override {
        form.ShowForPlace(1, 5000);
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Věra"));
    }
    void Ok() { form.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }
    // The ASSERT leaves just this helper when the count is wrong, which keeps errors[0] from being
    // read out of an empty list.
    void ExpectReportedAndStillOpen() {
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Top10.sco")));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), "Věra");
    }
    // The name is not typed again, so it comes from the field; a count still at 1 shows that this
    // OK reported nothing new.
    void ExpectEnteredAtTheNextOk() {
        Ok();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(TopEntryName(ReadTopTable(program.file)[0]), "Věra");
    }

    // Order matters: table is read from the file that program writes, and form is built from
    // program and dialogs, so it comes last and is destroyed first.
    ProgramFolder program;
    const Bytes table = program.Read();
    ScriptedDialogs dialogs;
    TForm6 form{program.Folders(), dialogs};
};

TEST_F(NameKeptTillWritten, AMissingTableIsNeverCreated) {
    std::filesystem::remove(program.file);
    Ok();
    ExpectReportedAndStillOpen();
    EXPECT_FALSE(std::filesystem::exists(program.file)) << "never created";
    WriteBytes(program.file, table);
    ExpectEnteredAtTheNextOk();
}

TEST_F(NameKeptTillWritten, AReadOnlyTableIsLeftAsItWasAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    // permissions() replaces the whole mode. The file stays readable, so its bytes can still be
    // compared, and the write bit has to come back before the second OK.
    std::filesystem::permissions(program.file, std::filesystem::perms::owner_read);
    Ok();
    ExpectReportedAndStillOpen();
    EXPECT_EQ(program.Read(), table);
    std::filesystem::permissions(program.file, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
    ExpectEnteredAtTheNextOk();
}

} // namespace
} // namespace padanka::test
