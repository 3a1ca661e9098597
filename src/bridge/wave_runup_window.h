#pragma once
// 浪高: wind waves against a levee slope — wave height, period and length, wind setup and
// the run-up on the slope.
#include "common/calculator.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class WaveRunupWindow;
}

namespace qelvan {

class WaveRunupWindow : public Window {
    Q_OBJECT
  public:
    explicit WaveRunupWindow(Windows& windows);
    ~WaveRunupWindow() override;

  private:
    std::unique_ptr<Ui::WaveRunupWindow> form_;
    Calculator calculator_;
};

} // namespace qelvan
