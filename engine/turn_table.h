#pragma once

#include "engine/board.h"
#include "engine/shapes.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace padanka {

// The board's edges, as the piece's rectangle meets them.
inline constexpr int TopRow = 1;
inline constexpr int LeftColumn = 1;
inline constexpr int FloorRow = BoardCells::RowCount;
inline constexpr int RightWallColumn = BoardCells::ColumnCount;

// Up to three cells, as offsets from the anchor.
class CellList {
public:
    constexpr CellList(std::initializer_list<CellOffset> cells) {
        for (const CellOffset& cell : cells) {
            cells_[count_++] = cell;
        }
    }
    constexpr const CellOffset* begin() const { return cells_.data(); }
    constexpr const CellOffset* end() const { return cells_.data() + count_; }

private:
    std::array<CellOffset, 3> cells_{};
    int count_ = 0;
};

// How one kind turns from one orientation to the next lower one. The turn is
// refused when the piece's rectangle reaches an edge it names (Row at most
// RowAtMost, and so on), and otherwise when any of NewCells, the cells the
// turned piece newly covers (offsets from the anchor before the turn), is
// taken. AnchorShift moves the anchor.
struct TurnRule {
    std::optional<int> RowAtMost{};
    std::optional<int> ColumnAtMost{};
    std::optional<int> BottomRowAtLeast{};
    std::optional<int> RightColumnAtLeast{};
    CellOffset AnchorShift{0, 0};
    CellList NewCells;
};

// The rule for turning a kind Line to J out of an orientation 1 to 4, or
// nullptr (the square never turns).
const TurnRule* FindTurnRule(PieceKind kind, int fromOrientation);

} // namespace padanka
