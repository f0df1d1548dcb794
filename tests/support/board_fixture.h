/*
 * Gives tests a board and a preview grid to work on and turns their cells into sets of (column,
 * row) pairs, so a whole grid can be filled from a set or compared with one in a single step.
 */
#pragma once

#include "engine/board.h"

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace padanka::test {

using CellSet = std::set<std::pair<int, int>>;

// A board and a preview grid of plain flag cells.
struct Grids {
    Grids() {
        for (int i = 0; i < BoardCells::CellCount; ++i) {
            board.Attach(i, boardCells[i]);
        }
        for (int i = 0; i < PreviewCells::CellCount; ++i) {
            preview.Attach(i, previewCells[i]);
        }
    }
    // The cells are declared before the grids they are attached to, so they are built first and
    // destroyed last.
    std::array<FlagCell, BoardCells::CellCount> boardCells;
    std::array<FlagCell, PreviewCells::CellCount> previewCells;
    BoardCells board;
    PreviewCells preview;
};

template <typename Grid> CellSet Occupied(const Grid& grid) {
    CellSet cells;
    for (int column = 1; column <= Grid::ColumnCount; ++column) {
        for (int row = 1; row <= Grid::RowCount; ++row) {
            if (grid.IsOccupied(column, row)) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}

// Only adds: cells outside the set keep their state.
template <typename Grid> void Fill(Grid& grid, const CellSet& cells) {
    for (auto [column, row] : cells) {
        grid.Show(column, row);
    }
}

inline void FillRow(BoardCells& board, int row) {
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        board.Show(column, row);
    }
}

} // namespace padanka::test
