#pragma once
// The edits of the section editor, each one step of its undo stack: a cell typed, points
// inserted (a paste is one step however many points it brings), points deleted, points
// moved, and the bank offsets set.
#include "flow/core/section_draft.h"

#include <QUndoCommand>
#include <string>
#include <utility>
#include <vector>

namespace qelvan {

class SectionPointsModel;

class CellEdit : public QUndoCommand {
  public:
    CellEdit(SectionPointsModel& model, int row, int column, std::string text);
    void redo() override;
    void undo() override;

  private:
    SectionPointsModel& model_;
    int row_, column_;
    std::string before_, after_;
};

class PointsInserted : public QUndoCommand {
  public:
    PointsInserted(SectionPointsModel& model, int at, std::vector<section::DraftPoint> points,
                   const QString& what);
    void redo() override;
    void undo() override;

  private:
    SectionPointsModel& model_;
    int at_;
    std::vector<section::DraftPoint> points_;
};

// Deletes the points of the given rows (any rows, in any order).
class PointsDeleted : public QUndoCommand {
  public:
    PointsDeleted(SectionPointsModel& model, std::vector<int> rows);
    void redo() override;
    void undo() override;

  private:
    SectionPointsModel& model_;
    std::vector<std::pair<int, section::DraftPoint>> removed_; // by rising row
};

class PointsMoved : public QUndoCommand {
  public:
    // Moves the rows first..first+count-1 one place up (step −1) or down (step +1).
    PointsMoved(SectionPointsModel& model, int first, int count, int step);
    void redo() override;
    void undo() override;

  private:
    SectionPointsModel& model_;
    int first_, count_, step_;
};

// The bank offsets set. Typing into one of the two fields merges into one step while the
// same field is typed into.
class BanksEdit : public QUndoCommand {
  public:
    enum class Typing { No, LeftBank, RightBank };
    BanksEdit(SectionPointsModel& model, std::string xt, std::string xc, Typing typing);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    SectionPointsModel& model_;
    std::pair<std::string, std::string> before_, after_;
    Typing typing_;
};

} // namespace qelvan
