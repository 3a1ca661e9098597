/*
 * Each class wraps one change to a SectionPointsModel as one undo step. The constructor records
 * what undo needs, such as the old cell text, the deleted points with their rows, or the old bank
 * offsets, before anything changes. Redo applies the change and undo reverses it through the
 * model's setters. The model is held by reference, so it must outlive the undo stack.
 */
#include "flow/section_edits.h"

#include "flow/section_points_model.h"

#include <algorithm>

namespace qelvan {

namespace {

// Any column other than offset and elevation is named as the point name.
QString columnName(int column) {
    switch (column) {
    case SectionPointsModel::OffsetColumn:
        return QStringLiteral("起点距");
    case SectionPointsModel::ElevationColumn:
        return QStringLiteral("高程");
    default:
        return QStringLiteral("点名");
    }
}

} // namespace

// before_ is read here, so the command must be built before the cell changes; row 0 is labelled as
// point 1.
CellEdit::CellEdit(SectionPointsModel& model, int row, int column, std::string text)
    : QUndoCommand(QStringLiteral("第 %1 点的%2").arg(row + 1).arg(columnName(column))),
      model_(model), row_(row), column_(column), before_(model.cell(row, column)),
      after_(std::move(text)) {}

void CellEdit::redo() {
    model_.setCell(row_, column_, after_);
}

void CellEdit::undo() {
    model_.setCell(row_, column_, before_);
}

PointsInserted::PointsInserted(SectionPointsModel& model, int at,
                               std::vector<section::DraftPoint> points, const QString& what)
    : QUndoCommand(what), model_(model), at_(at), points_(std::move(points)) {}

void PointsInserted::redo() {
    model_.insertPoints(at_, points_);
}

void PointsInserted::undo() {
    model_.removePoints(at_, int(points_.size()));
}

PointsDeleted::PointsDeleted(SectionPointsModel& model, std::vector<int> rows)
    : QUndoCommand(QStringLiteral("删除 %1 点").arg(rows.size())), model_(model) {
    // Sorting and removing duplicates lets undo reinsert in rising order: rows {5, 2, 5} become
    // {2, 5}, and redo removes row 5, then row 2.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int r : rows)
        removed_.emplace_back(
            r, section::DraftPoint{model.cell(r, SectionPointsModel::OffsetColumn),
                                   model.cell(r, SectionPointsModel::ElevationColumn),
                                   model.cell(r, SectionPointsModel::NameColumn)});
}

void PointsDeleted::redo() {
    // from the last, so that the rows before keep their numbers
    for (auto it = removed_.rbegin(); it != removed_.rend(); ++it)
        model_.removePoints(it->first, 1);
}

// Rows go back in rising order: row 2 is restored first, so row 5 lands where it was.
void PointsDeleted::undo() {
    for (const auto& [row, point] : removed_)
        model_.insertPoints(row, {point});
}

PointsMoved::PointsMoved(SectionPointsModel& model, int first, int count, int step)
    : QUndoCommand(step < 0 ? QStringLiteral("上移") : QStringLiteral("下移")), model_(model),
      first_(first), count_(count), step_(step) {}

void PointsMoved::redo() {
    model_.movePoints(first_, count_, step_);
}

// After redo the block starts at first+step, so moving it by -step from there restores it; for
// first 3 and step +1, undo moves rows from 4 back up one.
void PointsMoved::undo() {
    model_.movePoints(first_ + step_, count_, -step_);
}

BanksEdit::BanksEdit(SectionPointsModel& model, std::string xt, std::string xc, Typing typing)
    : QUndoCommand(QStringLiteral("主槽边界点")), model_(model),
      before_(model.draft().xt, model.draft().xc), after_(std::move(xt), std::move(xc)),
      typing_(typing) {}

void BanksEdit::redo() {
    model_.setBanks(after_.first, after_.second);
}

void BanksEdit::undo() {
    model_.setBanks(before_.first, before_.second);
}

// An id of -1 never merges, and each typed field gets its own id, so QUndoStack only merges steps
// typed into the same field.
int BanksEdit::id() const {
    return typing_ == Typing::No ? -1 : 0x5EC7 + int(typing_);
}

bool BanksEdit::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const BanksEdit*>(other);
    if (next->typing_ != typing_) return false;
    after_ = next->after_;
    // Typing back to the starting offsets makes the merged step obsolete, and QUndoStack then
    // drops it.
    setObsolete(after_ == before_);
    return true;
}

} // namespace qelvan
