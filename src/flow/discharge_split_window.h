#pragma once
// Form20: a flood discharge divided between main channel and floodplain in proportion to
// their conveyances, from the areas, perimeters, mean depths and roughnesses of the parts.
#include "common/calculator.h"
#include "common/window.h"

#include <memory>

namespace Ui {
class DischargeSplitWindow;
}

namespace qelvan {

class DischargeSplitWindow : public Window {
    Q_OBJECT
  public:
    explicit DischargeSplitWindow(Windows& windows);
    ~DischargeSplitWindow() override;

  private:
    std::unique_ptr<Ui::DischargeSplitWindow> form_;
    Calculator calculator_;
};

} // namespace qelvan
