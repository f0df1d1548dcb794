#pragma once

#include <QSortFilterProxyModel>
#include <QtGlobal>

class QFileDialog;

namespace padanka {

// A file size as Czech writes it: "1 bajt", "3 bajty", "236 bajtů", "1,50 KiB".
QString CzechFileSize(qint64 bytes);

// The listing of Qt's own file dialog with sizes and dates in Czech: the dialog
// formats them in the system's locale, which need not be Czech.
class CzechFileListing final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};

// Puts the listing into the dialog and widens its size and date columns to
// the longest size and date they show.
void ListInCzech(QFileDialog& dialog);

} // namespace padanka
