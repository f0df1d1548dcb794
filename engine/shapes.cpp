/*
 * Holds every piece's cells in each orientation as constants, and FindShape picks one by kind and
 * orientation. Its pointers stay valid for the whole run.
 */
#include "engine/shapes.h"

namespace padanka {
namespace {

// Cells are column, row, but the two numbers after them are Bottom, then Right: the lying line is
// one row high and four columns wide, hence 0, 3.
constexpr Shape Line1{{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, 0, 3};
constexpr Shape Line2{{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, 3, 0};
constexpr Shape Z1{{{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}, 1, 2};
constexpr Shape Z2{{{{1, 0}, {0, 1}, {1, 1}, {0, 2}}}, 2, 1};
constexpr Shape S1{{{{1, 0}, {2, 0}, {0, 1}, {1, 1}}}, 1, 2};
constexpr Shape S2{{{{0, 0}, {0, 1}, {1, 1}, {1, 2}}}, 2, 1};
constexpr Shape Square{{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, 1, 1};

// Line to J in PieceKind's order; the square has its one shape above.
constexpr std::array<std::array<Shape, OrientationCount>, KindCount - 1> Shapes{{
    {Line1, Line2, Line1, Line2},
    {{
        {{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, 1, 2},
        {{{{1, 0}, {0, 1}, {1, 1}, {1, 2}}}, 2, 1},
        {{{{1, 0}, {0, 1}, {1, 1}, {2, 1}}}, 1, 2},
        {{{{0, 0}, {0, 1}, {1, 1}, {0, 2}}}, 2, 1},
    }},
    {Z1, Z2, Z1, Z2},
    {S1, S2, S1, S2},
    {{
        {{{{0, 0}, {0, 1}, {0, 2}, {1, 2}}}, 2, 1},
        {{{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, 1, 2},
        {{{{0, 0}, {1, 0}, {1, 1}, {1, 2}}}, 2, 1},
        {{{{2, 0}, {0, 1}, {1, 1}, {2, 1}}}, 1, 2},
    }},
    {{
        {{{{1, 0}, {1, 1}, {0, 2}, {1, 2}}}, 2, 1},
        {{{{0, 0}, {0, 1}, {1, 1}, {2, 1}}}, 1, 2},
        {{{{0, 0}, {1, 0}, {0, 1}, {0, 2}}}, 2, 1},
        {{{{0, 0}, {1, 0}, {2, 0}, {2, 1}}}, 1, 2},
    }},
}};

} // namespace

const Shape* FindShape(PieceKind kind, int orientation) {
    // Tested first: the square would index past the six rows of Shapes, and it takes any
    // orientation, even 0.
    if (kind == PieceKind::Square) {
        return &Square;
    }
    if (!IsPieceKind(kind) || orientation < 1 || orientation > OrientationCount) {
        return nullptr;
    }
    // Kinds and orientations count from 1: T, kind 2, in orientation 3 is Shapes[1][2].
    return &Shapes[std::size_t(kind) - 1][orientation - 1];
}

} // namespace padanka
