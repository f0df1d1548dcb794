#include "engine/turn_table.h"

namespace padanka {
namespace {

// The line turns about its second cell, so it needs a row above and two below
// when it stands up, and a column left and two right when it lies down.
constexpr TurnRule LineToVertical{.RowAtMost = TopRow,
                                  .BottomRowAtLeast = FloorRow - 1,
                                  .AnchorShift = {1, -1},
                                  .NewCells = {{1, -1}, {1, 1}, {1, 2}}};
constexpr TurnRule LineToHorizontal{.ColumnAtMost = LeftColumn,
                                    .RightColumnAtLeast = RightWallColumn - 1,
                                    .AnchorShift = {-1, 1},
                                    .NewCells = {{-1, 1}, {1, 1}, {2, 1}}};

// Z, S, L and J turn inside their own rectangle: the anchor stays.
constexpr TurnRule ZToVertical{.BottomRowAtLeast = FloorRow, .NewCells = {{0, 1}, {0, 2}}};
constexpr TurnRule ZToHorizontal{.RightColumnAtLeast = RightWallColumn,
                                 .NewCells = {{0, 0}, {2, 1}}};
constexpr TurnRule SToVertical{.BottomRowAtLeast = FloorRow, .NewCells = {{0, 0}, {1, 2}}};
constexpr TurnRule SToHorizontal{.RightColumnAtLeast = RightWallColumn,
                                 .NewCells = {{1, 0}, {2, 0}}};

using KindRules = std::array<TurnRule, OrientationCount>;

constexpr KindRules LineRules{LineToVertical, LineToHorizontal, LineToVertical, LineToHorizontal};

// The T turns about its middle cell.
constexpr KindRules TRules{{
    {.RowAtMost = TopRow, .AnchorShift = {1, -1}, .NewCells = {{1, -1}}},
    {.RightColumnAtLeast = RightWallColumn, .AnchorShift = {0, 1}, .NewCells = {{2, 1}}},
    // Pointing up, the T is refused one row above the floor as well.
    {.BottomRowAtLeast = FloorRow - 1, .NewCells = {{1, 2}}},
    {.ColumnAtMost = LeftColumn, .AnchorShift = {-1, 0}, .NewCells = {{-1, 1}}},
}};

constexpr KindRules ZRules{ZToVertical, ZToHorizontal, ZToVertical, ZToHorizontal};
constexpr KindRules SRules{SToVertical, SToHorizontal, SToVertical, SToHorizontal};

constexpr KindRules LRules{{
    {.RightColumnAtLeast = RightWallColumn, .NewCells = {{2, 0}, {1, 1}, {2, 1}}},
    {.BottomRowAtLeast = FloorRow, .NewCells = {{0, 2}, {1, 2}}},
    {.RightColumnAtLeast = RightWallColumn, .NewCells = {{2, 0}, {0, 1}}},
    {.BottomRowAtLeast = FloorRow, .NewCells = {{0, 0}, {1, 0}, {1, 2}}},
}};

constexpr KindRules JRules{{
    {.RightColumnAtLeast = RightWallColumn, .NewCells = {{0, 0}, {2, 0}, {2, 1}}},
    {.BottomRowAtLeast = FloorRow, .NewCells = {{1, 0}, {0, 2}, {1, 2}}},
    {.RightColumnAtLeast = RightWallColumn, .NewCells = {{1, 1}, {2, 1}}},
    {.BottomRowAtLeast = FloorRow, .NewCells = {{0, 1}, {0, 2}}},
}};

// In PieceKind's order, Line to J.
constexpr std::array<KindRules, KindCount - 1> Rules{LineRules, TRules, ZRules,
                                                     SRules,    LRules, JRules};

} // namespace

const TurnRule* FindTurnRule(PieceKind kind, int fromOrientation) {
    if (!IsPieceKind(kind) || kind == PieceKind::Square || fromOrientation < 1 ||
        fromOrientation > OrientationCount) {
        return nullptr;
    }
    return &Rules[std::size_t(kind) - 1][fromOrientation - 1];
}

} // namespace padanka
