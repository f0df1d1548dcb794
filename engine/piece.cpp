/*
 * Moves a falling piece by reading and changing the shown cells of the board, which double as the
 * record of what is occupied. A shape found by kind and orientation gives the cells as offsets
 * from the piece's corner. Spawn brings a piece in; Move then tests each step while the piece is
 * still drawn, and MoveTo redraws it. Draw renews the far edges that the next step is tested
 * against.
 */
#include "engine/piece.h"

#include "engine/shapes.h"
#include "engine/sound_cues.h"
#include "engine/turn_table.h"
#include "platform/system/random_source.h"

#include <algorithm>

namespace padanka {
namespace {

constexpr int EntryColumn = 4;
constexpr int EntryRow = 1;

bool ShapeCovers(const Shape& shape, int column, int row) {
    return std::ranges::any_of(shape.Cells, [&](const CellOffset& cell) {
        return cell.Column == column && cell.Row == row;
    });
}

template <typename Grid> void ShowShape(Grid& grid, const Shape& shape, int column, int row) {
    for (const CellOffset& cell : shape.Cells) {
        grid.Show(column + cell.Column, row + cell.Row);
    }
}

template <typename Grid> void HideShape(Grid& grid, const Shape& shape, int column, int row) {
    for (const CellOffset& cell : shape.Cells) {
        grid.Hide(column + cell.Column, row + cell.Row);
    }
}

} // namespace

void TPreviewPiece::Draw(PreviewCells& preview) const {
    if (const Shape* shape = FindShape(Kind, Orientation)) {
        ShowShape(preview, *shape, Column, Row);
    }
}

void TPreviewPiece::Erase(PreviewCells& preview) const {
    if (const Shape* shape = FindShape(Kind, Orientation)) {
        HideShape(preview, *shape, Column, Row);
    }
}

void TPiece::Draw(BoardCells& board) {
    if (const Shape* shape = FindShape(Kind, Orientation)) {
        ShowShape(board, *shape, Column, Row);
        // Bottom and Right are offsets from the corner: Row 19 with a Bottom of 1 gives BottomRow
        // 20, where StepDown refuses.
        BottomRow = Row + shape->Bottom;
        RightColumn = Column + shape->Right;
    }
}

void TPiece::Erase(BoardCells& board) const {
    if (const Shape* shape = FindShape(Kind, Orientation)) {
        HideShape(board, *shape, Column, Row);
    }
}

// The steps build on each other: with rowStep 1 and columnStep -1 from row 5, the sideways test is
// made in row 6. A refused step down skips the other two, so a landed piece stays as it is.
bool TPiece::Move(int columnStep, int rowStep, int turnStep, BoardCells& board, SoundCues& sounds) {
    bool result = true;
    if (rowStep == 1) {
        result = StepDown(board);
    }
    if (columnStep != 0 && result) {
        StepSideways(columnStep, board);
    }
    if (turnStep != 0 && result) {
        Turn(board, sounds);
    }
    return result;
}

// The piece is still shown, so its own cells read as occupied and are left out. For two cells one
// above the other, a step down tests just the place below the lower one.
bool TPiece::NewCellsFree(int columnStep, int rowStep, const BoardCells& board) const {
    const Shape* shape = FindShape(Kind, Orientation);
    if (shape == nullptr) {
        return false;
    }
    return std::ranges::none_of(shape->Cells, [&](const CellOffset& cell) {
        const int column = cell.Column + columnStep;
        const int row = cell.Row + rowStep;
        return !ShapeCovers(*shape, column, row) && board.IsOccupied(Column + column, Row + row);
    });
}

void TPiece::MoveTo(int column, int row, int orientation, BoardCells& board) {
    // Erase works out the cells from the fields, so it must run before they change. Nothing is
    // tested here; callers do that first.
    Erase(board);
    Column = column;
    Row = row;
    Orientation = orientation;
    Draw(board);
}

bool TPiece::StepDown(BoardCells& board) {
    if (BottomRow >= BoardCells::RowCount || !NewCellsFree(0, 1, board)) {
        return false;
    }
    MoveTo(Column, Row + 1, Orientation, board);
    return true;
}

void TPiece::StepSideways(int columnStep, BoardCells& board) {
    const bool atWall = columnStep < 0 ? Column <= 1 : RightColumn >= BoardCells::ColumnCount;
    if (!atWall && NewCellsFree(columnStep, 0, board)) {
        MoveTo(Column + columnStep, Row, Orientation, board);
    }
}

void TPiece::Turn(BoardCells& board, SoundCues& sounds) {
    sounds.Prepare(SoundCue::Turn);
    const TurnRule* rule = FindTurnRule(Kind, Orientation);
    // A limit that is not set is passed over; one that is set already refuses at its own value, so
    // a ColumnAtMost of 1 refuses in column 1.
    if (rule == nullptr || (rule->RowAtMost && Row <= *rule->RowAtMost) ||
        (rule->ColumnAtMost && Column <= *rule->ColumnAtMost) ||
        (rule->BottomRowAtLeast && BottomRow >= *rule->BottomRowAtLeast) ||
        (rule->RightColumnAtLeast && RightColumn >= *rule->RightColumnAtLeast)) {
        return;
    }
    // These cells count from the corner before AnchorShift is added. The piece's own cells are not
    // left out as in NewCellsFree, so a rule listing one would be blocked by the piece itself.
    for (const CellOffset& cell : rule->NewCells) {
        if (board.IsOccupied(Column + cell.Column, Row + cell.Row)) {
            return;
        }
    }
    sounds.PlayPrepared();
    const int turned = Orientation == 1 ? OrientationCount : Orientation - 1;
    MoveTo(Column + rule->AnchorShift.Column, Row + rule->AnchorShift.Row, turned, board);
}

void TPiece::Spawn(TPreviewPiece& next, PreviewCells& preview, bool previewOn, RandomSource& random,
                   BoardCells& board) {
    Row = EntryRow;
    Column = EntryColumn;
    GameOver = false;
    if (next.Kind == PieceKind::None) {
        next.Kind = PieceKind(random.Below(KindCount) + 1);
        next.Orientation = random.Below(OrientationCount) + 1;
    }
    Kind = next.Kind;
    Orientation = next.Orientation;
    // The old preview must be erased before next changes, or the wrong cells would be hidden.
    if (previewOn) {
        next.Erase(preview);
    }
    next.Kind = PieceKind(random.Below(KindCount) + 1);
    next.Orientation = random.Below(OrientationCount) + 1;
    if (previewOn) {
        next.Draw(preview);
    }
    // Tested before Draw: afterwards the piece's own cells would read as occupied and set
    // GameOver.
    if (const Shape* shape = FindShape(Kind, Orientation)) {
        GameOver = std::ranges::any_of(shape->Cells, [&](const CellOffset& cell) {
            return board.IsOccupied(Column + cell.Column, Row + cell.Row);
        });
    }
    Draw(board);
}

} // namespace padanka
