#pragma once
// Form21: allowable non-scouring velocity of the bed by soil type, a read-only sheet from
// which the engineer reads V允 for the levee scour calculation.
#include "common/window.h"

#include <memory>

namespace Ui {
class AllowableVelocityWindow;
}

namespace qelvan {

class AllowableVelocityWindow : public Window {
    Q_OBJECT
  public:
    explicit AllowableVelocityWindow(Windows& windows);
    ~AllowableVelocityWindow() override;

  private:
    std::unique_ptr<Ui::AllowableVelocityWindow> form_;
};

} // namespace qelvan
