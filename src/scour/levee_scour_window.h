#pragma once
// Form19: local scour in front of a levee by the levee design code, for flow parallel to
// the bank and for oblique flow over a bed with or without a floodplain; each group has
// its own computation and report.
#include "common/form_window.h"

namespace Ui {
class LeveeScourWindow;
}

namespace qelvan {

class LeveeScourWindow : public FormWindow<Ui::LeveeScourWindow> {
    Q_OBJECT
  public:
    explicit LeveeScourWindow(Windows& windows);
};

} // namespace qelvan
