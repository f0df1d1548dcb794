/*
 * Drives the whole program through its menu to save and open games and to enter high scores, with
 * real files in a temporary folder. Dialog answers are queued before the menu item is chosen, and
 * the tests then read the game state, the timer, the reported errors and the files. Failing files
 * matter as much as good ones: a refused file must leave the game as it was, and an unusable
 * high-score table must not keep a game from ending or the next from starting.
 */
#include "records/saved_game.h"
#include "records/top_table.h"
#include "support/board_fixture.h"
#include "support/byte_files.h"
#include "support/game_fixture.h"
#include "support/unprivileged.h"

#include "platform/files/file_names.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

namespace padanka::test {
namespace {

class GameFilesTest : public GameFixture {
protected:
    // Only the path is prepared here; a test that needs a file there calls Save first.
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        saved = QString::fromStdString((folder->Path() / "hra.pds").string());
    }
    // A game with a T three rows down, a block on the floor and 1234 points.
    void PlaySomething() {
        // The draws come in pairs, a kind and an orientation: the first pair makes the falling
        // piece, the second the next one. The two ticks then take the T from row 1 to row 3.
        NewGame({TDraw, 0, SquareDraw, 0});
        Tick();
        Tick();
        State().Board.Show(2, 20);
        State().Scores.AddPoints(1234);
    }
    void Save() {
        // The answer must be queued first, because the dialog opens while the menu choice is being
        // carried out.
        dialogs.fileAnswers.push_back(saved);
        Choose(QStringLiteral("Uložit hru"));
    }
    void Open(const QString& file) {
        dialogs.fileAnswers.push_back(file);
        Choose(QStringLiteral("Otevřít hru"));
    }
    // The parts of a game that must survive saving, opening or a refused file, compared member by
    // member. The board is held as its occupied cells, which include those of the falling piece.
    struct Snapshot {
        CellSet board;
        std::int32_t score, level;
        PieceKind kind;
        std::int32_t column, row;
        PieceKind nextKind;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        return {Occupied(State().Board), State().Scores.Score, State().Scores.Level,
                State().Piece.Kind,      State().Piece.Column, State().Piece.Row,
                State().NextPiece.Kind};
    }

    QString saved;
};

TEST_F(GameFilesTest, SaveHoldsTheGameOnlyWhileTheDialogIsOpen) {
    PlaySomething();
    // Starts as true, so that the check below also fails if no dialog was ever shown.
    bool timerDuringDialog = true;
    dialogs.whileShowing = [&] { timerDuringDialog = Timer().Enabled(); };
    Save();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].Title, "Uložit hru");
    EXPECT_EQ(dialogs.fileDialogs[0].Filter, "Soubor Padanka2000 (*.pds)");
    EXPECT_EQ(dialogs.fileDialogs[0].DefaultSuffix, "pds");
    EXPECT_EQ(std::filesystem::path(dialogs.fileDialogs[0].Folder.toStdString()),
              AsFolder(folder->Path()));
    EXPECT_FALSE(timerDuringDialog);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(std::filesystem::file_size(saved.toStdString()), 236u);
}

TEST_F(GameFilesTest, OpeningRestoresTheSavedGameAndKeepsTheNextPiece) {
    PlaySomething();
    Save();
    const Snapshot atSave = Take();
    // Moves the game away from what was saved and pauses it, so that opening has something to
    // restore and asks no question.
    Tick();
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_F3);

    Open(saved);
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << "a paused game is thrown away without a question";
    EXPECT_EQ(Take(), atSave);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Timer().Interval(), 500u);
    // The caption of the pause stays although the opened game is running.
    EXPECT_EQ(View().Pauza().Caption(), "F3-Pokračovat");
    PressKey(Qt::Key_Right);
    EXPECT_EQ(State().Piece.Column, atSave.column + 1) << "the piece moves on from where it was";
}

TEST_F(GameFilesTest, OpeningDuringAGameAsksFirstAndCancelKeepsItRunning) {
    PlaySomething();
    Save();
    Tick();
    const Snapshot running = Take();

    Open(saved); // the warning is answered with Cancel
    EXPECT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(Timer().Enabled());
    dialogs.warningAnswers = {true};
    // The refused warning kept the first attempt from reaching the file dialog, so its answer is
    // still queued. Without this line the second attempt would open the file.
    dialogs.fileAnswers.clear();
    Choose(QStringLiteral("Otevřít hru")); // OK, then the file dialog is cancelled
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Take(), running);
}

TEST_F(GameFilesTest, OpeningAfterStartUpOrGameOverRunsWithSavingStillOff) {
    PlaySomething();
    Save();
    // A new program in the same folder starts with no game but still finds the saved file.
    program.reset();
    StartProgram();
    // Puts the game-over text in place by hand, to show that opening a game clears it.
    View().Panel1().SetCaption(QStringLiteral("Konec hry"));
    Open(saved);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(View().Panel1().Caption(), "");
    EXPECT_FALSE(View().Ulozit().Enabled());
    random.Push({LineDraw, 0, SquareDraw, 0});
    // The piece was saved at row 3 and the floor is row 20, so twenty ticks are enough for it to
    // land. The landing adds to the saved 1234 and calls for a next piece.
    for (int i = 0; i < 20; ++i) {
        Tick();
    }
    EXPECT_GT(State().Scores.Score, 1234) << "a next piece is chosen when it is needed";
}

TEST_F(GameFilesTest, AFileThatHoldsNoGameIsRefusedAndTheGameStaysAsItWas) {
    PlaySomething();
    Save();
    const Bytes bytes = ReadBytes(saved.toStdString());
    ASSERT_EQ(bytes.size(), 236u);
    auto write = [&](const std::string& name, const Bytes& content) {
        const auto path = folder->Path() / name;
        WriteBytes(path, content);
        return PathText(path);
    };
    // Two kinds of damage: a kind value out of range in a file of the right size, and a file one
    // byte short, 235 instead of 236.
    Bytes badKind = bytes;
    badKind[8] = 9;
    const QString files[] = {write("short.pds", Bytes(bytes.begin(), bytes.end() - 1)),
                             write("kind.pds", badKind),
                             QString::fromStdString((folder->Path() / "missing.pds").string())};
    // Opening over a running game would stop at the warning; a paused one goes straight to the
    // file.
    PressKey(Qt::Key_F3);
    const Snapshot paused = Take();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        dialogs.errors.clear();
        Open(file);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.front().contains(QFileInfo(file).fileName()));
        EXPECT_EQ(Take(), paused);
        EXPECT_FALSE(Timer().Enabled()) << "the paused game stays paused";
    }
}

TEST_F(GameFilesTest, AGoodGameEarnsAPlaceAndTheTypedNameIsEntered) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The last landing adds 5, so 395 becomes 400, which takes rank 4. That is index 3 in the
    // table, and the 300 that stood there moves down to index 4.
    State().Scores.AddPoints(395);
    EndGameAtTheNextTick();
    EXPECT_EQ(State().Scores.Score, 400);
    EXPECT_EQ(State().EarnedRank, 4);
    TForm6& entry = program->Form6();
    ASSERT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.findChild<QLabel*>(QStringLiteral("Label2"))->text(), "4");
    // Sent straight to the form, because Esc closes a Qt dialog by default.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&entry, &escape);
    EXPECT_TRUE(entry.isVisible()) << "Esc must not throw the earned place away";
    entry.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Věra"));
    entry.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_FALSE(entry.isVisible());
    const TopTable table = ReadTopTable(folder->Path() / "Top10.sco");
    EXPECT_EQ(TopEntryName(table[3]), "Věra");
    EXPECT_EQ(table[3].Score, 400);
    EXPECT_EQ(table[4].Score, 300);
}

TEST_F(GameFilesTest, AMissingHighScoreFileStillEndsTheGameAndLetsTheNextOneStart) {
    std::filesystem::remove(folder->Path() / "Top10.sco");
    NewGame({SquareDraw, 0, SquareDraw, 0});
    EndGameAtTheNextTick();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("Top10.sco"));
    EXPECT_EQ(View().Panel1().Caption(), "Konec hry");
    EXPECT_TRUE(Occupied(State().Board).empty());
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_FALSE(program->Form6().isVisible());
    // The timer has stopped, so another tick must not run the end of the game again.
    Tick();
    EXPECT_EQ(dialogs.errors.size(), 1) << "reported once";
    NewGame({SquareDraw, 0});
    EXPECT_TRUE(Timer().Enabled());
}

// The check at game over asks what the write will need: the table, a new file
// in the folder that really holds it, and a rename there.
TEST_F(GameFilesTest,
       ATableThatCannotBeWrittenIsReportedAtGameOverAndNoNameIsAskedAsUnprivilegedUser) {
    // Root passes the permission checks, so neither case below would stop it from writing.
    PADANKA_SKIP_WHEN_ROOT();
    // The cases capture both paths by reference; the loop gives them new values for each case
    // before it calls spoil.
    std::filesystem::path table;
    std::filesystem::path locked;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"read-only table",
         [&] { std::filesystem::permissions(table, std::filesystem::perms::owner_read); }},
        {"link to a table in a folder the player cannot write",
         [&] {
             // The order matters: the table must be moved in before the folder loses its write
             // permission. The execute permission stays, so the table can still be reached through
             // the link, and the link itself lies in the outer folder, which is still writable.
             std::filesystem::create_directory(locked);
             std::filesystem::rename(table, locked / "Top10.sco");
             std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
             std::filesystem::create_symlink(locked / "Top10.sco", table);
         }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        // The old program goes before the folder it works in is replaced.
        program.reset();
        folder = std::make_unique<ProgramFolder>();
        StartProgram();
        table = folder->Path() / "Top10.sco";
        locked = folder->Path() / "zamceno";
        dialogs.errors.clear();
        spoil();
        NewGame({SquareDraw, 0, SquareDraw, 0});
        State().Scores.AddPoints(395);
        EndGameAtTheNextTick();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.front().contains("Top10.sco"));
        EXPECT_FALSE(program->Form6().isVisible()) << "no name is asked that could not be kept";
        EXPECT_EQ(View().Panel1().Caption(), "Konec hry");
        NewGame({SquareDraw, 0});
        EXPECT_TRUE(Timer().Enabled());
        EXPECT_EQ(dialogs.errors.size(), 1) << "reported once";
        std::error_code notLocked;
        // Gives the permissions back so that the folder can be emptied and removed. The first case
        // never creates it, and the error code keeps that from throwing.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all, notLocked);
    }
}

TEST_F(GameFilesTest, Top10ShowsTheTable) {
    Choose(QStringLiteral("Top10"));
    TForm5& table = program->Form5();
    ASSERT_TRUE(table.isVisible());
    EXPECT_EQ(table.windowTitle(), "Ti nejlepší");
    EXPECT_EQ(table.findChild<QLabel*>(QStringLiteral("Label21"))->text(), "500");
    EXPECT_EQ(table.findChild<QLabel*>(QStringLiteral("Label30"))->text(), "20");
}

} // namespace
} // namespace padanka::test
