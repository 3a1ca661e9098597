#pragma once
// Form21: allowable non-scouring velocity of the bed by soil type, a read-only sheet from
// which the engineer reads V允 for the levee scour calculation.
#include "common/form_window.h"

namespace Ui {
class AllowableVelocityWindow;
}

namespace qelvan {

class AllowableVelocityWindow : public FormWindow<Ui::AllowableVelocityWindow> {
    Q_OBJECT
  public:
    explicit AllowableVelocityWindow(Windows& windows);
};

} // namespace qelvan
