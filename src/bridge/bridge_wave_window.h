#pragma once
// Form3: the wind-wave height to allow for under a bridge.
#include "common/report_file.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class BridgeWaveWindow;
}

namespace qelvan {

class HintLine;

class BridgeWaveWindow : public Window {
    Q_OBJECT
  public:
    explicit BridgeWaveWindow(Windows& windows);
    ~BridgeWaveWindow() override;

  private:
    void calculate();
    void writeReport();
    void back();

    std::unique_ptr<Ui::BridgeWaveWindow> form_;
    HintLine* hints_;
    ReportFile report_;
};

} // namespace qelvan
