#pragma once
// Form5: the chooser of the design code whose scour method applies (railway, highway,
// levee); each scour window's 返回 comes back here.
#include "common/window.h"

#include <memory>

namespace Ui {
class ScourChooserWindow;
}

namespace qelvan {

class ScourChooserWindow : public Window {
    Q_OBJECT
  public:
    explicit ScourChooserWindow(Windows& windows);
    ~ScourChooserWindow() override;

  private:
    std::unique_ptr<Ui::ScourChooserWindow> form_;
};

} // namespace qelvan
