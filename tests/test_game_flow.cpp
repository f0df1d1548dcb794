/*
 * Plays whole games through keys, menu items and single ticks, and checks how starting, pausing,
 * dialogs, landing and game over act on the timer, the captions, the score and the sounds. Random
 * draws are scripted, so each piece is known in advance, and time moves only when a test calls
 * Tick. The dialogs and the sound player are fakes that record what they were asked and can be
 * told to refuse or fail. The later tests make a sound or a picture fail in the middle of an event
 * and check that the game carries on.
 */
#include "support/board_fixture.h"
#include "support/game_fixture.h"
#include "support/piece_kinds.h"

#include <QCoreApplication>
#include <QPushButton>

namespace padanka::test {
namespace {

class GameFlowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
    }
    QString Caption() { return View().Pauza().Caption(); }
    // Column first, then row. The pieces in these tests enter at (4, 1).
    std::pair<int, int> Anchor() { return {State().Piece.Column, State().Piece.Row}; }
};

TEST_F(GameFlowTest, NoGameIgnoresEveryKeyAndNewGameStartsOne) {
    // F3 must not start or pause anything before the first game, and must leave its caption alone.
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_Left, Qt::Key_Down}) {
        PressKey(key);
    }
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pauza");
    EXPECT_FALSE(View().Ulozit().Enabled());

    NewGame({SquareDraw, 0, LineDraw, 0});
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << "no game ran, so nothing to warn about";
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Timer().Interval(), 500u);
    EXPECT_EQ(State().Scores.Level, 1);
    EXPECT_TRUE(View().Ulozit().Enabled());
    EXPECT_EQ(Played(), (std::vector<std::string>{"start.wav"}));
    EXPECT_EQ(Occupied(State().Board), (CellSet{{4, 1}, {5, 1}, {4, 2}, {5, 2}}));
}

TEST_F(GameFlowTest, PauseStopsTheTimerAndTheKeysUntilF3Again) {
    NewGame({SquareDraw, 0, LineDraw, 0});
    // Down shortens the fall interval from 500 ms to 50 ms until the key is released.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Timer().Interval(), 50u);
    PressKey(Qt::Key_F3);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pokračovat");

    PressKey(Qt::Key_Left);
    ReleaseKey(Qt::Key_Down);
    EXPECT_EQ(Anchor(), std::make_pair(4, 1));
    EXPECT_EQ(Timer().Interval(), 50u) << "a release during the pause keeps the soft drop";

    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pauza");
    PressKey(Qt::Key_Left);
    EXPECT_EQ(Anchor(), std::make_pair(3, 1));
    // The earlier release was ignored during the pause, so it takes this one, with the game
    // running, to bring back 500 ms.
    ReleaseKey(Qt::Key_Down);
    EXPECT_EQ(Timer().Interval(), 500u);
}

TEST_F(GameFlowTest, ThePauseIsTheGamesOwnStateNotTheLabelsText) {
    // Fakes the caption of a pause while no game exists; a program that read its label would now
    // start the timer.
    View().Pauza().SetCaption(QStringLiteral("F3-Pokračovat"));
    PressKey(Qt::Key_F3);
    EXPECT_FALSE(Timer().Enabled()) << "no game runs, whatever the label says";

    NewGame({SquareDraw, 0, LineDraw, 0});
    PressKey(Qt::Key_F3);
    EXPECT_TRUE(State().Paused);
    EXPECT_EQ(Caption(), "F3-Pokračovat");
    View().Pauza().SetCaption(QStringLiteral("F3-Pauza"));
    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Timer().Enabled()) << "the paused game continues, whatever the label says";
    EXPECT_FALSE(State().Paused);
    EXPECT_EQ(Caption(), "F3-Pauza");
}

TEST_F(GameFlowTest, AutoRepeatedReleasesDoNotEndTheSoftDrop) {
    NewGame({SquareDraw, 0, LineDraw, 0});
    PressKey(Qt::Key_Down);
    // Counted after the first press, because the change from 500 to 50 ms restarts the countdown
    // by itself.
    const std::size_t starts = clock.starts.size();
    for (int i = 0; i < 3; ++i) {
        // A key held down can arrive as pairs of release and press marked as repeats; taken as
        // real releases, they would switch between 500 and 50 ms each time.
        ReleaseKey(Qt::Key_Down, true);
        PressKey(Qt::Key_Down, true);
    }
    EXPECT_EQ(Timer().Interval(), 50u);
    EXPECT_EQ(clock.starts.size(), starts) << "repeats must not restart the countdown";
    ReleaseKey(Qt::Key_Down);
    EXPECT_EQ(Timer().Interval(), 500u);
}

TEST_F(GameFlowTest, NewGameFromThePauseKeepsTheContinueCaption) {
    NewGame({SquareDraw, 0, LineDraw, 0});
    PressKey(Qt::Key_F3);
    // One pair of draws is enough here: the next piece of the old game enters, and the pair
    // becomes the new next piece.
    NewGame({SquareDraw, 0});
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pokračovat");
    // The caption offers to continue, but the game is running, so F3 pauses it. It takes a second
    // F3 to bring caption and state together again.
    PressKey(Qt::Key_F3);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pokračovat");
    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pauza");
}

TEST_F(GameFlowTest, WarningGuardsARunningGameAndHoldsTheTimer) {
    NewGame({LineDraw, 0, LineDraw, 0});
    Tick();
    const CellSet board = Occupied(State().Board);
    bool timerDuringBox = true;
    dialogs.whileShowing = [&] { timerDuringBox = Timer().Enabled(); };

    dialogs.warningAnswers = {false};
    // No draws are queued, since the refused warning must keep a new game from starting.
    NewGame({});
    EXPECT_EQ(dialogs.warnings,
              QStringList{QStringLiteral("Varování: Hra není uložena pokračovat?")});
    EXPECT_FALSE(timerDuringBox);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Occupied(State().Board), board);
    // Still a single start.wav, so no second game has begun.
    EXPECT_EQ(Played(), (std::vector<std::string>{"start.wav"}));

    dialogs.warningAnswers = {true};
    NewGame({SquareDraw, 0});
    // The old game's next piece was a flat line, hence columns 4 to 7 of row 1, although a square
    // has just been drawn.
    EXPECT_EQ(Occupied(State().Board), (CellSet{{4, 1}, {5, 1}, {6, 1}, {7, 1}}))
        << "the next piece of the old game starts the new one";
    EXPECT_TRUE(Timer().Enabled());
}

TEST_F(GameFlowTest, TheMenuHoldsARunningGameOnlyWhileItIsOpen) {
    bool timerDuringMenu = true;
    dialogs.whileShowing = [&] { timerDuringMenu = Timer().Enabled(); };
    // An empty name opens the menu and chooses nothing, so any change comes from the menu being
    // open.
    Choose(QString());
    EXPECT_FALSE(Timer().Enabled()) << "a stopped game stays stopped";

    NewGame({SquareDraw, 0, LineDraw, 0});
    Choose(QString());
    EXPECT_FALSE(timerDuringMenu);
    EXPECT_TRUE(Timer().Enabled());
    PressKey(Qt::Key_F3);
    Choose(QString());
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pokračovat");
}

TEST_F(GameFlowTest, ADialogHoldsTheGameAndF3ActsOnlyOnAPause) {
    NewGame({SquareDraw, 0, LineDraw, 0});
    // The skin window stays open after this call returns, so the keys below arrive while it holds
    // the game. F3 finds no pause to end and must not break the hold.
    Choose(QStringLiteral("Vybrat skin"));
    PressKey(Qt::Key_F3);
    PressKey(Qt::Key_Left);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pauza");
    EXPECT_EQ(Anchor(), std::make_pair(4, 1));
    // Closing the window ends the hold, and the timer runs again.
    program->Form3().Zrusit().click();
    EXPECT_TRUE(Timer().Enabled());

    // Here the pause comes before the window, so F3 ends the pause, and closing the window
    // afterwards must not stop the game.
    PressKey(Qt::Key_F3);
    Choose(QStringLiteral("Vybrat skin"));
    PressKey(Qt::Key_F3);
    EXPECT_TRUE(Timer().Enabled()) << "a paused game continues even while a dialog is open";
    EXPECT_EQ(Caption(), "F3-Pauza");
    program->Form3().Zrusit().click();
    EXPECT_TRUE(Timer().Enabled());
}

TEST_F(GameFlowTest, LandingWithoutRowsPlaysDownAndScoresFive) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The square covers rows 1 and 2. Two ticks bring its lower edge to row 4, and this block in
    // row 5 makes the third tick a landing.
    State().Board.Show(4, 5);
    Tick();
    Tick();
    // A landing draws a new next piece, so the draw must be queued before that tick.
    random.Push({LineDraw, 0});
    Tick();
    EXPECT_EQ(State().Scores.Score, 5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"start.wav", "down.wav"}));
    EXPECT_EQ(Anchor(), std::make_pair(4, 1));
    EXPECT_TRUE(Timer().Enabled());
}

TEST_F(GameFlowTest, LandingThatFillsThreeRowsScoresEachRowAndThePiece) {
    // Orientation draw 1 stands the line upright in column 4, the one column left open in the
    // three rows below.
    NewGame({LineDraw, 1, SquareDraw, 0});
    for (int row : {18, 19, 20}) {
        for (int column = 1; column <= 10; ++column) {
            if (column != 4) {
                State().Board.Show(column, row);
            }
        }
    }
    // The upright line starts with its bottom in row 4, so 16 ticks bring it to row 20; the tick
    // after these is the landing.
    for (int i = 0; i < 16; ++i) {
        Tick();
    }
    EXPECT_EQ(State().Piece.BottomRow, 20);
    random.Push({LineDraw, 0});
    Tick();
    // Three rows at 100 each and 5 for the piece.
    EXPECT_EQ(State().Scores.Score, 305);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"start.wav", "line.wav", "line.wav", "line.wav"}));
    // The line stood in rows 17 to 20. Rows 18 to 20 are cleared, so its one remaining cell falls
    // from row 17 to row 20; the other four cells are the new square.
    EXPECT_EQ(Occupied(State().Board), (CellSet{{4, 20}, {4, 1}, {5, 1}, {4, 2}, {5, 2}}));
}

TEST_F(GameFlowTest, BlockedEntryEndsTheGameInTheSameTick) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The preview is switched on so that the check for an empty one after the game has something
    // to prove.
    Choose(QStringLiteral("Preview"));
    ASSERT_FALSE(Occupied(State().Preview).empty()) << "the next piece is shown";
    EndGameAtTheNextTick();

    // The last piece still earns its 5 points before the entry of the next one is found blocked.
    EXPECT_EQ(State().Scores.Score, 5);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(View().Panel1().Caption(), "Konec hry");
    EXPECT_FALSE(View().Ulozit().Enabled());
    EXPECT_TRUE(View().Otevrit().Enabled());
    EXPECT_TRUE(Occupied(State().Board).empty());
    EXPECT_TRUE(Occupied(State().Preview).empty());
    EXPECT_EQ(Played(), (std::vector<std::string>{"start.wav", "down.wav", "konec.wav"}));

    // A finished game is not a paused one, so F3 must change neither the timer nor the caption.
    PressKey(Qt::Key_F3);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(Caption(), "F3-Pauza");

    NewGame({SquareDraw, 0});
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(View().Panel1().Caption(), "");
    EXPECT_EQ(State().Scores.Score, 0);
    EXPECT_TRUE(View().Ulozit().Enabled());
}

TEST_F(GameFlowTest, AGameStartedFromThePauseEndsLikeAnyOther) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    PressKey(Qt::Key_F3);
    NewGame({SquareDraw, 0});
    ASSERT_EQ(Caption(), "F3-Pokračovat");
    EndGameAtTheNextTick();
    ASSERT_EQ(View().Panel1().Caption(), "Konec hry");
    // The end of the game puts back the caption that starting from the pause had left behind.
    EXPECT_EQ(Caption(), "F3-Pauza");
    PressKey(Qt::Key_F3);
    EXPECT_FALSE(Timer().Enabled()) << "a finished game cannot be continued";
}

TEST_F(GameFlowTest, QuitAsksOnlyWhileAGameRuns) {
    // The form must be shown first, or the visibility checks below would say nothing about
    // closing.
    Form().show();
    NewGame({SquareDraw, 0, LineDraw, 0});
    dialogs.warningAnswers = {false};
    Choose(QStringLiteral("Konec"));
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(end.closed, 0);

    PressKey(Qt::Key_F3);
    Choose(QStringLiteral("Konec"));
    // Still the one warning from the first attempt: quitting from a pause asks nothing.
    EXPECT_EQ(dialogs.warnings.size(), 1);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(end.closed, 1) << "closing the main window ends the program";
}

TEST_F(GameFlowTest, SoundOffIsSilentAndSoundFailuresAreReportedOncePerFile) {
    player.failing = {"rotace.wav"};
    NewGame({LineDraw, 0, LineDraw, 0});
    Tick();
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up);
    // Both turns fail to play the same file, but only the first failure is reported.
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("rotace.wav"));
    EXPECT_EQ(State().Piece.Orientation, 3) << "the piece turns without its sound";
    EXPECT_TRUE(Timer().Enabled());

    Choose(QStringLiteral("Zvuk"));
    EXPECT_FALSE(View().Zvuk1().Checked());
    // Drops the sounds recorded so far, so that anything found at the end was played after the
    // sound was switched off.
    player.calls.clear();
    PressKey(Qt::Key_Up);
    dialogs.warningAnswers = {true};
    NewGame({SquareDraw, 0, LineDraw, 0});
    EXPECT_EQ(dialogs.warnings.size(), 1);
    // The old next piece has entered and the first new draw has taken its place, which shows that
    // the silence is not due to a new game that never started.
    EXPECT_EQ(State().NextPiece.Kind, PieceKind::Square) << "the new game has started";
    EXPECT_TRUE(player.calls.empty()) << "not even start.wav";
}

TEST_F(GameFlowTest, ASoundFailingOfAnyKindIsReportedOnceAndTheEventGoesOn) {
    // Another way for the fake player to fail; it must lead to the same single report and let the
    // turn finish.
    player.exhausting = {"rotace.wav"};
    NewGame({LineDraw, 0, LineDraw, 0});
    Tick();
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("rotace.wav"))
        << dialogs.errors.front().toStdString();
    EXPECT_EQ(State().Piece.Orientation, 3) << "the piece turns without its sound";
    EXPECT_TRUE(Timer().Enabled());
}

TEST_F(GameFlowTest, ASoundDeviceThatFailsLaterIsReportedOncePerFileAndTheGameGoesOn) {
    player.deviceFailing = {"rotace.wav"};
    NewGame({LineDraw, 0, LineDraw, 0});
    Tick();
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(State().Piece.Orientation, 3) << "the piece turns without waiting for its sound";
    // The device's failure arrives through the event loop, after both turns are done, so the
    // events must be handled before the errors are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("rotace.wav"))
        << dialogs.errors.front().toStdString();
    EXPECT_TRUE(dialogs.errors.front().contains("zvukové zařízení chybí"));
    EXPECT_TRUE(Timer().Enabled());
}

TEST_F(GameFlowTest, AFailureInATickNeverFreezesTheGame) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The landing scores 5, so drawing the new score needs this picture. The failure thus strikes
    // in the middle of the landing, before the game has moved on.
    std::filesystem::remove(folder->DefaultSkin() / "5.bmp");
    State().Board.Show(4, 5);
    Tick();
    Tick();
    random.Push({LineDraw, 0});
    Tick();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("5.bmp"));
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(State().Piece.Kind, PieceKind::Square) << "the next piece has entered";
    EXPECT_EQ(State().Scores.Score, 5);
}

TEST_F(GameFlowTest, ADigitThatFailsWhileRowsClearNeverScoresARowTwice) {
    NewGame({SquareDraw, 0, SquareDraw, 0});
    // The first cleared row brings the score to 100, so its digit 1 fails while the second row is
    // still to be cleared.
    std::filesystem::remove(folder->DefaultSkin() / "1.bmp");
    for (int row : {19, 20}) {
        for (int column = 1; column <= 10; ++column) {
            // Leaves a gap two columns wide, which the falling square fills in both rows at once.
            if (column != 4 && column != 5) {
                State().Board.Show(column, row);
            }
        }
    }
    // Two pairs, because each of the two landings below draws a next piece.
    random.Push({LineDraw, 0, LineDraw, 0});
    // The game-over check ends the loop if the score never changes, so a broken landing fails the
    // test instead of hanging it.
    while (State().Scores.Score == 0 && !State().Piece.GameOver) {
        Tick();
    }
    ASSERT_EQ(dialogs.errors.size(), 1) << "one report for the landing";
    EXPECT_TRUE(dialogs.errors.front().contains("1.bmp"));
    // Two rows at 100 each and 5 for the piece; a row counted again after the failed picture would
    // give more.
    EXPECT_EQ(State().Scores.Score, 205);
    EXPECT_EQ(Occupied(State().Board), (CellSet{{4, 1}, {5, 1}, {4, 2}, {5, 2}}))
        << "both rows are gone; only the new piece stands at the top";
    EXPECT_TRUE(Timer().Enabled());

    while (State().Scores.Score == 205 && !State().Piece.GameOver) {
        Tick();
    }
    EXPECT_EQ(State().Scores.Score, 210) << "the next landing scores only its piece";
}

} // namespace
} // namespace padanka::test
