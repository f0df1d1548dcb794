#pragma once

#include "engine/shapes.h"

namespace padanka {

// How one kind turns from one orientation to the next lower one: the edges at
// which the turn is refused, where the anchor goes, and the cells that the turned
// piece newly covers, which must be empty (offsets from the anchor before the turn).
struct TurnRule {
    int refuseRowAtMost;     // refused when Row <= this
    int refuseColumnAtMost;  // refused when Column <= this
    int refuseBottomAtLeast; // refused when BottomRow >= this
    int refuseRightAtLeast;  // refused when RightColumn >= this
    CellOffset anchorShift;
    int newCellCount;
    std::array<CellOffset, 3> newCells;
};

// The rule for turning kind 1 to 6 out of an orientation 1 to 4, or nullptr
// (the square never turns).
const TurnRule* FindTurnRule(int kind, int fromOrientation);

} // namespace padanka
