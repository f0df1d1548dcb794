#pragma once

#include "engine/board.h"
#include "engine/piece_kind.h"

#include <cstdint>

namespace padanka {

class RandomSource;
class SoundCues;

// The next piece, shown in the preview grid with its rectangle at the grid's
// top-left cell. PieceKind::None until one has been chosen.
struct TPreviewPiece {
    std::int32_t Column = 1;
    std::int32_t Row = 1;
    std::int32_t Orientation = 0;
    PieceKind Kind = PieceKind::None;

    void Draw(PreviewCells& preview) const;
    void Erase(PreviewCells& preview) const;
};

// The falling piece. (Column, Row) is the top-left corner of the smallest
// rectangle that holds it; BottomRow and RightColumn are that rectangle's far
// edges as the last Draw set them. PieceKind::None: no piece has entered yet.
struct TPiece {
    bool GameOver = false;
    std::int32_t Row = 0;
    std::int32_t BottomRow = 0;
    std::int32_t Column = 0;
    std::int32_t RightColumn = 0;
    std::int32_t Orientation = 0;
    PieceKind Kind = PieceKind::None;

    bool operator==(const TPiece&) const = default;

    // Shows the piece's four cells and renews BottomRow and RightColumn. Tests
    // nothing; cells off the board are left out.
    void Draw(BoardCells& board);
    // Hides the same four cells, whatever they held.
    void Erase(BoardCells& board) const;

    // One step: columnStep -1/0/+1, rowStep 0/+1, turnStep 0/-1 (a quarter turn
    // anticlockwise). False only when a step down was asked for and refused,
    // which is how the piece lands; a refused sideways step or turn is true.
    bool Move(int columnStep, int rowStep, int turnStep, BoardCells& board, SoundCues& sounds);

    // The next piece becomes this one at column 4, row 1, and a new next piece is
    // drawn at random. Sets GameOver when the entry cells are taken; the piece is
    // drawn all the same.
    void Spawn(TPreviewPiece& next, PreviewCells& preview, bool previewOn, RandomSource& random,
               BoardCells& board);

private:
    bool StepDown(BoardCells& board);
    void StepSideways(int columnStep, BoardCells& board);
    void Turn(BoardCells& board, SoundCues& sounds);
    bool NewCellsFree(int columnStep, int rowStep, const BoardCells& board) const;
    void MoveTo(int column, int row, int orientation, BoardCells& board);
};

} // namespace padanka
