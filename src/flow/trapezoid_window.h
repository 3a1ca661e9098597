#pragma once
// Form4: normal depth of uniform flow in a trapezoidal channel, with its report.
#include "common/form_window.h"

namespace Ui {
class TrapezoidWindow;
}

namespace qelvan {

class TrapezoidWindow : public FormWindow<Ui::TrapezoidWindow> {
    Q_OBJECT
  public:
    explicit TrapezoidWindow(Windows& windows);
};

} // namespace qelvan
