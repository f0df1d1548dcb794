/*
 * Presents the grid of labels to assistive technology as a table with column headers. The factory
 * wraps the widget in an AccessibleGrid, which asks the widget for the interface of each cell or
 * header. The widget makes these on first request, registers them with Qt and keeps their ids, so
 * that later requests answer the same object, and its destructor deletes them. Texts and positions
 * are read from the labels at the moment of asking, so a changed label needs no update here.
 */
#include "records/top_table_grid.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace padanka {
namespace {

// Answers null for a null grid, which is what a part's QPointer holds once the widget is gone.
QAccessibleInterface* GridInterface(TopTableGrid* grid) {
    return QAccessible::queryAccessibleInterface(grid);
}

// What a table's cells and headers have in common: a place in the grid, read
// only, never selected.
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridPart(TopTableGrid& grid, int row, int column) : grid_(&grid), row_(row), column_(column) {}

    bool isValid() const override { return !grid_.isNull(); }
    // No QObject stands behind a part, so Qt cannot look it up or drop it by object; the grid
    // registers and deletes it by id instead.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return GridInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // A part has no visibility of its own: it counts as invisible while the grid is hidden, as
        // when the dialog is closed.
        state.invisible = grid_.isNull() || !grid_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QPointer<TopTableGrid> grid_;
    int row_;
    int column_;
};

class CellInterface final : public GridPart {
public:
    using GridPart::GridPart;

    QRect rect() const override {
        const QLabel* label = Label();
        // Assistive technology works in screen coordinates, so the label's corner is mapped; a
        // place without a label gives an empty rectangle.
        return label == nullptr ? QRect() : QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override {
        const QLabel* label = Label();
        // The label's words are the cell's name; other kinds of text, such as a description or
        // value, come back empty.
        return kind == QAccessible::Name && label != nullptr ? label->text() : QString();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {grid_->AccessibleHeader(column_)};
    }

private:
    QLabel* Label() const { return grid_.isNull() ? nullptr : grid_->Cell(row_, column_); }
};

// A header the table does not paint: it stands above its column's first line.
class HeaderInterface final : public GridPart {
public:
    // Row -1 marks a header as belonging to none of the table's lines, which count from 0.
    HeaderInterface(TopTableGrid& grid, int column) : GridPart(grid, -1, column) {}

    QRect rect() const override {
        if (grid_.isNull()) {
            return {};
        }
        QRect column;
        for (int row = 0; row < TopTableGrid::Rows; ++row) {
            // Uniting with the empty starting rectangle adds nothing, so the result spans just the
            // labels. Two at x 50, 40 and 70 wide, give left 50 and width 70. Every label must be
            // set by SetCell before this runs.
            column |= grid_->Cell(row, column_)->geometry();
        }
        return QRect(grid_->mapToGlobal(QPoint(column.left(), 0)), QSize(column.width(), 1));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? TopTableGrid::ColumnName(column_) : QString();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
};

// The headers first, then the cells row by row, as Qt's own tables list them.
class AccessibleGrid final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(TopTableGrid& grid) : QAccessibleWidget(&grid, QAccessible::Table) {}

    int childCount() const override {
        return TopTableGrid::Columns + TopTableGrid::Rows * TopTableGrid::Columns;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (index < TopTableGrid::Columns) {
            return Grid().AccessibleHeader(index);
        }
        // Indexes 0 to 2 are headers and 3 to 32 cells. Index 10 gives cell 7, so row 7 / 3 = 2
        // and column 7 % 3 = 1, the third line's name.
        const int cell = index - TopTableGrid::Columns;
        return Grid().AccessibleCell(cell / TopTableGrid::Columns, cell % TopTableGrid::Columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            // Comparing pointers works because the grid answers the same registered object each
            // time a part is asked for.
            if (this->child(index) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Starts past the headers, which are not painted and whose one-pixel strip at the grid's
        // top could otherwise be hit in place of a cell.
        for (int index = TopTableGrid::Columns; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y)) {
                return child(index);
            }
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Other types go to the base class, so that what QAccessibleWidget offers for a plain
        // widget stays available.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const bool inside =
            row >= 0 && row < TopTableGrid::Rows && column >= 0 && column < TopTableGrid::Columns;
        return inside ? Grid().AccessibleCell(row, column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return TopTableGrid::ColumnName(column);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return TopTableGrid::Columns; }
    int rowCount() const override { return TopTableGrid::Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts nothing but a TopTableGrid.
    TopTableGrid& Grid() const { return static_cast<TopTableGrid&>(*widget()); }
};

} // namespace

TopTableGrid::TopTableGrid(QWidget* parent) : QWidget(parent) {
    // Qt ignores a factory it already has, so making a second grid does not install it twice.
    QAccessible::installFactory(TopTableGridAccessibilityFactory);
}

TopTableGrid::~TopTableGrid() {
    for (const QAccessible::Id id : cellIds_) {
        // An id of 0 marks a part that was never asked for and so has nothing to delete.
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (const QAccessible::Id id : headerIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void TopTableGrid::SetCell(int row, int column, QLabel& label) {
    // Cells lie row by row: row 4, column 2 is index 4 * 3 + 2 = 14. An index outside 0 to 29
    // makes at() throw. The pointer is only borrowed; the label's parent widget owns it.
    cells_.at(std::size_t(row * Columns + column)) = &label;
}

QString TopTableGrid::ColumnName(int column) {
    switch (column) {
    case 0:
        return QStringLiteral("Pořadí");
    case 1:
        return QStringLiteral("Jméno");
    default:
        return QStringLiteral("Skóre");
    }
}

QAccessibleInterface* TopTableGrid::AccessibleCell(int row, int column) {
    // A reference, so that the id assigned below stays in the array for the next request and the
    // destructor. Registering hands the new interface to Qt, which owns it until it is deleted by
    // id.
    QAccessible::Id& id = cellIds_.at(std::size_t(row * Columns + column));
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new CellInterface(*this, row, column));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TopTableGrid::AccessibleHeader(int column) {
    QAccessible::Id& id = headerIds_.at(std::size_t(column));
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new HeaderInterface(*this, column));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* TopTableGridAccessibilityFactory(const QString&, QObject* object) {
    auto* grid = dynamic_cast<TopTableGrid*>(object);
    // Null for any other object lets Qt go on to its other factories; the new interface becomes
    // Qt's to delete.
    return grid == nullptr ? nullptr : new AccessibleGrid(*grid);
}

} // namespace padanka
