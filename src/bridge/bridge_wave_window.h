#pragma once
// Form3: the wind-wave height to allow for under a bridge.
#include "common/form_window.h"

namespace Ui {
class BridgeWaveWindow;
}

namespace qelvan {

class BridgeWaveWindow : public FormWindow<Ui::BridgeWaveWindow> {
    Q_OBJECT
  public:
    explicit BridgeWaveWindow(Windows& windows);
};

} // namespace qelvan
