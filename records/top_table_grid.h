#pragma once

#include <QAccessible>
#include <QWidget>
#include <array>

class QLabel;

namespace padanka {

// The lines of the high-score table, a place, a name and a score each, as one
// transparent widget that assistive technology reads as a table of rows with
// column headers; the labels paint the lines as before.
class TopTableGrid final : public QWidget {
public:
    static constexpr int Columns = 3;
    static constexpr int Rows = 10;

    explicit TopTableGrid(QWidget* parent);
    ~TopTableGrid() override;

    // The label of a row's column; the table's lines made by the dialog.
    void SetCell(int row, int column, QLabel& label);
    QLabel* Cell(int row, int column) const {
        return cells_.at(std::size_t(row * Columns + column));
    }
    static QString ColumnName(int column);

    // Assistive technology's interfaces of a cell and a column header, made
    // when first asked for and dropped with the grid.
    QAccessibleInterface* AccessibleCell(int row, int column);
    QAccessibleInterface* AccessibleHeader(int column);

private:
    std::array<QLabel*, Rows * Columns> cells_{};
    std::array<QAccessible::Id, Rows * Columns> cellIds_{};
    std::array<QAccessible::Id, Columns> headerIds_{};
};

// The factory Qt asks for the interface of any object: answers one for a grid.
QAccessibleInterface* TopTableGridAccessibilityFactory(const QString& className, QObject* object);

} // namespace padanka
