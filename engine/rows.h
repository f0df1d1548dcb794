#pragma once

#include "engine/board.h"

namespace padanka {

class FallTimer;
class Scoring;
class SoundCues;

// Removes every full row from the bottom up, 100 points and the row sound each;
// the rows above move down and the top row empties. Row 1 itself is never
// tested. The fall timer is off while this runs and on again afterwards, so the
// next piece gets a fresh countdown. Answers whether any row was removed.
bool ClearRows(BoardCells& board, Scoring& scoring, FallTimer& timer, SoundCues& sounds);

} // namespace padanka
