#pragma once
// The points of the section being edited as the editor's grid shows them: offset, elevation
// and name as typed, and a column that says what the checks find on each point (its row
// tinted, the findings as its tool tip). Typing into a cell is an undoable edit
// (flow/section_edits.h); the edits below are what the undo commands do and undo.
#include "flow/core/section_draft.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

class QUndoStack;

namespace qelvan {

class SectionPointsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { OffsetColumn, ElevationColumn, NameColumn, CheckColumn, ColumnCount };

    SectionPointsModel(QUndoStack& undo, QObject* parent);

    const section::SectionDraft& draft() const { return draft_; }
    const std::vector<section::Finding>& findings() const { return findings_; }
    section::BankRows bankRows() const { return banks_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Typing: pushes the cell's edit onto the undo stack.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The text of an offset, elevation or name cell.
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, const std::string& text);
    void insertPoints(int at, const std::vector<section::DraftPoint>& points);
    // Removes `count` points from `at`, returning them.
    std::vector<section::DraftPoint> removePoints(int at, int count);
    // Moves the points first..first+count-1 by one place up (step −1) or down (step +1).
    void movePoints(int first, int count, int step);
    void setBanks(const std::string& xt, const std::string& xc);
    // A new section: no edit, nothing to undo.
    void replace(section::SectionDraft draft);

  signals:
    // After every change of the section: the plot, the bank fields and the checks follow.
    void edited();

  private:
    void recheck();

    QUndoStack& undo_;
    section::SectionDraft draft_;
    std::vector<section::Finding> findings_;
    section::BankRows banks_;
    // Per row: its findings as one line, and whether one is an error.
    struct RowMarks {
        QString text;
        bool any = false, error = false;
    };
    std::vector<RowMarks> marks_;
};

} // namespace qelvan
