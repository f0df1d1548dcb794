#pragma once

#include "engine/piece_kind.h"

#include <array>

namespace padanka {

struct CellOffset {
    int Column;
    int Row;
};

// The cells a piece covers, as offsets from its anchor (the top-left corner of
// the smallest rectangle that holds it), and that rectangle's far edges.
struct Shape {
    std::array<CellOffset, 4> Cells;
    int Bottom; // lowest row offset
    int Right;  // rightmost column offset
};

inline constexpr int OrientationCount = 4;

// The shape of a kind in an orientation 1 to 4; each orientation is the next
// one turned a quarter turn anticlockwise. The square has one shape whatever
// its orientation. Answers nullptr for anything outside the table.
const Shape* FindShape(PieceKind kind, int orientation);

} // namespace padanka
