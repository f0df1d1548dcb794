/*
 * Drives Qt's real file dialogs and message boxes with no player present. Each test first queues a
 * step with WhenOpen and then makes a blocking call on QtUserDialogs; the event loop which that
 * call runs fires the timers that find the window, check it and close it. So the step has to be
 * queued before the call, and it has to end by closing its window, or the call does not return. A
 * QObject local to each test owns the waits, so none of them outlives the variables its step
 * refers to.
 */
#include "platform/widgets/czech_texts.h"
#include "platform/widgets/user_dialogs.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace padanka::test {
namespace {

// Serves the save and the open tests alike, so the title says save even where a file is opened.
// The first test compares title, filter and suffix with literals of its own, which must change
// together with these.
FileDialogOptions GameFileOptions(const std::filesystem::path& folder) {
    return {QStringLiteral("Uložit hru"), QStringLiteral("Soubor Padanka2000 (*.pds)"),
            QStringLiteral("pds"), PathText(folder)};
}

// Leaves an empty file, emptying one that is already there; the temporary QFile closes it at the
// end of the statement.
void Touch(const std::filesystem::path& file) {
    QFile(PathText(file)).open(QIODevice::WriteOnly);
}

// Matches subclasses of Window too, and passes over windows that exist but are hidden. With
// several visible ones it answers whichever Qt lists first, so the tests keep to one window of a
// type at a time.
template <typename Window> Window* FindOpen() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Runs step on the window of that type once it is open, from the event loop
// that its exec runs; gives up after about a second, or when owner is gone.
template <typename Window>
void WhenOpen(QObject* owner, std::function<void(Window&)> step, int triesLeft = 100) {
    // One timer makes one look, and a failed look queues the next: 101 looks 10 ms apart, about a
    // second. The step is captured by value because the caller's argument is gone when the timer
    // fires.
    QTimer::singleShot(10, owner, [owner, step, triesLeft] {
        if (Window* window = FindOpen<Window>()) {
            step(*window);
        } else if (triesLeft > 0) {
            WhenOpen<Window>(owner, step, triesLeft - 1);
        }
    });
}

// Types a name into the dialog's name field and presses its button, as a
// player does (the dialog's own selection follows its folder listing, which
// arrives later from a thread of its own).
void TypeAndAccept(QFileDialog& dialog, const QString& name) {
    // This is the object name inside Qt's own widget dialog; a native system dialog has no such
    // child, so the tests depend on the non-native one.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    // A dialog that stays open would hold the test for ever.
    QTimer::singleShot(3000, &dialog, [&dialog] {
        // Reached only when the dialog object still exists after 3 s, since the dialog is the
        // timer's context and destroying it drops the timer. Rejecting lets the blocked call
        // return, so the test fails instead of hanging.
        ADD_FAILURE() << "the dialog did not close";
        dialog.reject();
    });
    // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so the
    // file dialog's own checks still run.
    static_cast<QDialog&>(dialog).accept();
}

// Closes the message boxes that open while it is armed, and counts them.
struct QuestionCounter : QObject {
    // One call catches at most one box, because WhenOpen runs its step once. The counter owns the
    // wait, so destroying it cancels a wait that found nothing.
    void Arm() {
        WhenOpen<QMessageBox>(this, [this](QMessageBox& box) {
            ++shown;
            box.reject();
        });
    }
    int shown = 0;
};

// The name "nova" has to gain the default suffix and come back as nova.pds; "stara.pds" already
// exists and has to come back as it was typed.
TEST(RealFileDialogs, SaveAddsTheExtensionAndReplacesAFileWithoutAQuestion) {
    TempFolder folder;
    Touch(folder.Path() / "stara.pds");
    QtUserDialogs dialogs;
    QObject scope; // ends the waits of this test with it

    WhenOpen<QFileDialog>(&scope, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Uložit hru");
        EXPECT_EQ(dialog.defaultSuffix(), "pds");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Soubor Padanka2000 (*.pds)"});
        TypeAndAccept(dialog, QStringLiteral("nova"));
    });
    const QString typed = dialogs.ChooseSaveFile(nullptr, GameFileOptions(folder.Path()));
    EXPECT_EQ(TextPath(typed), folder.Path() / "nova.pds");

    QuestionCounter questions;
    WhenOpen<QFileDialog>(&scope, [&questions](QFileDialog& dialog) {
        // Armed before the name is accepted: a question would block inside accept, and only a
        // timer that is already queued could close it there.
        questions.Arm();
        TypeAndAccept(dialog, QStringLiteral("stara.pds"));
    });
    const QString replaced = dialogs.ChooseSaveFile(nullptr, GameFileOptions(folder.Path()));
    EXPECT_EQ(TextPath(replaced), folder.Path() / "stara.pds");
    // Had a question come up, the counter would have rejected it and stand at 1, and the dialog
    // would have stayed open until the 3 s timer ended it.
    EXPECT_EQ(questions.shown, 0) << "an existing file is replaced without a question";
}

// Both names are typed into the same dialog: the missing one must leave it open, and the existing
// one must then close it.
TEST(RealFileDialogs, OpenAcceptsOnlyAFileThatExists) {
    TempFolder folder;
    Touch(folder.Path() / "hra.pds");
    QtUserDialogs dialogs;
    QObject scope; // ends the waits of this test with it

    QuestionCounter questions;
    WhenOpen<QFileDialog>(&scope, [&questions](QFileDialog& dialog) {
        questions.Arm();
        // The warning about the missing file runs its own event loop inside accept, where the
        // counter's timer rejects it. This call therefore returns with the box gone and the dialog
        // ready for the second name.
        TypeAndAccept(dialog, QStringLiteral("chybi.pds"));
        EXPECT_TRUE(dialog.isVisible()) << "a missing file is not accepted";
        TypeAndAccept(dialog, QStringLiteral("hra.pds"));
    });
    const QString chosen = dialogs.ChooseOpenFile(nullptr, GameFileOptions(folder.Path()));
    EXPECT_EQ(TextPath(chosen), folder.Path() / "hra.pds");
    EXPECT_EQ(questions.shown, 1) << "the player is told the file does not exist";
}

TEST(RealMessageBox, AnErrorShowsFileNamesAsPlainText) {
    QtUserDialogs dialogs;
    QObject scope; // ends the waits of this test with it
    const QString text = QStringLiteral("Nelze otevřít soubor \"/tmp/<b>hra</b>.pds\"");
    WhenOpen<QMessageBox>(&scope, [&text](QMessageBox& box) {
        // The format is what matters here: with Qt's default of guessing it, the tags could be
        // taken as markup and vanish from the name. The text alone would not show this, since
        // text() returns the string as it was set in either format.
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), text);
        box.accept();
    });
    dialogs.ReportError(nullptr, text);
}

// Fixes the size and date that the listing will show. It returns void because GoogleTest's ASSERT
// macros leave the function without a value.
void WriteFile(const std::filesystem::path& file, qsizetype bytes, const QDateTime& modified) {
    QFile out(PathText(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(bytes, '\0')); // a saved game's bytes, no text
    ASSERT_TRUE(out.flush());           // else closing would write, and set the time again
    ASSERT_TRUE(out.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Every text of the dialog's own widgets, and of its listing's header and rows.
QStringList ShownTexts(QFileDialog& dialog) {
    QStringList texts;
    // findChildren goes through all levels and ignores visibility, so hidden widgets are read too.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text() << button->toolTip();
    }
    for (const QComboBox* box : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    }
    // Rows are read from the model, under the view's root index, so rows scrolled out of sight
    // count and other folders do not.
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                texts << model->index(row, column, view->rootIndex()).data().toString();
            }
        }
    }
    // Buttons with only an icon give empty texts, which would tell nothing.
    texts.removeAll(QString());
    return texts;
}

// Runs the dialog's events until ready holds; fails naming what it waited for.
bool WaitUntil(const std::function<bool()>& ready, const char* what) {
    // The listing arrives as events from another thread, so ready can only become true while
    // events are processed. A condition that already holds returns at once. A timeout is recorded
    // but does not stop the test, so the caller has to look at the result.
    QElapsedTimer waited;
    waited.start();
    while (!ready()) {
        if (waited.elapsed() > 20000) {
            ADD_FAILURE() << "waited 20 s for " << what;
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The row of the listing that shows that name, or -1.
int RowOf(const QTreeView& view, const QString& name) {
    // Rows can move while the listing fills and sorts, so callers look the row up again each time
    // instead of keeping it.
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        if (model->index(row, 0, view.rootIndex()).data().toString() == name) {
            return row;
        }
    }
    return -1;
}

// Whatever the system's language (the tests run under C.UTF-8 and under
// cs_CZ.UTF-8), the file dialogs speak Czech, and their columns show a whole
// size and date.
TEST(RealFileDialogs, WordsSizesAndDatesAreCzechAndFitTheirColumns) {
    // Declared first, so it is destroyed after the dialogs that are to speak Czech.
    const CzechTexts czech;
    TempFolder folder;
    const QDateTime modified(QDate(2026, 12, 18), QTime(14, 5));
    // The sizes pick the three Czech plural forms: 1 bajt, 3 bajty, 236 bajtů.
    WriteFile(folder.Path() / "velka.pds", 236, modified);
    WriteFile(folder.Path() / "jedna.pds", 1, modified);
    WriteFile(folder.Path() / "tri.pds", 3, modified);
    std::filesystem::create_directory(folder.Path() / "hry");
    QtUserDialogs dialogs;
    QObject scope; // ends the waits of this test with it

    WhenOpen<QFileDialog>(&scope, [](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        const auto listed = [view] {
            return RowOf(*view, "velka.pds") >= 0 && RowOf(*view, "jedna.pds") >= 0 &&
                   RowOf(*view, "tri.pds") >= 0 && RowOf(*view, "hry") >= 0;
        };
        // Without the full listing RowOf could answer -1 and the cell checks would mean nothing,
        // so they are skipped; the search for English words and the closing reject run either way.
        if (WaitUntil(listed, "the dialog to list the folder's four entries")) {
            const auto cell = [view](const char* name, int column) {
                // Number formatting may put a no-break space before the unit; it becomes a plain
                // space so that the literals below can match.
                return view->model()
                    ->index(RowOf(*view, name), column, view->rootIndex())
                    .data()
                    .toString()
                    .replace(QChar(0x00A0), ' ');
            };
            EXPECT_EQ(cell("velka.pds", 1), "236 bajtů");
            EXPECT_EQ(cell("jedna.pds", 1), "1 bajt");
            EXPECT_EQ(cell("tri.pds", 1), "3 bajty");
            EXPECT_TRUE(cell("hry", 2).startsWith("Složka")) << cell("hry", 2).toStdString();
            const QString date = cell("velka.pds", 3);
            // Day, month and year are all different numbers, so their order is tested while the
            // spacing and the century stay free: "18. 12. 2026 14:05" and "18.12.26 14:05" both
            // match, "12/18/26 14:05" does not.
            EXPECT_TRUE(
                QRegularExpression("^[0-9. ]*18[0-9. ]*12[0-9. ]*26 14:05$").match(date).hasMatch())
                << date.toStdString();

            const QHeaderView* header = view->header();
            const QFontMetrics metrics = view->fontMetrics();
            for (const char* name : {"velka.pds", "hry"}) {
                for (int column : {1, 3}) {
                    const QString text = view->model()
                                             ->index(RowOf(*view, name), column, view->rootIndex())
                                             .data()
                                             .toString();
                    // Two average characters are added for the cell's margins: a text 120 pixels
                    // wide with an average of 7 needs a column of at least 134.
                    EXPECT_GE(header->sectionSize(column),
                              metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth())
                        << "column " << column << " cuts \"" << text.toStdString() << '"';
                }
            }
        }
        const QStringList english = {"Look in:",
                                     "File name:",
                                     "Files of type:",
                                     "Open",
                                     "Save",
                                     "Cancel",
                                     "Back",
                                     "Forward",
                                     "Parent Directory",
                                     "Create New Folder",
                                     "List View",
                                     "Detail View",
                                     "Computer",
                                     "My Computer",
                                     "Folder",
                                     "unknown",
                                     "Name",
                                     "Size",
                                     "Type",
                                     "Kind",
                                     "Date Modified",
                                     "Recent Places"};
        for (QString text : ShownTexts(dialog)) {
            // Removes the shortcut mark, so "&Open" is compared as "Open".
            text.remove('&');
            EXPECT_FALSE(english.contains(text)) << "English in the dialog: " << text.toStdString();
            // The list above only catches whole texts; this finds English words beside changing
            // numbers, such as "236 bytes" or "18 Dec 2026".
            EXPECT_FALSE(text.contains(QRegularExpression(
                "\\b(bytes?|KB|File|Folder|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b")))
                << "an English size or date in the dialog: " << text.toStdString();
        }
        // Ends the blocked ChooseOpenFile below, whose answer does not matter here.
        dialog.reject();
    });
    dialogs.ChooseOpenFile(nullptr, GameFileOptions(folder.Path()));
}

} // namespace
} // namespace padanka::test
