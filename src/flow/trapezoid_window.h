#pragma once
// Form4: normal depth of uniform flow in a trapezoidal channel, with its report.
#include "common/report_file.h"
#include "common/window.h"
#include "flow/core/trapezoid.h"

#include <memory>
#include <optional>

namespace Ui {
class TrapezoidWindow;
}

namespace qelvan {

class TrapezoidWindow : public Window {
    Q_OBJECT
  public:
    explicit TrapezoidWindow(Windows& windows);
    ~TrapezoidWindow() override;

  private:
    void calculate();
    void writeReport();
    void back();

    std::unique_ptr<Ui::TrapezoidWindow> form_;
    ReportFile report_;
    // Working values of the last computation, empty before the first one.
    std::optional<double> q_, n_, i_;
    std::optional<trapezoid::State> state_;
};

} // namespace qelvan
