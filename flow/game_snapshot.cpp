/*
 * Copies a game between the live state and a record, walking the cells in the same index order
 * both ways, so a cell keeps its place through saving and opening.
 */
#include "flow/game_snapshot.h"

#include "engine/first_failure.h"
#include "flow/game_state.h"

namespace padanka {

TSavedGame CaptureSavedGame(const GameState& state) {
    TSavedGame game;
    game.Score = state.Scores.Score;
    game.Level = state.Scores.Level;
    game.Piece = state.Piece;
    for (int i = 0; i < BoardCells::CellCount; ++i) {
        game.Cells[i] = state.Board.At(i).IsShown();
    }
    return game;
}

void ApplySavedGame(const TSavedGame& game, GameState& state) {
    state.Scores.Score = game.Score;
    // Not recomputed from the score: the record's level holds until the next AddPoints.
    state.Scores.Level = game.Level;
    state.Piece = game.Piece;
    for (int i = 0; i < BoardCells::CellCount; ++i) {
        Cell& cell = state.Board.At(i);
        if (game.Cells[i]) {
            cell.Show();
        } else {
            cell.Hide();
        }
    }
    // A score that cannot be shown must not skip ShowLevel, which also sets the fall interval.
    FirstFailure failure;
    failure.Attempt([&] { state.Scores.ShowScore(); });
    failure.Attempt([&] { state.Scores.ShowLevel(); });
    failure.Rethrow();
}

} // namespace padanka
