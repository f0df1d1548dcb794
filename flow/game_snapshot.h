#pragma once

#include "engine/board.h"
#include "engine/piece.h"

#include <array>
#include <cstdint>

namespace padanka {

struct GameState;

// A game as the player saves it: score, level, where the falling piece stands,
// and the occupancy of every board cell in BoardCells order (the piece's own
// four cells among them). The next piece is not part of it.
struct TSavedGame {
    std::int32_t Score = 0;
    std::int32_t Level = 0;
    TPiece Piece;
    std::array<bool, BoardCells::CellCount> Cells{};

    bool operator==(const TSavedGame&) const = default;
};

TSavedGame CaptureSavedGame(const GameState& state);

// Puts score, level, the piece's fields and every board cell of the record
// into the state, then shows score and level (with the fall interval); when
// showing fails, everything is in place all the same and the first failure
// is thrown.
void ApplySavedGame(const TSavedGame& game, GameState& state);

} // namespace padanka
