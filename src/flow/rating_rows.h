#pragma once
// The rows of a rating table as the window's grid shows them: a model over the computed
// rows whose texts are made only for the rows on screen, so that a table of 100 000 levels
// is shown at once.
#include "flow/core/natural_rating.h"

#include <QAbstractTableModel>
#include <vector>

namespace qelvan {

class RatingRows : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RatingRows(QObject* parent);

    void setRows(std::vector<natural::RatingRow> rows);
    // Rows left from the table before a 计算 that failed: muted, with a note.
    void setStale(bool stale);
    const std::vector<natural::RatingRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::vector<natural::RatingRow> rows_;
    std::vector<std::string> headings_;
    bool stale_ = false;
};

} // namespace qelvan
