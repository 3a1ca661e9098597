#pragma once
// 浪高: wind waves against a levee slope — wave height, period and length, wind setup and
// the run-up on the slope.
#include "common/form_window.h"

namespace Ui {
class WaveRunupWindow;
}

namespace qelvan {

class WaveRunupWindow : public FormWindow<Ui::WaveRunupWindow> {
    Q_OBJECT
  public:
    explicit WaveRunupWindow(Windows& windows);
};

} // namespace qelvan
