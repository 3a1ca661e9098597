#pragma once
// Form3: the wind-wave height to allow for under a bridge.
#include "common/calculator.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class BridgeWaveWindow;
}

namespace qelvan {

class BridgeWaveWindow : public Window {
    Q_OBJECT
  public:
    explicit BridgeWaveWindow(Windows& windows);
    ~BridgeWaveWindow() override;

  private:
    void back();

    std::unique_ptr<Ui::BridgeWaveWindow> form_;
    Calculator calculator_;
};

} // namespace qelvan
