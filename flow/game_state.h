#pragma once

#include "engine/board.h"
#include "engine/piece.h"
#include "engine/scoring.h"

#include <cstdint>
#include <filesystem>

namespace padanka {

// Everything a game is: the program folder, score and level, the falling and
// the next piece, both grids and the window-handling flags. One object, owned
// by the main window, so every window (and every test) starts from a fresh game.
struct GameState {
    GameState(ScoreDisplay& display, FallTimer& timer) : Scores(display, timer) {}

    std::filesystem::path ProgramDir;
    Scoring Scores;
    TPiece Piece;
    TPreviewPiece NextPiece;
    BoardCells Board;
    PreviewCells Preview;
    bool PreviewOn = false;
    // Set by F3 in a running game, cleared by F3 again and by a game over. A new
    // game or an opened one leaves it as it is, so F3 continues that game.
    bool Paused = false;
    std::int32_t DragX = 0;
    std::int32_t DragY = 0;
    // The high-score place the last finished game earned, 0 for none.
    std::int32_t EarnedRank = 0;
};

} // namespace padanka
