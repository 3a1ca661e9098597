#pragma once
// Form20: a flood discharge divided between main channel and floodplain in proportion to
// their conveyances, from the areas, perimeters, mean depths and roughnesses of the parts.
#include "common/form_window.h"

namespace Ui {
class DischargeSplitWindow;
}

namespace qelvan {

class DischargeSplitWindow : public FormWindow<Ui::DischargeSplitWindow> {
    Q_OBJECT
  public:
    explicit DischargeSplitWindow(Windows& windows);
};

} // namespace qelvan
