#pragma once
// Form12: scour at a bridge crossing by the highway design code, seven calculators side by
// side: general scour of channel and floodplain and local scour at a pier (formulas 65-1
// and 65-2) over a non-cohesive bed, and the same three over a cohesive bed.
#include "scour/scour_window.h"

namespace qelvan {

class HighwayScourWindow : public scour::ScourWindow {
    Q_OBJECT
  public:
    explicit HighwayScourWindow(Windows& windows);
};

} // namespace qelvan
