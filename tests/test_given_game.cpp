/*
 * Opens the same file by two routes, the menu command and OpenGivenGame at start-up, and expects
 * both to end alike. Each route restarts the program and then takes an Outcome, a snapshot of the
 * window's picture, the game's state and the reported errors; ExpectSame compares two of them
 * field by field. One test uses a game saved through the menu, the other files that cannot be
 * opened.
 */
#include "platform/system/path_text.h"
#include "support/board_fixture.h"
#include "support/byte_files.h"
#include "support/game_fixture.h"
#include "support/wait_for.h"

#include <QImage>

namespace padanka::test {
namespace {

// A saved game given to the program when it starts, as a file manager passes
// it, against the same file opened with "Otevřít hru" right after start-up.
class GivenGameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
    }
    // The game as the window shows it and as it goes on.
    struct Outcome {
        QImage picture;
        CellSet board;
        std::int32_t score, level;
        TPiece piece;
        bool running;
        unsigned interval;
        bool saving;
        QString gameOver;
        QStringList errors;
    };
    Outcome Take() {
        // The values fill Outcome by position, so this order must follow the order of its fields.
        return {Form().grab().toImage(),
                Occupied(State().Board),
                State().Scores.Score,
                State().Scores.Level,
                State().Piece,
                Timer().Enabled(),
                Timer().Interval(),
                View().Ulozit().Enabled(),
                View().Panel1().Caption(),
                dialogs.errors};
    }
    void Restart() {
        // The old program is destroyed before the next one starts, and the errors are cleared so
        // that an Outcome holds only the messages of its own run.
        program.reset();
        dialogs.errors.clear();
        StartProgram();
    }
    Outcome OpenedWithTheMenu(const std::filesystem::path& file) {
        Restart();
        dialogs.fileAnswers.push_back(PathText(file));
        Choose(QStringLiteral("Otevřít hru"));
        return Take();
    }
    // The given file opens once the event loop runs: the game starts, or the
    // refusal is reported.
    Outcome OpenedAtStart(const std::filesystem::path& file) {
        Restart();
        Form().OpenGivenGame(file);
        EXPECT_TRUE(WaitFor([&] { return Timer().Enabled() || !dialogs.errors.isEmpty(); }))
            << "the given game neither ran nor was refused";
        return Take();
    }
    static void ExpectSame(const Outcome& given, const Outcome& menu) {
        EXPECT_TRUE(given.picture == menu.picture) << "the window differs from the open command's";
        EXPECT_EQ(given.board, menu.board);
        EXPECT_EQ(given.score, menu.score);
        EXPECT_EQ(given.level, menu.level);
        EXPECT_EQ(given.piece.Kind, menu.piece.Kind);
        EXPECT_EQ(given.piece.Orientation, menu.piece.Orientation);
        EXPECT_EQ(given.piece.Column, menu.piece.Column);
        EXPECT_EQ(given.piece.Row, menu.piece.Row);
        EXPECT_EQ(given.running, menu.running);
        EXPECT_EQ(given.interval, menu.interval);
        EXPECT_EQ(given.saving, menu.saving);
        EXPECT_EQ(given.gameOver, menu.gameOver);
        EXPECT_EQ(given.errors, menu.errors);
    }

    std::filesystem::path File(const char* name) const { return folder->Path() / name; }
};

TEST_F(GivenGameTest, AGivenGameOpensAsTheOpenCommandOpensItAfterStartUp) {
    NewGame({TDraw, 0, SquareDraw, 0});
    Tick();
    Tick();
    // The extra cell and the points make the saved game differ from a fresh one, so a route that
    // merely started a new game would be noticed.
    State().Board.Show(2, 20);
    State().Scores.AddPoints(12340);
    dialogs.fileAnswers.push_back(PathText(File("hra.pds")));
    Choose(QStringLiteral("Uložit hru"));

    const Outcome menu = OpenedWithTheMenu(File("hra.pds"));
    const Outcome given = OpenedAtStart(File("hra.pds"));
    EXPECT_TRUE(given.running);
    EXPECT_EQ(given.score, 12340);
    EXPECT_EQ(given.level, 2);
    EXPECT_FALSE(given.saving) << "as after the open command at start-up";
    EXPECT_TRUE(given.errors.isEmpty()) << given.errors.join("; ").toStdString();
    ExpectSame(given, menu);
}

TEST_F(GivenGameTest, AGivenFileThatHoldsNoGameGetsTheOpenCommandsMessageAndTheGameGoesOn) {
    // Only the kind is out of range in the first file. The second is one byte shorter, the third
    // holds just six bytes that begin like a bitmap, and chybi.pds is never written, so opening it
    // meets a missing file.
    Bytes game(236, 0);
    game[4] = 1;  // level 1
    game[8] = 9;  // no such kind
    game[12] = 1; // orientation 1
    WriteBytes(File("druh.pds"), game);
    WriteBytes(File("kratka.pds"), Bytes(235, 0));
    WriteBytes(File("obrazek.pds"), Bytes{'B', 'M', 0x36, 0, 0, 0});
    for (const char* name : {"druh.pds", "kratka.pds", "obrazek.pds", "chybi.pds"}) {
        SCOPED_TRACE(name);
        const Outcome menu = OpenedWithTheMenu(File(name));
        const Outcome given = OpenedAtStart(File(name));
        // An ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(given.errors.size(), 1);
        EXPECT_TRUE(given.errors.front().contains(QString::fromUtf8(name)))
            << "the message names the file: " << given.errors.front().toStdString();
        EXPECT_FALSE(given.running);
        EXPECT_EQ(given.score, 0);
        EXPECT_TRUE(given.board.empty());
        ExpectSame(given, menu);
        // Played in the program that has just refused the file; the next round's restart discards
        // this game.
        NewGame({SquareDraw, 0, SquareDraw, 0});
        EXPECT_TRUE(Timer().Enabled()) << "the refused file leaves the game to be played";
    }
}

} // namespace
} // namespace padanka::test
