#pragma once
// Form6: scour at a bridge crossing by the railway design code, six calculators side by
// side: general scour of channel and floodplain and local scour at a pier (formula 65-1)
// over a non-cohesive bed, and the same three over a cohesive bed.
#include "scour/scour_window.h"

namespace qelvan {

class RailwayScourWindow : public scour::ScourWindow {
    Q_OBJECT
  public:
    explicit RailwayScourWindow(Windows& windows);
};

} // namespace qelvan
