/*
 * Checks how a piece steps and turns on the 10 by 20 board, against settled blocks, walls and
 * floor. Each test builds a board with a drawn piece, asks for one or more moves and then compares
 * the piece's anchor and orientation and the occupied cells. The piece is part of the same grid as
 * the settled blocks, so a refused move must leave the whole set of cells as it was. The answer of
 * a move speaks of landing: a refused step down gives false, while refused sideways steps and
 * turns give true. The last test goes through the turns of six kinds at each place on an empty
 * board.
 */
#include "engine/piece.h"
#include "engine/shapes.h"
#include "support/board_fixture.h"
#include "support/fakes.h"
#include "support/piece_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace padanka::test {
namespace {

struct Play {
    Grids grids;
    RecordingCues cues;
    TPiece piece;

    // The settled blocks go in first and the piece is drawn over them. Drawing also sets the
    // piece's BottomRow, which a later test reads before any move.
    Play(PieceKind kind, int orientation, int column, int row, const CellSet& blocks = {}) {
        Fill(grids.board, blocks);
        piece = TPiece{.Row = row, .Column = column, .Orientation = orientation, .Kind = kind};
        piece.Draw(grids.board);
    }
    // The first three arguments are the column step, the row step and the turn.
    bool Down() { return piece.Move(0, 1, 0, grids.board, cues); }
    bool Left() { return piece.Move(-1, 0, 0, grids.board, cues); }
    bool Right() { return piece.Move(1, 0, 0, grids.board, cues); }
    // A turn of -1 counts the orientation down, from 4 to 3 to 2 to 1, and from 1 round to 4.
    bool Turn() { return piece.Move(0, 0, -1, grids.board, cues); }
    std::pair<int, int> Anchor() const { return {piece.Column, piece.Row}; }
};

TEST(Moves, StepDownIsRefusedAtTheFloorAndByABlockBelowALowestCell) {
    struct Case {
        const char* what;
        PieceKind kind;
        int orientation, column, row;
        CellSet blocks;
        bool moves;
    };
    // The T at (4,5) fills (4,5), (5,5), (6,5) and (5,6). One step down needs (4,6), (6,6) and
    // (5,7) free, so blocks at (6,6) and (5,7) stop it, while (4,7) is not touched.
    const Case cases[] = {
        {"line on the floor", PieceKind::Line, 1, 3, 20, {}, false},
        {"vertical line on the floor", PieceKind::Line, 2, 3, 17, {}, false},
        {"T above (6,6)", PieceKind::T, 1, 4, 5, {{6, 6}}, false},
        {"T above (5,7)", PieceKind::T, 1, 4, 5, {{5, 7}}, false},
        {"T beside (4,7)", PieceKind::T, 1, 4, 5, {{4, 7}}, true},
        {"square free", PieceKind::Square, 1, 1, 1, {}, true},
        {"J over a block", PieceKind::J, 1, 2, 2, {{2, 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(c.kind, c.orientation, c.column, c.row, c.blocks);
        // The set is taken after the piece is drawn, so it holds the piece and the blocks
        // together.
        const CellSet before = Occupied(play.grids.board);
        EXPECT_EQ(play.Down(), c.moves);
        if (c.moves) {
            EXPECT_EQ(play.Anchor(), std::make_pair(c.column, c.row + 1));
        } else {
            EXPECT_EQ(Occupied(play.grids.board), before);
            EXPECT_EQ(play.Anchor(), std::make_pair(c.column, c.row));
        }
    }
}

// The answer stays true at a wall or a block, so the unchanged anchor is the only sign of a
// refusal here. Treating such a step as a landing would settle a piece in mid-air.
TEST(Moves, RefusedSidewaysStepsStillAnswerTrue) {
    Play atLeftWall(PieceKind::L, 4, 1, 5);
    EXPECT_TRUE(atLeftWall.Left());
    EXPECT_EQ(atLeftWall.Anchor(), std::make_pair(1, 5));

    Play atRightWall(PieceKind::Line, 1, 7, 5);
    EXPECT_TRUE(atRightWall.Right());
    EXPECT_EQ(atRightWall.Anchor(), std::make_pair(7, 5));

    // The L pointing left tests (c + 1, r) and (c - 1, r + 1) for the step left.
    Play blocked(PieceKind::L, 4, 5, 5, {{4, 6}});
    EXPECT_TRUE(blocked.Left());
    EXPECT_EQ(blocked.Anchor(), std::make_pair(5, 5));
    // From (5,5) the step left tests (6,5) and (4,6). The block at (4,5) is not among them,
    // because the corner at the anchor is empty in this shape; the piece moves and its anchor
    // comes to lie on the block.
    Play free(PieceKind::L, 4, 5, 5, {{4, 5}});
    EXPECT_TRUE(free.Left());
    EXPECT_EQ(free.Anchor(), std::make_pair(4, 5));
    EXPECT_TRUE(free.grids.board.IsOccupied(4, 5)) << "a settled block stays";

    // The T covers columns 3 to 5 in row 5. The first step takes it to columns 4 to 6; the second
    // would need (7,5), which is taken.
    Play right(PieceKind::T, 1, 3, 5, {{7, 5}});
    EXPECT_TRUE(right.Right());
    EXPECT_EQ(right.Anchor(), std::make_pair(4, 5));
    EXPECT_TRUE(right.Right());
    EXPECT_EQ(right.Anchor(), std::make_pair(4, 5)) << "(7,5) blocks the top row";
}

// The line at (3,10) turns about (4,10), so it stands in column 4 from row 9 to 12. The second
// turn restores the cells but not the number: orientations 1 and 3 look the same.
TEST(Moves, LineTurnsAboutItsSecondCellAndBack) {
    Play play(PieceKind::Line, 1, 3, 10);
    EXPECT_TRUE(play.Turn());
    EXPECT_EQ(play.Anchor(), std::make_pair(4, 9));
    EXPECT_EQ(play.piece.Orientation, 4);
    EXPECT_EQ(Occupied(play.grids.board), (CellSet{{4, 9}, {4, 10}, {4, 11}, {4, 12}}));
    EXPECT_TRUE(play.Turn());
    EXPECT_EQ(play.Anchor(), std::make_pair(3, 10));
    EXPECT_EQ(play.piece.Orientation, 3);
    EXPECT_EQ(Occupied(play.grids.board), (CellSet{{3, 10}, {4, 10}, {5, 10}, {6, 10}}));
}

TEST(Moves, TTurnsAboutItsMiddleAndFourTurnsComeBack) {
    Play play(PieceKind::T, 1, 4, 5);
    const CellSet start = Occupied(play.grids.board);
    // The anchor travels (4,5), (5,4), (4,4), (4,4), (4,5) while the cell (5,5) stays filled, so
    // the anchor alone does not tell where the T stands.
    const int expectedOrientations[] = {4, 3, 2, 1};
    for (int orientation : expectedOrientations) {
        play.Turn();
        EXPECT_EQ(play.piece.Orientation, orientation);
        EXPECT_TRUE(play.grids.board.IsOccupied(5, 5)) << "the middle cell never moves";
        EXPECT_EQ(Occupied(play.grids.board).size(), 4u);
    }
    EXPECT_EQ(Occupied(play.grids.board), start);
    EXPECT_EQ(play.Anchor(), std::make_pair(4, 5));
}

TEST(Moves, TurnsAreRefusedAtTheirEdgesAndByBlocks) {
    struct Case {
        const char* what;
        PieceKind kind;
        int orientation, column, row;
        CellSet blocks;
        bool turns;
    };
    // A line lying in row r stands from r - 1 to r + 2 after the turn: row 18 gives 17 to 20 and
    // fits, row 19 would reach 21, and row 1 would reach 0. A standing line in column c lies from
    // c - 1 to c + 2, so column 8 is the last that can turn and column 1 is too far left.
    const Case cases[] = {
        {"horizontal line in row 1", PieceKind::Line, 1, 3, 1, {}, false},
        {"horizontal line in row 19", PieceKind::Line, 1, 3, 19, {}, false},
        {"horizontal line in row 20", PieceKind::Line, 3, 3, 20, {}, false},
        {"horizontal line in row 18", PieceKind::Line, 1, 3, 18, {}, true},
        {"vertical line in column 1", PieceKind::Line, 2, 1, 5, {}, false},
        {"vertical line in column 9", PieceKind::Line, 4, 9, 5, {}, false},
        {"vertical line in column 10", PieceKind::Line, 2, 10, 5, {}, false},
        {"vertical line in column 8", PieceKind::Line, 2, 8, 5, {}, true},
        {"line blocked at its new top", PieceKind::Line, 1, 3, 10, {{4, 9}}, false},
        {"T point up one row above the floor", PieceKind::T, 3, 4, 18, {}, false},
        {"T point up two rows above the floor", PieceKind::T, 3, 4, 17, {}, true},
        {"T point down in row 1", PieceKind::T, 1, 4, 1, {}, false},
        {"T at the right wall", PieceKind::T, 2, 9, 5, {}, false},
        {"T at the left wall", PieceKind::T, 4, 1, 5, {}, false},
        {"Z on the floor", PieceKind::Z, 1, 4, 19, {}, false},
        {"S at the right wall", PieceKind::S, 2, 9, 5, {}, false},
        {"L at the right wall", PieceKind::L, 1, 9, 5, {}, false},
        {"L blocked", PieceKind::L, 4, 4, 5, {{5, 7}}, false},
        {"J on the floor", PieceKind::J, 4, 4, 19, {}, false},
        {"J free", PieceKind::J, 4, 4, 18, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play(c.kind, c.orientation, c.column, c.row, c.blocks);
        const CellSet before = Occupied(play.grids.board);
        EXPECT_TRUE(play.Turn()) << "a turn never counts as a landing";
        // The answer is true either way, so a changed orientation is what tells a turn from a
        // refusal.
        EXPECT_EQ(play.piece.Orientation != c.orientation, c.turns);
        if (!c.turns) {
            EXPECT_EQ(Occupied(play.grids.board), before);
        }
    }
}

// BottomRow must follow the turn even when the anchor row stays: the piece covers rows 17 and 18
// before it and rows 17 to 19 after it.
TEST(Moves, TPointingUpTurnsFromRow18AndReachesRow19) {
    Play play(PieceKind::T, 3, 4, 17);
    ASSERT_EQ(play.piece.BottomRow, 18);
    play.Turn();
    EXPECT_EQ(play.piece.Orientation, 2);
    EXPECT_EQ(play.piece.BottomRow, 19);
}

// The sound is prepared before it is known whether the piece can turn, so the square and the
// blocked line leave that one call too. Each Play records its own cues, which keeps the three
// lists apart.
TEST(Moves, TurnSoundIsPreparedFirstAndPlayedOnlyWhenThePieceTurns) {
    Play square(PieceKind::Square, 1, 4, 4);
    square.Turn();
    EXPECT_EQ(square.cues.calls, (std::vector<std::string>{"prepare rotace.wav"}));
    EXPECT_EQ(square.piece.Orientation, 1);

    Play refused(PieceKind::Line, 1, 3, 1);
    refused.Turn();
    EXPECT_EQ(refused.cues.calls, (std::vector<std::string>{"prepare rotace.wav"}));

    Play turned(PieceKind::Z, 1, 4, 4);
    turned.Turn();
    EXPECT_EQ(turned.cues.calls, (std::vector<std::string>{"prepare rotace.wav", "play prepared"}));
}

// Only a damaged saved game could describe such pieces; none of them may reach
// past the 200 cells, and none may move off the board.
TEST(Moves, APieceOffTheBoardNeverMovesFurtherOff) {
    // This line would cover rows -10 to -7. Drawing must skip such cells, as the empty board at
    // the end of the test shows, and the step down is refused though no block lies below.
    Play above(PieceKind::Line, 2, 5, -10);
    EXPECT_FALSE(above.Down());
    Play below(PieceKind::Square, 1, 5, 25);
    EXPECT_FALSE(below.Down());
    Play left(PieceKind::Square, 1, -3, 5);
    left.Left();
    EXPECT_EQ(left.Anchor(), std::make_pair(-3, 5));
    Play right(PieceKind::Line, 1, 12, 5);
    right.Right();
    right.Turn();
    EXPECT_EQ(right.Anchor(), std::make_pair(12, 5));
    // No kind has this number; drawing and moving must cope with it, and the step down answers
    // false.
    Play badKind(PieceKind(9), 1, 4, 4);
    EXPECT_FALSE(badKind.Down());
    EXPECT_TRUE(Occupied(above.grids.board).empty());
}

// Where the anchor goes when each kind turns out of each orientation: the line
// and the T turn about a cell of their own, the others inside their rectangle.
struct AnchorShift {
    int column, row;
};
struct KindTurns {
    PieceKind kind;
    std::array<AnchorShift, 4> shifts; // out of orientation 1 to 4
};
// The four shifts of each kind add up to (0, 0), so four turns bring the anchor back. The square
// has no entry because it keeps its orientation.
constexpr KindTurns TurnAnchorShifts[] = {
    {PieceKind::Line, {{{1, -1}, {-1, 1}, {1, -1}, {-1, 1}}}},
    {PieceKind::T, {{{1, -1}, {0, 1}, {0, 0}, {-1, 0}}}},
    {PieceKind::Z, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {PieceKind::S, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {PieceKind::L, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {PieceKind::J, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
};

// Offsets count from the anchor. Cells beyond the board are kept in the set, so that OnTheBoard
// can find them. The kind and orientation must have a shape, since the result of FindShape is used
// at once.
CellSet CellsOf(PieceKind kind, int orientation, int column, int row) {
    CellSet cells;
    for (const CellOffset& cell : FindShape(kind, orientation)->Cells) {
        cells.insert({column + cell.Column, row + cell.Row});
    }
    return cells;
}

bool OnTheBoard(const CellSet& cells) {
    return std::ranges::all_of(cells, [](const auto& cell) {
        return cell.first >= 1 && cell.first <= 10 && cell.second >= 1 && cell.second <= 20;
    });
}

// On an empty board, a turn is refused at an edge exactly when the turned piece
// would leave the board (and for the T pointing up, one row above the floor as
// well); otherwise the piece stands on the turned shape's cells at its new anchor.
TEST(Moves, EveryTurnAtEveryPlaceIsRefusedExactlyWhereThePieceWouldLeaveTheBoard) {
    int turnsMade = 0;
    int turnsRefused = 0;
    for (const auto& [kind, shifts] : TurnAnchorShifts) {
        for (int orientation = 1; orientation <= 4; ++orientation) {
            const Shape& shape = *FindShape(kind, orientation);
            // This is the same countdown as in Turn: 1 goes to 4, the others go one lower.
            const int turned = orientation == 1 ? 4 : orientation - 1;
            const AnchorShift shift = shifts[orientation - 1];
            // Right and Bottom are the offsets of the last column and row, so the loops visit just
            // the places where the unturned piece fits. A lying line has Right 3 and starts in
            // columns 1 to 7.
            for (int column = 1; column + shape.Right <= 10; ++column) {
                for (int row = 1; row + shape.Bottom <= 20; ++row) {
                    SCOPED_TRACE(::testing::Message() << kind << " from " << orientation << " at ("
                                                      << column << ", " << row << ")");
                    Play play(kind, orientation, column, row);
                    const CellSet before = Occupied(play.grids.board);
                    const int newColumn = column + shift.column;
                    const int newRow = row + shift.row;
                    const CellSet after = CellsOf(kind, turned, newColumn, newRow);
                    // In row 18 this T ends in row 19, and turned it would cover rows 18 to 20,
                    // which is still on the board. The game refuses it all the same, so the rule
                    // needs this extra term.
                    const bool tPointingUpAboveTheFloor =
                        kind == PieceKind::T && orientation == 3 && row + shape.Bottom >= 19;
                    const bool refused = !OnTheBoard(after) || tPointingUpAboveTheFloor;

                    EXPECT_TRUE(play.Turn());
                    if (refused) {
                        ++turnsRefused;
                        // A refusal must change nothing at all: cells, anchor and orientation are
                        // checked one by one.
                        EXPECT_EQ(Occupied(play.grids.board), before);
                        EXPECT_EQ(play.Anchor(), std::make_pair(column, row));
                        EXPECT_EQ(play.piece.Orientation, orientation);
                    } else {
                        ++turnsMade;
                        EXPECT_EQ(Occupied(play.grids.board), after);
                        EXPECT_EQ(play.Anchor(), std::make_pair(newColumn, newRow));
                        EXPECT_EQ(play.piece.Orientation, turned);
                    }
                }
            }
        }
    }
    // Both outcomes must have occurred, or the loops would pass without having tested one of the
    // rules.
    EXPECT_GT(turnsMade, 0);
    EXPECT_GT(turnsRefused, 0);
}

} // namespace
} // namespace padanka::test
