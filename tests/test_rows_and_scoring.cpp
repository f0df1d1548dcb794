/*
 * Tests how points turn into digits, level and fall interval, and how clearing full rows feeds
 * that chain. ScoreDisplay ties a Scoring to a text display and a FallTimer on a manual clock, so
 * a test can read the effects of AddPoints or ClearRows from them. For each full row ClearRows
 * plays a cue, adds 100 points and then moves the rows above down, and several tests pin that
 * order.
 */
#include "engine/rows.h"
#include "engine/scoring.h"
#include "platform/system/error.h"
#include "support/board_fixture.h"
#include "support/fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace padanka::test {
namespace {

// Score and level shown as text, with the fall timer they drive.
struct ScoreDisplay {
    ManualClock clock;
    FallTimer timer{clock};
    TextScoreDisplay shown;
    std::unique_ptr<Scoring> scoring = std::make_unique<Scoring>(shown, timer);
};

TEST(Scoring, DigitsLevelAndIntervalFollowTheScore) {
    ScoreDisplay display;
    Scoring& scoring = *display.scoring;
    scoring.ShowLevel();
    scoring.ShowScore();
    EXPECT_EQ(display.shown.score, "000000");
    EXPECT_EQ(display.shown.level, "00");
    EXPECT_EQ(display.timer.Interval(), 550u);

    struct Step {
        std::int32_t points;
        const char* score;
        const char* level;
        unsigned interval;
    };
    // Level is the score divided by 10000 plus one, and the interval is 550 less 50 for each
    // level, down to 50 at the least: 9995 gives level 1 and 500, 10000 gives 2 and 450, 90000
    // gives 10 and 50. The digits stop at 999999 and 99 while the score itself goes on to 1000000.
    const Step steps[] = {
        {305, "000305", "01", 500},   {9690, "009995", "01", 500}, {5, "010000", "02", 450},
        {79999, "089999", "09", 100}, {1, "090000", "10", 50},     {10000, "100000", "11", 50},
        {890000, "990000", "99", 50}, {10000, "999999", "99", 50}, {2147483647, "999999", "99", 50},
    };
    for (const Step& step : steps) {
        scoring.AddPoints(step.points);
        SCOPED_TRACE(scoring.Score);
        EXPECT_EQ(display.shown.score, step.score);
        EXPECT_EQ(display.shown.level, step.level);
        EXPECT_EQ(display.timer.Interval(), step.interval);
    }
    EXPECT_EQ(scoring.Score, 2147483647) << "the score saturates instead of wrapping";
}

// Cells are pairs of column and row; points is 100 for each row removed, and 0 also means that
// ClearRows returns false.
struct RowsCase {
    const char* what;
    std::vector<int> fullRows;
    CellSet extra;
    int points;
    CellSet after;
};

TEST(ClearRows, RemovesFullRowsFromTheBottomUp) {
    // A cell drops by the number of cleared rows below it: with 18 and 20 cleared, the one at row
    // 19 drops to 20 and the one at row 17 drops to 19.
    const RowsCase cases[] = {
        {"no full row", {}, {{3, 20}, {1, 1}}, 0, {{3, 20}, {1, 1}}},
        {"rows 19 and 20", {19, 20}, {{2, 18}}, 200, {{2, 20}}},
        {"rows 18 and 20 but not 19", {18, 20}, {{5, 19}, {6, 17}}, 200, {{5, 20}, {6, 19}}},
        {"four rows", {17, 18, 19, 20}, {{1, 16}}, 400, {{1, 20}}},
        {"full row 1 stays",
         {1},
         {},
         0,
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
        {"row 1 empties after a removal", {20}, {{4, 1}, {4, 2}}, 100, {{4, 2}, {4, 3}}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreDisplay display;
        Grids grids;
        RecordingCues cues;
        for (int row : c.fullRows) {
            FillRow(grids.board, row);
        }
        Fill(grids.board, c.extra);
        display.timer.SetEnabled(true);
        // Enabling the timer comes before this count, so any growth is due to ClearRows, which
        // restarts the countdown even when no row was full.
        const std::size_t startsBefore = display.clock.starts.size();

        const bool removed = ClearRows(grids.board, *display.scoring, display.timer, cues);

        EXPECT_EQ(removed, c.points > 0);
        EXPECT_EQ(Occupied(grids.board), c.after);
        EXPECT_EQ(display.scoring->Score, c.points);
        EXPECT_EQ(cues.calls.size(), std::size_t(c.points / 100));
        for (const std::string& call : cues.calls) {
            EXPECT_EQ(call, "play line.wav");
        }
        EXPECT_TRUE(display.timer.Enabled());
        EXPECT_GT(display.clock.starts.size(), startsBefore) << "a fresh countdown every time";
    }
}

// Records, each time the score is shown, how many of the bottom two rows are
// still full: the points of a row must come before its rows move.
class RowWatchingDisplay final : public padanka::ScoreDisplay {
public:
    explicit RowWatchingDisplay(const BoardCells& board) : board_(board) {}
    void ShowLevel(std::int32_t) override {}
    void ShowScore(std::int32_t) override {
        int full = 0;
        for (int row : {19, 20}) {
            bool rowFull = true;
            for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
                rowFull = rowFull && board_.IsOccupied(column, row);
            }
            full += rowFull ? 1 : 0;
        }
        fullRowsWhenShown.push_back(full);
    }
    std::vector<int> fullRowsWhenShown;

private:
    const BoardCells& board_;
};

TEST(ClearRows, PointsOfEachRowAreShownBeforeItsRowsMove) {
    Grids grids;
    FillRow(grids.board, 19);
    FillRow(grids.board, 20);
    ScoreDisplay display;
    RowWatchingDisplay watching(grids.board);
    Scoring scoring(watching, display.timer);
    RecordingCues cues;

    ClearRows(grids.board, scoring, display.timer, cues);

    // Both rows are full at the first points, and one is left at the second, after row 19 has
    // dropped to 20. Moving before showing would give 1 and 0.
    EXPECT_EQ(watching.fullRowsWhenShown, (std::vector<int>{2, 1}));
}

TEST(ClearRows, LevelAndIntervalChangeBetweenTwoRowsOfOneLanding) {
    ScoreDisplay display;
    display.scoring->Score = 9900;
    display.scoring->Level = 1;
    display.scoring->ShowLevel();
    Grids grids;
    RecordingCues cues;
    FillRow(grids.board, 19);
    FillRow(grids.board, 20);
    std::vector<std::pair<std::int32_t, unsigned>> levelAtEachRow;
    // The first cue still sees level 1 because it sounds before its row's points; those lift 9900
    // to 10000, so level 2 with 450 is in force at the second cue.
    cues.OnPlay = [&] {
        levelAtEachRow.push_back({display.scoring->Level, display.timer.Interval()});
    };
    ClearRows(grids.board, *display.scoring, display.timer, cues);
    EXPECT_EQ(levelAtEachRow, (std::vector<std::pair<std::int32_t, unsigned>>{{1, 500}, {2, 450}}));
    EXPECT_EQ(display.scoring->Level, 2);
    EXPECT_EQ(display.timer.Interval(), 450u);
}

TEST(ClearRows, ADigitThatCannotBeShownStillRemovesEveryRowOnce) {
    ScoreDisplay display;
    display.shown.failing = {1};
    Grids grids;
    RecordingCues cues;
    FillRow(grids.board, 19);
    FillRow(grids.board, 20);
    grids.board.Show(3, 18);
    display.timer.SetEnabled(true);

    // The display error comes out after the work is done: both rows are gone, the block from row
    // 18 lies on row 20, 200 points count and the timer runs.
    EXPECT_THROW(ClearRows(grids.board, *display.scoring, display.timer, cues), PlatformError);

    EXPECT_EQ(Occupied(grids.board), (CellSet{{3, 20}}));
    EXPECT_EQ(display.scoring->Score, 200);
    EXPECT_EQ(display.scoring->Level, 1);
    EXPECT_EQ(display.timer.Interval(), 500u) << "the interval follows the level all the same";
    EXPECT_TRUE(display.timer.Enabled());
}

} // namespace
} // namespace padanka::test
