#pragma once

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

inline constexpr int KindCount = 7;
inline constexpr int OrientationCount = 4;
inline constexpr int SquareKind = 7;

// The shape of a kind (1 line, 2 T, 3 Z, 4 S, 5 L, 6 J, 7 square) in an
// orientation 1 to 4; each orientation is the next one turned a quarter turn
// anticlockwise. The square has one shape whatever its orientation. Answers
// nullptr for anything outside the table.
const Shape* FindShape(int kind, int orientation);

} // namespace padanka
