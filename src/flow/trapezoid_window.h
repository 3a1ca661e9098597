#pragma once
// Form4: normal depth of uniform flow in a trapezoidal channel, with its report.
#include "common/calculator.h"
#include "common/window.h"

#include <memory>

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
    void back();

    std::unique_ptr<Ui::TrapezoidWindow> form_;
    Calculator calculator_;
};

} // namespace qelvan
