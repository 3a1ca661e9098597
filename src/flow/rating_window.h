#pragma once
// swll: the rating table of a natural section (levels from the bed up to a top level in a
// fixed step, with discharge, area, wetted perimeter, surface width, velocity and depth),
// its curve and its comma-separated report. Opened from jyl with jyl's section, n and i.
#include "common/calculator.h"
#include "common/form_window.h"
#include "common/report_file.h"
#include "flow/core/natural_rating.h"

#include <vector>

namespace Ui {
class RatingWindow;
}

namespace qelvan {

class RatingWindow : public FormWindow<Ui::RatingWindow> {
    Q_OBJECT
  public:
    explicit RatingWindow(Windows& windows);

    // The section file, roughness and slope as the natural-section window holds them.
    void takeSection(const QString& path, const QString& n, const QString& i);

  private:
    void showTable();

    Calculator calculator_;
    ReportFile csv_;
    std::vector<natural::RatingRow> rows_; // the last table computed
};

} // namespace qelvan
