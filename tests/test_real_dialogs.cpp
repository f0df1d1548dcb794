#include "platform/widgets/user_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace padanka::test {
namespace {

FileDialogOptions GameFileOptions(const std::filesystem::path& folder) {
    return {QStringLiteral("Uložit hru"), QStringLiteral("Soubor Padanka2000 (*.pds)"),
            QStringLiteral("pds"), PathText(folder)};
}

void Touch(const std::filesystem::path& file) {
    QFile(PathText(file)).open(QIODevice::WriteOnly);
}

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
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    // A dialog that stays open would hold the test for ever.
    QTimer::singleShot(3000, &dialog, [&dialog] {
        ADD_FAILURE() << "the dialog did not close";
        dialog.reject();
    });
    static_cast<QDialog&>(dialog).accept();
}

// Closes the message boxes that open while it is armed, and counts them.
struct QuestionCounter : QObject {
    void Arm() {
        WhenOpen<QMessageBox>(this, [this](QMessageBox& box) {
            ++shown;
            box.reject();
        });
    }
    int shown = 0;
};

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
        questions.Arm();
        TypeAndAccept(dialog, QStringLiteral("stara.pds"));
    });
    const QString replaced = dialogs.ChooseSaveFile(nullptr, GameFileOptions(folder.Path()));
    EXPECT_EQ(TextPath(replaced), folder.Path() / "stara.pds");
    EXPECT_EQ(questions.shown, 0) << "an existing file is replaced without a question";
}

TEST(RealFileDialogs, OpenAcceptsOnlyAFileThatExists) {
    TempFolder folder;
    Touch(folder.Path() / "hra.pds");
    QtUserDialogs dialogs;
    QObject scope; // ends the waits of this test with it

    QuestionCounter questions;
    WhenOpen<QFileDialog>(&scope, [&questions](QFileDialog& dialog) {
        questions.Arm();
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
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), text);
        box.accept();
    });
    dialogs.ReportError(nullptr, text);
}

} // namespace
} // namespace padanka::test
