#pragma once
// Form2: backwater upstream of a bridge crossing, one tab per method (the transport-code
// formula and the velocity-head difference). Both tabs share one set of working values
// (flow, bed slope and backwater length are common to both) and one save dialog.
#include "common/form_window.h"

namespace Ui {
class BackwaterWindow;
}

namespace qelvan {

class BackwaterWindow : public FormWindow<Ui::BackwaterWindow> {
    Q_OBJECT
  public:
    explicit BackwaterWindow(Windows& windows);
};

} // namespace qelvan
