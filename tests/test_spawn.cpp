/*
 * Feeds Spawn with scripted random numbers and compares the pieces, the board and the preview grid
 * cell by cell. Spawn turns the next piece into the falling one, draws a new next piece and tests
 * whether the entry cells are free; a next piece without a kind makes it draw both.
 */
#include "engine/piece.h"
#include "support/board_fixture.h"
#include "support/fakes.h"
#include "support/piece_kinds.h"

#include <gtest/gtest.h>

namespace padanka::test {
namespace {

TEST(Spawn, FirstSpawnDrawsKindBeforeOrientationForBothPieces) {
    Grids grids;
    // Orientations are the drawn number plus one: 3 gives 4 for the falling piece, and 1 gives 2
    // for the next.
    ScriptedRandom random{2, 3, 5, 1};
    TPiece piece;
    TPreviewPiece next;
    piece.Spawn(next, grids.preview, true, random, grids.board);

    EXPECT_EQ(random.bounds, (std::vector<int>{7, 4, 7, 4}));
    EXPECT_EQ(piece.Kind, PieceKind::Z);
    EXPECT_EQ(piece.Orientation, 4);
    EXPECT_EQ(std::make_pair(piece.Column, piece.Row), std::make_pair(4, 1));
    EXPECT_FALSE(piece.GameOver);
    EXPECT_EQ(Occupied(grids.board), (CellSet{{5, 1}, {4, 2}, {5, 2}, {4, 3}}));
    EXPECT_EQ(next.Kind, PieceKind::J);
    EXPECT_EQ(next.Orientation, 2);
    EXPECT_EQ(Occupied(grids.preview), (CellSet{{1, 1}, {1, 2}, {2, 2}, {3, 2}}));

    // Later spawns draw two numbers; the last piece stays as settled blocks and
    // the preview follows the new next piece.
    random.Push({6, 3});
    piece.Spawn(next, grids.preview, true, random, grids.board);
    EXPECT_EQ(piece.Kind, PieceKind::J);
    EXPECT_EQ(piece.Orientation, 2);
    EXPECT_TRUE(piece.GameOver) << "(4,2) is taken by the piece before";
    EXPECT_EQ(Occupied(grids.preview), (CellSet{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

TEST(Spawn, EntryTestLooksOnlyAtTheNewPiecesCells) {
    struct Case {
        std::pair<int, int> block;
        bool blocked;
    };
    // The line enters flat on row 1 in columns 4 to 7. Blocks on its two end cells stop it, while
    // those just beside it at (8,1) and just below it at (4,2) do not.
    for (const Case& c :
         {Case{{7, 1}, true}, Case{{8, 1}, false}, Case{{4, 2}, false}, Case{{4, 1}, true}}) {
        SCOPED_TRACE(::testing::Message() << c.block.first << "," << c.block.second);
        Grids grids;
        grids.board.Show(c.block.first, c.block.second);
        ScriptedRandom random{3, 1};
        TPiece piece;
        TPreviewPiece next{.Orientation = 1, .Kind = PieceKind::Line};
        piece.Spawn(next, grids.preview, false, random, grids.board);
        EXPECT_EQ(piece.GameOver, c.blocked);
        // A block under the piece shares one of its four cells, so 4 are occupied; a block
        // elsewhere makes 5.
        EXPECT_EQ(Occupied(grids.board).size(), c.blocked ? 4u : 5u)
            << "the piece is drawn even over a block";
    }
}

TEST(Spawn, PreviewOffLeavesTheGridAloneAndNoKindYetDrawsNothing) {
    Grids grids;
    // A marker that would vanish if the grid were cleared and gain neighbours if a piece were
    // drawn.
    grids.preview.Show(4, 4);
    ScriptedRandom random{0, 0, 1, 1};
    TPiece piece;
    TPreviewPiece next;
    next.Draw(grids.preview);
    EXPECT_EQ(Occupied(grids.preview), (CellSet{{4, 4}}));
    piece.Spawn(next, grids.preview, false, random, grids.board);
    // The next piece is drawn by lot even with the preview off: the first two numbers go to the
    // falling piece, the last two to this one.
    EXPECT_EQ(next.Kind, PieceKind::T);
    EXPECT_EQ(Occupied(grids.preview), (CellSet{{4, 4}}));
}

} // namespace
} // namespace padanka::test
