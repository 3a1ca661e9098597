#pragma once
// swll: the rating table of a natural section (levels from the bed up to a top level in a
// fixed step, with discharge, area, wetted perimeter, surface width, velocity and depth),
// its curve and its comma-separated report. Opened from jyl with jyl's section, n and i.
#include "common/form_window.h"

#include <any>

namespace Ui {
class RatingWindow;
}

namespace qelvan {

class RatingRows;

class RatingWindow : public FormWindow<Ui::RatingWindow> {
    Q_OBJECT
  public:
    explicit RatingWindow(Windows& windows);

    // The section file, roughness and slope as the natural-section window holds them.
    void takeSection(const QString& path, const QString& n, const QString& i);

  protected:
    // Ctrl+C in the grid: the view's own copy would take the current cell only.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The rows of a table computed: in the table and as the curve.
    void showTable(const std::any& rows);
    // 复制 (Ctrl+C): the selected cells, or the whole table with its headings when none is
    // selected; 全部复制: the whole table with its headings. Onto the clipboard as a
    // spreadsheet pastes them.
    void copySelection();
    void copyAll();

    RatingRows* rows_;
};

} // namespace qelvan
