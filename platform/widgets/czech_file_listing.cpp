/*
 * Replaces the size and date texts of a file dialog's listing with Czech ones. ListInCzech puts a
 * proxy model over the dialog's file system model, and the proxy's data method answers for those
 * two columns. The same formatting functions supply the sample texts by which the columns are
 * widened.
 */
#include "platform/widgets/czech_file_listing.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

#include <algorithm>
#include <initializer_list>

namespace padanka {
namespace {

// The columns of Qt's file system model.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

const QLocale& Czech() {
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    return czech;
}

QString CzechDate(const QDateTime& time) {
    return Czech().toString(time, QLocale::ShortFormat);
}

// Takes the widest of the column's title and the samples; a column already wide enough is left
// alone, so this never narrows one.
void WidenTo(QHeaderView& header, int column, std::initializer_list<QString> longest) {
    const QFontMetrics metrics = header.fontMetrics();
    int width =
        metrics.horizontalAdvance(header.model()->headerData(column, Qt::Horizontal).toString());
    for (const QString& text : longest) {
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    // Room for the cell's margins and the sort arrow.
    width += 4 * metrics.averageCharWidth();
    if (header.sectionSize(column) < width) {
        header.resizeSection(column, width);
    }
}

} // namespace

QString CzechFileSize(qint64 bytes) {
    // From 1024 up Qt's binary units take over; a negative size goes there too, having no plural
    // form here.
    if (bytes >= 1024 || bytes < 0) {
        return Czech().formattedDataSize(bytes);
    }
    // 1 and 2 to 4 have their own forms; 0 and 5 to 1023 take the last.
    const char* unit = bytes == 1 ? "bajt" : (bytes >= 2 && bytes <= 4) ? "bajty" : "bajtů";
    return Czech().toString(bytes) + QChar(0x00A0) + QString::fromUtf8(unit);
}

QVariant CzechFileListing::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != SizeColumn && index.column() != DateColumn)) {
        return QSortFilterProxyModel::data(index, role);
    }
    // The index is the proxy's own, and the file system model accepts only its own indexes, hence
    // the mapping.
    const QFileInfo file = files->fileInfo(mapToSource(index));
    if (index.column() == DateColumn) {
        return CzechDate(file.lastModified());
    }
    return file.isDir() ? QString() : CzechFileSize(file.size());
}

void ListInCzech(QFileDialog& dialog) {
    dialog.setProxyModel(new CzechFileListing(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;
    }
    QHeaderView& header = *view->header();
    // The second sample, 1047551 bytes, is 1022.999 KiB and rounds to four digits before the
    // comma.
    WidenTo(header, SizeColumn,
            {CzechFileSize(1000), CzechFileSize(1023 * 1024 - 1), CzechFileSize(1023LL << 30)});
    // Day, month, hour and minute all have two digits, so no shorter date sets the width.
    WidenTo(header, DateColumn, {CzechDate(QDateTime(QDate(2028, 12, 28), QTime(23, 58)))});
}

} // namespace padanka
