#include "engine/rows.h"

#include "engine/first_failure.h"
#include "engine/scoring.h"
#include "engine/sound_cues.h"
#include "platform/timer/fall_timer.h"

namespace padanka {
namespace {

constexpr int PointsPerRow = 100;

bool IsFull(const BoardCells& board, int row) {
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        if (!board.IsOccupied(column, row)) {
            return false;
        }
    }
    return true;
}

void RemoveRow(BoardCells& board, int removed) {
    for (int row = removed; row >= 2; --row) {
        for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
            if (board.IsOccupied(column, row - 1)) {
                board.Show(column, row);
            } else {
                board.Hide(column, row);
            }
        }
    }
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        board.Hide(column, 1);
    }
}

} // namespace

// A digit that cannot be shown must not leave a scored row on the board, where
// the next landing would score it again: every row is removed, and the first
// failure is passed on once the board is settled.
bool ClearRows(BoardCells& board, Scoring& scoring, FallTimer& timer, SoundCues& sounds) {
    // On again however the clearing ends, so a failure while showing the
    // points cannot leave the game standing still.
    const TimerHold hold(timer, true);
    FirstFailure failure;
    bool removed = false;
    int row = BoardCells::RowCount;
    while (row != 1) {
        if (IsFull(board, row)) {
            removed = true;
            sounds.Play(SoundCue::Row);
            failure.Attempt([&] { scoring.AddPoints(PointsPerRow); });
            RemoveRow(board, row);
        } else {
            --row;
        }
    }
    failure.Rethrow();
    return removed;
}

} // namespace padanka
