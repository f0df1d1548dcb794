#pragma once

#include "platform/widgets/cell.h"

#include <array>

namespace padanka {

// A grid of cells stored column by column: the cell of (column, row), both
// counted from 1, is entry (column - 1) * Rows + (row - 1). Rows grow downwards.
// Coordinates outside the grid touch nothing: they read as occupied, so that no
// move ever goes there, and showing or hiding them does nothing.
template <int Columns, int Rows> class CellGrid {
public:
    static constexpr int ColumnCount = Columns;
    static constexpr int RowCount = Rows;
    static constexpr int CellCount = Columns * Rows;

    static constexpr bool Contains(int column, int row) {
        return column >= 1 && column <= Columns && row >= 1 && row <= Rows;
    }
    static constexpr int IndexOf(int column, int row) { return (column - 1) * Rows + (row - 1); }

    void Attach(int index, Cell& cell) { cells_.at(index) = &cell; }
    Cell& At(int index) const { return *cells_.at(index); }

    bool IsOccupied(int column, int row) const {
        return !Contains(column, row) || cells_[IndexOf(column, row)]->IsShown();
    }
    void Show(int column, int row) {
        if (Contains(column, row)) {
            cells_[IndexOf(column, row)]->Show();
        }
    }
    void Hide(int column, int row) {
        if (Contains(column, row)) {
            cells_[IndexOf(column, row)]->Hide();
        }
    }
    // Hides every cell, column by column and top to bottom within a column.
    void EmptyAll() {
        for (Cell* cell : cells_) {
            cell->Hide();
        }
    }

private:
    std::array<Cell*, CellCount> cells_{};
};

// The well: 10 columns by 20 rows.
using BoardCells = CellGrid<10, 20>;
// The next-piece grid of the preview window: 4 by 4.
using PreviewCells = CellGrid<4, 4>;

} // namespace padanka
