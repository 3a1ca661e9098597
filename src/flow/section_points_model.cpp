/*
 * Holds the section draft as a Qt table model: cells show each point's typed text, and the check
 * column shows the findings on that point, with its row tinted for an error or a warning. Typing
 * pushes an undoable CellEdit, and the edit methods are what undo commands apply. Each edit ends
 * in recheck, which reruns the draft checks and bank rows, rebuilds the per-row marks, refreshes
 * cells and headers and emits edited.
 */
#include "flow/section_points_model.h"

#include "common/field.h"
#include "flow/section_edits.h"

#include <QColor>
#include <QUndoStack>
#include <algorithm>

namespace qelvan {

namespace {

const QColor errorTint(255, 205, 205);
const QColor warningTint(255, 240, 185);

std::string trimmed(const QString& text) {
    return text.trimmed().toStdString();
}

} // namespace

SectionPointsModel::SectionPointsModel(QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), undo_(undo) {
    // Runs the checks once on the empty draft, so findings and bank rows are set before any view
    // asks.
    recheck();
}

int SectionPointsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(draft_.points.size());
}

int SectionPointsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Any column other than offset and elevation returns the name; at() throws for a row out of range.
const std::string& SectionPointsModel::cell(int row, int column) const {
    const section::DraftPoint& p = draft_.points.at(std::size_t(row));
    switch (column) {
    case OffsetColumn:
        return p.x;
    case ElevationColumn:
        return p.y;
    default:
        return p.name;
    }
}

QVariant SectionPointsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RowMarks& m = marks_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The check column has no typed text; it shows the row's findings joined into one line.
        if (index.column() == CheckColumn) return m.text;
        return qs(cell(index.row(), index.column()));
    case Qt::BackgroundRole:
        if (!m.any) return {};
        return m.error ? errorTint : warningTint;
    case Qt::ToolTipRole:
        return m.any ? QVariant(m.text) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == OffsetColumn || index.column() == ElevationColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SectionPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case OffsetColumn:
            return QStringLiteral("起点距 X（m）");
        case ElevationColumn:
            return QStringLiteral("高程 Y（m）");
        case NameColumn:
            return QStringLiteral("点名");
        case CheckColumn:
            return QStringLiteral("检查");
        default:
            return {};
        }
    }
    // The point numbers, as the plot writes them; the bank points say so.
    QString number = QString::number(section + 1);
    // A row that is both bank rows gets both tags, e.g. row index 2 shows "3 Xt Xc".
    if (section == banks_.left) number += QStringLiteral(" Xt");
    if (section == banks_.right) number += QStringLiteral(" Xc");
    return number;
}

Qt::ItemFlags SectionPointsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != CheckColumn) f |= Qt::ItemIsEditable;
    return f;
}

bool SectionPointsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() == CheckColumn ||
        index.row() >= rowCount())
        return false;
    // Text is trimmed before comparing, so retyping the same value with extra spaces pushes no
    // command yet still reports success.
    std::string text = trimmed(value.toString());
    if (text == cell(index.row(), index.column())) return true;
    undo_.push(new CellEdit(*this, index.row(), index.column(), std::move(text)));
    return true;
}

void SectionPointsModel::setCell(int row, int column, const std::string& text) {
    section::DraftPoint& p = draft_.points.at(std::size_t(row));
    (column == OffsetColumn ? p.x : column == ElevationColumn ? p.y : p.name) = text;
    emit dataChanged(index(row, column), index(row, column));
    recheck();
}

void SectionPointsModel::insertPoints(int at, const std::vector<section::DraftPoint>& points) {
    if (points.empty()) return;
    beginInsertRows(QModelIndex(), at, at + int(points.size()) - 1);
    draft_.points.insert(draft_.points.begin() + at, points.begin(), points.end());
    // New rows get empty marks so that marks_ stays one entry per point; recheck fills them.
    marks_.insert(marks_.begin() + at, points.size(), RowMarks{});
    endInsertRows();
    recheck();
}

std::vector<section::DraftPoint> SectionPointsModel::removePoints(int at, int count) {
    if (count <= 0) return {};
    beginRemoveRows(QModelIndex(), at, at + count - 1);
    const auto first = draft_.points.begin() + at;
    std::vector<section::DraftPoint> removed(first, first + count);
    draft_.points.erase(first, first + count);
    marks_.erase(marks_.begin() + at, marks_.begin() + at + count);
    endRemoveRows();
    recheck();
    return removed;
}

void SectionPointsModel::movePoints(int first, int count, int step) {
    auto& p = draft_.points;
    // Moving the block one place is moving its neighbour past it.
    const int low = step < 0 ? first - 1 : first,
              high = step < 0 ? first + count - 1 : first + count;
    // A block already at the top or bottom, or an empty block, stays where it is.
    if (low < 0 || high >= int(p.size()) || count <= 0) return;
    if (step < 0)
        std::rotate(p.begin() + low, p.begin() + low + 1, p.begin() + high + 1);
    else
        std::rotate(p.begin() + low, p.begin() + high, p.begin() + high + 1);
    emit dataChanged(index(low, 0), index(high, ColumnCount - 1));
    recheck();
}

void SectionPointsModel::setBanks(const std::string& xt, const std::string& xc) {
    draft_.xt = xt;
    draft_.xc = xc;
    recheck();
}

void SectionPointsModel::replace(section::SectionDraft draft) {
    beginResetModel();
    draft_ = std::move(draft);
    marks_.assign(draft_.points.size(), RowMarks{});
    endResetModel();
    recheck();
}

void SectionPointsModel::recheck() {
    findings_ = section::checkDraft(draft_);
    banks_ = section::bankRows(draft_);
    // Every row's marks are cleared first, so a finding that has gone leaves no tint behind.
    for (RowMarks& m : marks_)
        m = RowMarks{};
    for (const section::Finding& f : findings_) {
        if (f.place != section::Finding::Place::Point) continue;
        RowMarks& m = marks_[std::size_t(f.row)];
        // Several findings on one row are joined with "；", and one error among them makes it an
        // error row.
        if (m.any) m.text += QStringLiteral("；");
        m.text += qs(f.text);
        m.any = true;
        m.error = m.error || f.severity == section::Finding::Severity::Error;
    }
    // Every cell and row header is refreshed, since an edit can move findings or bank tags to
    // other rows.
    if (!draft_.points.empty()) {
        const int last = int(draft_.points.size()) - 1;
        emit dataChanged(index(0, 0), index(last, ColumnCount - 1));
        emit headerDataChanged(Qt::Vertical, 0, last);
    }
    // Emitted even for an empty draft, so the plot and bank fields follow a section emptied of
    // points.
    emit edited();
}

} // namespace qelvan
