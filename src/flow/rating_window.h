#pragma once
// swll: the rating table of a natural section (levels from the bed up to a top level in a
// fixed step, with discharge, area, wetted perimeter, surface width, velocity and depth),
// its curve and its comma-separated report. Opened from jyl with jyl's section, n and i.
#include "common/calculator.h"
#include "common/report_file.h"
#include "common/window.h"
#include "flow/core/natural_rating.h"

#include <memory>
#include <vector>

namespace Ui {
class RatingWindow;
}

namespace qelvan {

class RatingWindow : public Window {
    Q_OBJECT
  public:
    explicit RatingWindow(Windows& windows);
    ~RatingWindow() override;

    // The section file, roughness and slope as the natural-section window holds them.
    void takeSection(const QString& path, const QString& n, const QString& i);

  private:
    void showTable();

    std::unique_ptr<Ui::RatingWindow> form_;
    Calculator calculator_;
    ReportFile csv_;
    std::vector<natural::RatingRow> rows_; // the last table computed
};

} // namespace qelvan
