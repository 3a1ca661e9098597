/*
 * A flat table model over computed rating rows. The headings are fetched once at construction, but
 * each cell's text is built in data() only when a view asks for it. setRows replaces the whole
 * contents with a model reset. setStale greys every cell and gives it a tool tip, without
 * rebuilding anything.
 */
#include "flow/rating_rows.h"

#include "common/field.h"

#include <QColor>

namespace qelvan {

RatingRows::RatingRows(QObject* parent)
    : QAbstractTableModel(parent), headings_(natural::ratingHeadings()) {}

void RatingRows::setRows(std::vector<natural::RatingRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A valid parent gets zero rows, so views treat the table as flat rather than as a tree.
int RatingRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int RatingRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headings_.size());
}

void RatingRows::setStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    // One dataChanged signal over the whole table makes views ask again for colour and tool tip.
    // An empty table skips it, because index(-1, ...) would be invalid.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant RatingRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Right alignment applies whether the rows are stale or not.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (stale_ && role == Qt::ForegroundRole) return QColor(150, 150, 150);
    if (stale_ && role == Qt::ToolTipRole)
        return QStringLiteral("上次计算出错，此表来自再前一次计算");
    if (role != Qt::DisplayRole) return {};
    // ratingTexts formats the whole row on every call, and only one of its columns is kept.
    return qs(natural::ratingTexts(rows_[std::size_t(index.row())])[std::size_t(index.column())]);
}

QVariant RatingRows::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headings have text; vertical headers and other roles get an empty value.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return qs(headings_[std::size_t(section)]);
}

} // namespace qelvan
