#include "app/core/calculators.h"

#include "bridge/core/backwater.h"
#include "bridge/core/wave_runup.h"
#include "bridge/core/wave_under_bridge.h"
#include "flow/core/discharge_split.h"
#include "flow/core/floodplain_calculation.h"
#include "flow/core/natural_rating.h"
#include "flow/core/natural_section.h"
#include "flow/core/trapezoid.h"
#include "scour/core/highway_scour.h"
#include "scour/core/levee_scour.h"
#include "scour/core/railway_scour.h"
#include "structures/core/weir.h"

namespace qelvan {

std::vector<const Calculator*> calculators() {
    return {&backwater::calculator,   &weir::calculator(),         &trapezoid::calculator,
            &natural::calculator,     &natural::ratingCalculator,  &floodplain::calculator,
            &split::calculator,       &railway::calculator,        &highway::calculator,
            &levee::calculator,       &wave_under_bridge::calculator, &wave_runup::calculator};
}

} // namespace qelvan
