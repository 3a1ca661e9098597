#pragma once
// Form5: the chooser of the design code whose scour method applies (railway, highway,
// levee); each scour window's 返回 comes back here.
#include "common/form_window.h"

namespace Ui {
class ScourChooserWindow;
}

namespace qelvan {

class ScourChooserWindow : public FormWindow<Ui::ScourChooserWindow> {
    Q_OBJECT
  public:
    explicit ScourChooserWindow(Windows& windows);
};

} // namespace qelvan
