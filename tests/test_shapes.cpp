/*
 * Checks the table of piece shapes against pictures written by hand, then the drawing and erasing
 * that use it, and last the turn table against the shapes. Pictures, shapes and board contents all
 * become sets of {column, row} cells, so they compare with == whatever order the cells come in.
 * The turn test takes its shapes from the shape table, so a wrong shape can make it fail as well.
 */
#include "engine/piece.h"
#include "engine/shapes.h"
#include "engine/turn_table.h"
#include "support/board_fixture.h"
#include "support/piece_kinds.h"

#include <gtest/gtest.h>
#include <sstream>

namespace padanka::test {
namespace {

// The picture's top left corner stands for the piece's anchor even where that cell is empty, as in
// ".#/##/.#".
struct ShapeCase {
    PieceKind kind;
    int orientation;
    const char* picture; // rows top to bottom, '/' between rows
};

// Each kind and orientation as it looks on the screen.
constexpr ShapeCase ShapeCases[] = {
    {PieceKind::Line, 1, "####"},    {PieceKind::Line, 2, "#/#/#/#"},
    {PieceKind::Line, 3, "####"},    {PieceKind::Line, 4, "#/#/#/#"},
    {PieceKind::T, 1, "###/.#."},    {PieceKind::T, 2, ".#/##/.#"},
    {PieceKind::T, 3, ".#./###"},    {PieceKind::T, 4, "#./##/#."},
    {PieceKind::Z, 1, "##./.##"},    {PieceKind::Z, 2, ".#/##/#."},
    {PieceKind::Z, 3, "##./.##"},    {PieceKind::Z, 4, ".#/##/#."},
    {PieceKind::S, 1, ".##/##."},    {PieceKind::S, 2, "#./##/.#"},
    {PieceKind::S, 3, ".##/##."},    {PieceKind::S, 4, "#./##/.#"},
    {PieceKind::L, 1, "#./#./##"},   {PieceKind::L, 2, "###/#.."},
    {PieceKind::L, 3, "##/.#/.#"},   {PieceKind::L, 4, "..#/###"},
    {PieceKind::J, 1, ".#/.#/##"},   {PieceKind::J, 2, "#../###"},
    {PieceKind::J, 3, "##/#./#."},   {PieceKind::J, 4, "###/..#"},
    {PieceKind::Square, 1, "##/##"}, {PieceKind::Square, 2, "##/##"},
    {PieceKind::Square, 3, "##/##"}, {PieceKind::Square, 4, "##/##"},
};

// Gives the cells a picture covers with its top left corner at column, row. ".#/##/.#" at column
// 5, row 3 gives {6,3}, {5,4}, {6,4} and {6,5}.
CellSet PictureCells(const char* picture, int column, int row) {
    CellSet cells;
    int x = 0;
    int y = 0;
    for (const char* p = picture; *p != '\0'; ++p) {
        if (*p == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (*p == '#') {
            cells.insert({column + x, row + y});
        }
        // A '.' adds no cell but still takes up a column, so the '#' in ".#" lands at x 1.
        ++x;
    }
    return cells;
}

// Works in the same coordinates as PictureCells, but from the table's offsets, which are counted
// from the anchor.
CellSet ShapeCells(const Shape& shape, int column, int row) {
    CellSet cells;
    for (const CellOffset& cell : shape.Cells) {
        cells.insert({column + cell.Column, row + cell.Row});
    }
    return cells;
}

TEST(PieceShapes, DrawShowsTheTableShapeAndSetsItsFarEdges) {
    for (const ShapeCase& shape : ShapeCases) {
        SCOPED_TRACE(::testing::Message() << shape.kind << " orientation " << shape.orientation);
        Grids grids;
        TPiece piece{.Row = 3, .Column = 5, .Orientation = shape.orientation, .Kind = shape.kind};
        piece.Draw(grids.board);
        const CellSet expected = PictureCells(shape.picture, 5, 3);
        EXPECT_EQ(Occupied(grids.board), expected);
        // Zero is a low enough start, as the cells begin at column 5 and row 3. The upright T of
        // orientation 2 ends at row 5 and column 6.
        int bottom = 0;
        int right = 0;
        for (auto [column, row] : expected) {
            bottom = std::max(bottom, row);
            right = std::max(right, column);
        }
        EXPECT_EQ(piece.BottomRow, bottom);
        EXPECT_EQ(piece.RightColumn, right);
        piece.Erase(grids.board);
        EXPECT_TRUE(Occupied(grids.board).empty());
    }
}

// This T covers {6,3}, {5,4}, {6,4} and {6,5}, so the block at {6,4} lies under it. Erase empties
// the cells of the shape and does not bring back what stood there before; the block at {9,9} is
// outside the shape and stays.
TEST(PieceShapes, EraseAlsoRemovesASettledBlockTheDrawingCovered) {
    Grids grids;
    grids.board.Show(6, 4);
    grids.board.Show(9, 9);
    TPiece piece{.Row = 3, .Column = 5, .Orientation = 2, .Kind = PieceKind::T};
    piece.Draw(grids.board);
    EXPECT_FALSE(grids.board.IsOccupied(5, 3)) << "the anchor is not part of this T";
    piece.Erase(grids.board);
    EXPECT_EQ(Occupied(grids.board), (CellSet{{9, 9}}));
}

// A square draws with any orientation tried here, while the T and the Z need one from 1 to 4. The
// edges start at 77 and 88, so a piece that draws nothing is seen to leave them alone; the square
// at 2, 2 sets both to 3.
TEST(PieceShapes, ValuesOutsideTheTableDrawNothing) {
    struct Case {
        PieceKind kind;
        int orientation;
        bool draws;
    };
    // Numbers no piece has come only from a damaged file.
    for (const Case& c :
         {Case{PieceKind::None, 1, false}, Case{PieceKind(8), 1, false},
          Case{PieceKind(-1), 2, false}, Case{PieceKind::T, 0, false}, Case{PieceKind::Z, 5, false},
          Case{PieceKind::Square, 0, true}, Case{PieceKind::Square, 9, true}}) {
        SCOPED_TRACE(::testing::Message() << c.kind << " orientation " << c.orientation);
        Grids grids;
        TPiece piece{.Row = 2,
                     .BottomRow = 77,
                     .Column = 2,
                     .RightColumn = 88,
                     .Orientation = c.orientation,
                     .Kind = c.kind};
        piece.Draw(grids.board);
        EXPECT_EQ(Occupied(grids.board).size(), c.draws ? 4u : 0u);
        EXPECT_EQ(piece.BottomRow, c.draws ? 3 : 77);
        EXPECT_EQ(piece.RightColumn, c.draws ? 3 : 88);
    }
}

TEST(PieceShapes, APieceReachingOffTheBoardTouchesOnlyBoardCells) {
    Grids grids;
    TPiece piece{.Row = -1, .Column = 9, .Orientation = 1, .Kind = PieceKind::Line};
    piece.Draw(grids.board);
    EXPECT_TRUE(Occupied(grids.board).empty());
    // The flat line now covers columns 9 to 12, of which 9 and 10 are on the board.
    piece.Row = 20;
    piece.Draw(grids.board);
    EXPECT_EQ(Occupied(grids.board), (CellSet{{9, 20}, {10, 20}}));
    piece.Erase(grids.board);
    EXPECT_TRUE(Occupied(grids.board).empty());
}

// The cells a turn must find empty are exactly those the turned piece covers and
// the piece before it does not.
TEST(TurnTable, NewCellsAreTheTurnedShapeLessTheOldOne) {
    for (PieceKind kind : TurningKinds) {
        for (int from = 1; from <= 4; ++from) {
            SCOPED_TRACE(::testing::Message() << kind << " from " << from);
            const TurnRule* rule = FindTurnRule(kind, from);
            ASSERT_NE(rule, nullptr);
            // A turn goes one orientation back: 4 to 3, 3 to 2, 2 to 1, and 1 round to 4.
            const int to = from == 1 ? 4 : from - 1;
            const CellSet before = ShapeCells(*FindShape(kind, from), 0, 0);
            // The shift moves the turned shape into the old anchor's coordinates; without it the
            // two sets could not be subtracted.
            const CellSet after =
                ShapeCells(*FindShape(kind, to), rule->AnchorShift.Column, rule->AnchorShift.Row);
            CellSet fresh;
            for (const auto& cell : after) {
                if (!before.contains(cell)) {
                    fresh.insert(cell);
                }
            }
            CellSet listed;
            for (const CellOffset& cell : rule->NewCells) {
                listed.insert({cell.Column, cell.Row});
            }
            EXPECT_EQ(listed, fresh);
        }
    }
    EXPECT_EQ(FindTurnRule(PieceKind::Square, 1), nullptr);
}

} // namespace
} // namespace padanka::test
