/*
 * Builds the list of calculators from the window catalogue. The macro turns each row of
 * catalogue_rows.inc into its calculator pointer, and calculators() returns the non-null ones in
 * catalogue order.
 */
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

namespace {

// The CALCULATOR column of the window catalogue.
const Calculator* const rows[] = {
#define CATALOGUE_ROW(kind, name, Class, menu, button, anchor, calculator) calculator,
#include "app/catalogue_rows.inc"
#undef CATALOGUE_ROW
};

} // namespace

std::vector<const Calculator*> calculators() {
    std::vector<const Calculator*> all;
    for (const Calculator* c : rows)
        if (c) all.push_back(c);
    return all;
}

} // namespace qelvan
