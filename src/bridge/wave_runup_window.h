#pragma once
// 浪高: wind waves against a levee slope — wave height, period and length, wind setup and
// the run-up on the slope.
#include "bridge/core/wave_runup.h"
#include "common/report_file.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class WaveRunupWindow;
}

namespace qelvan {

class HintLine;

class WaveRunupWindow : public Window {
    Q_OBJECT
  public:
    explicit WaveRunupWindow(Windows& windows);
    ~WaveRunupWindow() override;

  private:
    void calculate();
    void writeReport();

    std::unique_ptr<Ui::WaveRunupWindow> form_;
    HintLine* hints_;
    ReportFile report_;
    wave_runup::Stored stored_; // Kv, Kp and R0 of the last computation
};

} // namespace qelvan
