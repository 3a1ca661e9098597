/*
 * Collects the rows and the columns touched by any selection range into sorted sets and copies
 * their cross product. Selecting B2 and D5 copies the four cells of rows 2 and 5 in columns B and
 * D. With nothing selected, it copies every cell under a row of heading first lines. tabSeparated
 * then joins the cells.
 */
#include "common/table_copy.h"

#include "common/core/tab_separated.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <set>

namespace qelvan {

QString copiedCells(const QTableView& view) {
    const QAbstractItemModel* model = view.model();
    std::set<int> rows, columns;
    // A view without a selection model copies the whole grid.
    if (const QItemSelectionModel* chosen = view.selectionModel())
        for (const QItemSelectionRange& range : chosen->selection()) {
            for (int r = range.top(); r <= range.bottom(); ++r)
                rows.insert(r);
            for (int c = range.left(); c <= range.right(); ++c)
                columns.insert(c);
        }
    std::vector<std::vector<std::string>> cells;
    // An empty row set means nothing is selected.
    if (rows.empty()) {
        for (int r = 0; r < model->rowCount(); ++r)
            rows.insert(r);
        for (int c = 0; c < model->columnCount(); ++c)
            columns.insert(c);
        std::vector<std::string> head;
        // a heading's first line: the name that a paste places its column by
        for (const int c : columns)
            head.push_back(
                model->headerData(c, Qt::Horizontal).toString().section('\n', 0, 0).toStdString());
        cells.push_back(std::move(head));
    }
    for (const int r : rows) {
        std::vector<std::string> row;
        for (const int c : columns)
            row.push_back(model->index(r, c).data().toString().toStdString());
        cells.push_back(std::move(row));
    }
    return QString::fromStdString(tabSeparated(cells));
}

} // namespace qelvan
